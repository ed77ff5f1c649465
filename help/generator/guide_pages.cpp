// The user's guide: hand-written pages from help/, framed like the
// reference, with every sheet in them evaluated and compared.
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/function_table.h"
#include "catalogue/special_table.h"
#include "catalogue/unit_table.h"
#include "help_site.h"
#include "kalko_version.h"
#include "numbers/output_formats.h"

namespace kalko::help {

namespace {

// Returns the text between the quotes, so data-comma="yes" gives yes for data-comma. A missing
// attribute and an empty one both give an empty string.
std::string attribute(std::string_view tag, std::string_view name) {
    const std::string key = std::string(name) + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string_view::npos) return "";
    const std::size_t start = at + key.size();
    return std::string(tag.substr(start, tag.find('"', start) - start));
}

// The format word a tag names (by the name the kalko command knows the
// format by), and whether it asks for the decimal comma.
struct TagFormat {
    std::uint32_t word = formatPresets[0].word;
    bool comma = false;
    bool recalculated = false;
};

TagFormat formatOfTag(Site& site, std::string_view tag, const std::string& where) {
    TagFormat format;
    if (const std::string name = attribute(tag, "data-format"); !name.empty()) {
        bool known = false;
        for (const OutputFormat& output : outputFormats) {
            if (name == output.name) {
                format.word = output.preset.word;
                known = true;
            }
        }
        if (!known) site.problem(where + ": no output format " + name);
    }
    format.comma = attribute(tag, "data-comma") == "yes";
    format.recalculated = attribute(tag, "data-recalculated") == "yes";
    return format;
}

// Checks each <pre class="sheet"> of a page with the format and the decimal
// mark its attributes name.
void checkSheets(Site& site, const std::string& page, const std::string& where) {
    for (std::size_t at = page.find("<pre class=\"sheet\""); at != std::string::npos;
         at = page.find("<pre class=\"sheet\"", at + 1)) {
        const std::size_t tagEnd = page.find('>', at);
        const std::size_t end = page.find("</pre>", tagEnd);
        if (tagEnd == std::string::npos || end == std::string::npos) {
            site.problem(where + ": a sheet is not closed");
            return;
        }
        const TagFormat format = formatOfTag(site, std::string_view(page.data() + at, tagEnd - at), where);
        checkSheet(site, unescapeHtml(page.substr(tagEnd + 1, end - tagEnd - 1)), format.word, format.comma, where,
                   format.recalculated);
    }
}

// The text of a table cell without its tags.
std::string cellText(std::string_view cell) {
    std::string text;
    bool inTag = false;
    for (char c : cell) {
        if (c == '<' || c == '>') {
            inTag = c == '<';
        } else if (!inTag) {
            text += c;
        }
    }
    return unescapeHtml(text);
}

// Checks each <table data-copy="yes"> of a page: in every row of two cells,
// the first is a line as Enter leaves it, the second what "Copy Result"
// puts on the clipboard from it.
void checkCopies(Site& site, const std::string& page, const std::string& where) {
    for (std::size_t at = page.find("<table data-copy=\"yes\""); at != std::string::npos;
         at = page.find("<table data-copy=\"yes\"", at + 1)) {
        const std::size_t tagEnd = page.find('>', at);
        const std::size_t end = page.find("</table>", tagEnd);
        if (tagEnd == std::string::npos || end == std::string::npos) {
            site.problem(where + ": a table is not closed");
            return;
        }
        const TagFormat format = formatOfTag(site, std::string_view(page.data() + at, tagEnd - at), where);
        const std::string_view rows(page.data() + tagEnd, end - tagEnd);
        for (std::size_t row = rows.find("<tr>"); row != std::string_view::npos; row = rows.find("<tr>", row + 1)) {
            const std::string_view cells = rows.substr(row, rows.find("</tr>", row) - row);
            std::vector<std::string> texts;
            for (std::size_t cell = cells.find("<td>"); cell != std::string_view::npos;
                 cell = cells.find("<td>", cell + 1)) {
                texts.push_back(cellText(cells.substr(cell + 4, cells.find("</td>", cell) - cell - 4)));
            }
            if (texts.size() == 2) checkCopy(site, texts[0], texts[1], format.word, format.comma, where);
        }
    }
}

std::string substitute(std::string text) {
    const std::pair<std::string, std::string> values[] = {
        {"{{functionCount}}", std::to_string(functionCount)},
        {"{{quantityCount}}", std::to_string(unitTable().size() + specialTable().size())},
        {"{{version}}", KALKO_SHOWN_VERSION},
        {"{{release}}", KALKO_VERSION},
    };
    for (const auto& [key, value] : values) {
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
            text.replace(at, key.size(), value);
        }
    }
    return text;
}

// The carriage return counts as blank, so a line that ends in one leaves no trace of it in the
// last field.
std::string trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// keywords.txt: the index's task words, "word | page", each used on its
// page; "#" starts a comment line.
void writeTaskWords(Site& site, const std::filesystem::path& sources) {
    std::ifstream list(sources / "keywords.txt");
    if (!list) {
        site.problem("no " + (sources / "keywords.txt").string());
        return;
    }
    std::string line;
    while (std::getline(list, line)) {
        if (trim(line).empty() || trim(line)[0] == '#') continue;
        const std::size_t bar = line.find(" | ");
        if (bar == std::string::npos) {
            site.problem("keywords.txt: cannot read \"" + line + "\"");
            continue;
        }
        const std::string word = trim(line.substr(0, bar));
        const std::string file = trim(line.substr(bar + 3));
        std::ifstream page(site.root() / file, std::ios::binary);
        std::stringstream text;
        text << page.rdbuf();
        if (lower(unescapeHtml(text.str())).find(lower(word)) == std::string::npos) {
            site.problem("keywords.txt: " + file + " does not use the word " + word);
        }
        site.addKeyword(word, file, word);
    }
}

}  // namespace

// contents.txt: one line per page, "path | title", indented by two blanks
// per level; a path "-" is a heading without a page; a line "generated |
// path | title" names a page another part of the generator writes.
void writeGuide(Site& site, const std::filesystem::path& sources) {
    std::ifstream list(sources / "contents.txt");
    if (!list) {
        site.problem("no " + (sources / "contents.txt").string());
        return;
    }
    std::vector<TocNode*> levels{&site.toc()};
    std::string line;
    while (std::getline(list, line)) {
        if (trim(line).empty()) continue;
        const std::size_t depth = line.find_first_not_of(' ') / 2;
        std::vector<std::string> fields;
        std::stringstream parts(line);
        for (std::string field; std::getline(parts, field, '|');) fields.push_back(trim(field));
        const bool generated = fields.size() == 3 && fields[0] == "generated";
        if (generated) fields.erase(fields.begin());
        if (fields.size() != 2 || depth + 1 > levels.size()) {
            site.problem("contents.txt: cannot read \"" + line + "\"");
            continue;
        }
        levels.resize(depth + 1);
        const std::string file = fields[0] == "-" ? "" : fields[0];
        levels.back()->children.push_back({fields[1], file, {}});
        levels.push_back(&levels.back()->children.back());
        if (file.empty() || generated) continue;

        std::ifstream source(sources / file, std::ios::binary);
        if (!source) {
            site.problem("no source for " + file);
            continue;
        }
        std::stringstream text;
        text << source.rdbuf();
        const std::string body = substitute(text.str());
        checkSheets(site, body, file);
        checkCopies(site, body, file);
        site.writePage(file, fields[1], body);
        site.addKeyword(fields[1], file, fields[1]);
    }
    writeTaskWords(site, sources);
}

}  // namespace kalko::help
