/*
 * Turns finished text into the files of the help and tests printed examples against the engine. A
 * page passes from writePage, which puts the common head and navigation around the body, to
 * writeFile, which stores it and records its name; the recorded names later tell the project and
 * the link check what exists. Failures go to problem() and the run continues. Bodies and link
 * texts are taken as HTML, so callers escape their own text. The two checks set the decimal marks
 * before evaluating and set them back afterwards.
 */
#include <cctype>
#include <fstream>

#include "app/work_area/plain_result.h"
#include "expr/line_rules.h"
#include "base/scanner.h"
#include "help_site.h"
#include "kalko_version.h"

namespace kalko::help {

// Works through the source once, so the ampersands it writes itself are not escaped again.
std::string escapeHtml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// What has been replaced is not read again: "&amp;lt;" becomes "&lt;" and not "<". An ampersand
// that starts none of the listed entities is copied as it is.
std::string unescapeHtml(std::string_view text) {
    static constexpr std::pair<std::string_view, char> entities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''},
    };
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, c] : entities) {
            if (text.substr(i, entity.size()) == entity) {
                out += c;
                i += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

// A gap is written only when another letter or digit follows, so no dash starts or ends the
// result: "Units & Time!" gives "units-time". Texts that differ only in punctuation or case get
// the same slug.
std::string slug(std::string_view text) {
    std::string out;
    bool gap = false;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap && !out.empty()) out += '-';
            gap = false;
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            gap = true;
        }
    }
    return out;
}

// The file is given from the root of the site. The "../" fits pages that lie exactly one folder
// below it.
std::string link(std::string_view file, std::string_view text) {
    return "<a href=\"../" + std::string(file) + "\">" + std::string(text) + "</a>";
}

Site::Site(std::filesystem::path root) : root_(std::move(root)) {}

void Site::writeFile(const std::string& file, const std::string& content) {
    // Two names that came to one file name would lose a page without a sound.
    for (const std::string& written : files_) {
        if (written == file) problem(file + " is written twice");
    }
    const std::filesystem::path path = root_ / std::filesystem::path(file);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << content;
    // Closing first flushes the buffer, so the test below also sees an error that only shows then,
    // such as a full disk.
    out.close();
    if (!out) problem("cannot write " + path.string());
    // The name is recorded even after a failed write, so that links to the file are not reported
    // as dead on top of it.
    files_.push_back(file);
}

// The file needs one folder in its name, because the style sheet and the navigation are reached
// through "../".
void Site::writePage(const std::string& file, const std::string& title, const std::string& body) {
    // The viewer's engine is old: plain HTML 4 and one style sheet.
    std::string page =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n"
        "<html><head>\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n"
        "<title>" + escapeHtml(title) + " - Kalko 2</title>\n"
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"../kalko2.css\">\n"
        "</head><body>\n"
        "<p class=\"nav\">" + link("guide/contents.html", "Contents") + " | " +
        link("reference/index.html", "Index") + " | " + link("guide/index.html", "Guide") + " | " +
        link("reference/functions.html", "Functions") + " | " +
        link("reference/units.html", "Units") + " | " +
        link("reference/constants.html", "Constants") + " | " +
        link("guide/errors.html", "Errors") + "</p>\n"
        "<h1>" + escapeHtml(title) + "</h1>\n" + body +
        "\n<p class=\"foot\">Kalko 2, version " KALKO_SHOWN_VERSION "</p>\n</body></html>\n";
    writeFile(file, page);
}

void Site::addKeyword(std::string keyword, std::string file, std::string title) {
    keywords_.push_back({std::move(keyword), std::move(file), std::move(title)});
}

void checkSheet(Site& site, std::string_view sheet, std::uint32_t formatWord, bool comma,
                const std::string& where, bool recalculated) {
    swapDecimalMarks(comma, false);
    std::size_t start = 0;
    // An empty sheet, or a newline at its end, still gives one empty line that is evaluated.
    while (start <= sheet.size()) {
        std::size_t end = sheet.find('\n', start);
        if (end == std::string_view::npos) end = sheet.size();
        const std::string_view line = sheet.substr(start, end - start);
        // In this mode only lines that already hold a result are compared.
        if (recalculated && !holdsOldResult(line)) {
            start = end + 1;
            continue;
        }
        // The whole line goes back in, printed result included, and must come out unchanged to the
        // character.
        const std::string written = sheetLine(answerLine(line, NumberFormat{formatWord}));
        if (written != line) {
            site.problem(where + ": \"" + std::string(line) + "\" evaluates to \"" + written + "\"");
        }
        start = end + 1;
    }
    swapDecimalMarks(false, false);
}

void checkCopy(Site& site, std::string_view line, std::string_view copied, std::uint32_t formatWord, bool comma,
               const std::string& where) {
    swapDecimalMarks(comma, false);
    const ResultCopy copy = resultCopy(line, NumberFormat{formatWord});
    swapDecimalMarks(false, false);
    // The marks are back in place before either problem is reported. A copy without text differs
    // from the expected one and is reported as empty.
    if (copy.enter) {
        site.problem(where + ": \"" + std::string(line) + "\" is not as Enter leaves it");
    } else if (copy.text != copied) {
        site.problem(where + ": \"" + std::string(line) + "\" copies \"" + copy.text.value_or("") + "\"");
    }
}

std::string sheetHtml(std::string_view sheet) {
    return "<pre class=\"sheet\">" + escapeHtml(sheet) + "</pre>\n";
}

}  // namespace kalko::help
