// The files around the pages: the name index, the contents page, the help
// compiler's project, and the check of the whole site.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "catalogue_walk.h"
#include "help_site.h"

namespace kalko::help {

namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes above 127 have where char is signed.
std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The test goes by folder name alone, so a new folder of entry pages has to be added here, or its
// pages would flood the contents page.
bool isEntryPage(const std::string& file) {
    return file.starts_with("functions/") || file.starts_with("units/") || file.starts_with("constants/");
}

// Entry pages are skipped together with anything below them. If nothing remains the result is
// empty, and the caller then leaves out the inner list, as HTML 4 allows no list without items.
std::string contentsHtml(const TocNode& node) {
    std::string out;
    for (const TocNode& child : node.children) {
        if (isEntryPage(child.file)) continue;
        out += "<li>" + (child.file.empty() ? escapeHtml(child.title) : link(child.file, escapeHtml(child.title)));
        const std::string inner = contentsHtml(child);
        if (!inner.empty()) out += "\n<ul>\n" + inner + "</ul>\n";
        out += "</li>\n";
    }
    return out;
}

// A node without a file gets no Local parameter and so is a mere heading in the viewer.
std::string sitemapObject(const std::string& name, const std::string& file) {
    std::string object = "<OBJECT type=\"text/sitemap\">\n<param name=\"Name\" value=\"" + escapeHtml(name) + "\">\n";
    if (!file.empty()) object += "<param name=\"Local\" value=\"" + escapeHtml(file) + "\">\n";
    return object + "</OBJECT>\n";
}

// Unlike contentsHtml this keeps the entry pages, so the viewer's tree goes down to the single
// names.
std::string sitemapTree(const TocNode& node) {
    std::string out = "<UL>\n";
    for (const TocNode& child : node.children) {
        out += "<LI> " + sitemapObject(child.title, child.file);
        if (!child.children.empty()) out += sitemapTree(child);
    }
    return out + "</UL>\n";
}

constexpr const char* sitemapHead =
    "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<HTML>\n<HEAD>\n</HEAD>\n<BODY>\n"
    "<OBJECT type=\"text/site properties\">\n<param name=\"ImageType\" value=\"Folder\">\n</OBJECT>\n";

// Sorts a copy, so the site keeps the order in which keywords were added. The sort is stable:
// names that differ only in case stay in that order, and the output is the same on each run.
std::vector<Keyword> sortedKeywords(const Site& site) {
    std::vector<Keyword> keywords = site.keywords();
    std::stable_sort(keywords.begin(), keywords.end(),
                     [](const Keyword& a, const Keyword& b) { return lower(a.keyword) < lower(b.keyword); });
    return keywords;
}

void collectFiles(const TocNode& node, std::set<std::string>& files) {
    for (const TocNode& child : node.children) {
        if (!child.file.empty()) files.insert(child.file);
        collectFiles(child, files);
    }
}

// A file that cannot be opened gives an empty string; the checks then miss the text they look for
// and report it.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Must run once all keywords are added and the contents tree is complete, as both pages are
// written from what the site holds at this moment.
void writeIndexPage(Site& site) {
    std::string body = "<p>Every name of the catalogue, every topic of the guide and every error "
                       "message. Names ignore case in expressions.</p>\n";
    char letter = 0;
    for (const Keyword& keyword : sortedKeywords(site)) {
        // Sorting ignores case and so does the heading letter, so names with the same first letter
        // stand together: "ft" and "F" both come under F.
        const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(keyword.keyword[0])));
        if (first != letter) {
            // The letter starts as 0, which means that no list is open yet, so the first heading
            // closes none.
            body += std::string(letter ? "</ul>\n" : "") + "<h2>" + first + "</h2>\n<ul class=\"index\">\n";
            letter = first;
        }
        body += "<li>" + link(keyword.file, escapeHtml(keyword.title)) + "</li>\n";
    }
    if (letter) body += "</ul>\n";
    site.writePage("reference/index.html", "Index", body);

    site.writePage("guide/contents.html", "Contents", "<ul class=\"contents\">\n" + contentsHtml(site.toc()) + "</ul>\n");
}

// Has to follow all page writers, since [FILES] lists only what has been written by then.
void writeProject(Site& site) {
    site.writeFile("toc.hhc", std::string(sitemapHead) + sitemapTree(site.toc()) + "</BODY>\n</HTML>\n");

    std::string index = std::string(sitemapHead) + "<UL>\n";
    for (const Keyword& keyword : sortedKeywords(site)) {
        // The keyword itself is used here, while the index page shows the longer title with the
        // kind of the name.
        index += "<LI> " + sitemapObject(keyword.keyword, keyword.file);
    }
    site.writeFile("index.hhk", index + "</UL>\n</BODY>\n</HTML>\n");

    // The "popup" window type is the one the online topic asks for.
    std::string project =
        "[OPTIONS]\r\n"
        "Compatibility=1.1 or later\r\n"
        "Compiled file=Kalko2.chm\r\n"
        "Contents file=toc.hhc\r\n"
        "Index file=index.hhk\r\n"
        "Default topic=guide/index.html\r\n"
        "Default Window=main\r\n"
        "Display compile progress=No\r\n"
        "Full-text search=Yes\r\n"
        "Language=0x409 English (United States)\r\n"
        "Title=Kalko 2 Help\r\n"
        "\r\n[WINDOWS]\r\n"
        "main=\"Kalko 2 Help\",\"toc.hhc\",\"index.hhk\",\"guide/index.html\",\"guide/index.html\",,,,,0x63520,,0x387e,,,,,,,,0\r\n"
        "popup=\"Kalko 2 Online\",\"toc.hhc\",\"index.hhk\",\"appendices/online.html\",\"appendices/online.html\",,,,,0x63520,,0x387e,,,,,,,,0\r\n"
        "\r\n[FILES]\r\n";
    for (const std::string& file : site.files()) {
        // The contents and index files are in the list of written files too, but the project names
        // them in its options, so only pages and style sheets pass.
        if (file.ends_with(".html") || file.ends_with(".css")) project += file + "\r\n";
    }
    site.writeFile("Kalko2.hhp", project);
}

// Runs last and reads the pages back from disk, so it judges what was really written. It changes
// no file and only adds problems, which decide the exit status in main.
void checkSite(Site& site) {
    const std::set<std::string> files(site.files().begin(), site.files().end());
    for (const std::string& file : site.files()) {
        if (!file.ends_with(".html")) continue;
        const std::string page = readFile(site.root() / file);
        // "guide/units.html" gives "guide/". Without a slash, find returns npos, adding 1 wraps it
        // to 0, and the folder is empty.
        const std::string folder = file.substr(0, file.find('/') + 1);
        for (std::size_t at = page.find("href=\""); at != std::string::npos; at = page.find("href=\"", at + 1)) {
            const std::size_t start = at + 6;
            std::string target = page.substr(start, page.find('"', start) - start);
            // Links within the page and links to the web are not followed.
            if (target.empty() || target[0] == '#' || target.starts_with("http")) continue;
            target = target.substr(0, target.find('#'));
            // A link is brought to the form of the recorded names. In a guide page "errors.html"
            // becomes "guide/errors.html", and "../reference/units.html#x" becomes
            // "reference/units.html". One "../" is enough, as pages lie one folder deep.
            target = target.starts_with("../") ? target.substr(3) : folder + target;
            if (!files.contains(target)) site.problem(file + " links to " + target + ", which is not written");
        }
    }
    for (const Keyword& keyword : site.keywords()) {
        // A keyword may point to an anchor inside a page, so the part from the # on is cut before
        // the lookup.
        if (!files.contains(keyword.file.substr(0, keyword.file.find('#')))) {
            site.problem("the index entry " + keyword.keyword + " has no page");
        }
    }
    // Every function is found from the list of functions and from the contents.
    const std::string functions = readFile(site.root() / "reference/functions.html");
    std::set<std::string> contents;
    collectFiles(site.toc(), contents);
    for (const Entry& entry : catalogueEntries()) {
        // The heading must be spelled as writePage spells it. Looking for it also catches two
        // entries that share one file, since the later page has replaced the earlier one and only
        // one heading is left.
        const std::string page = files.contains(entry.file) ? readFile(site.root() / entry.file) : "";
        if (page.find("<h1>" + escapeHtml(entry.name) + "</h1>") == std::string::npos) {
            site.problem(entry.name + " has no page of its own");
        }
        if (entry.kind != EntryKind::Function) continue;
        // This text repeats the form that link() produces; if link() changes, it has to change as
        // well.
        if (functions.find("href=\"../" + entry.file + "\"") == std::string::npos) {
            site.problem(entry.name + " is not in the list of functions");
        }
        // The functions get into the contents through writeCategoryPages, by their category or by
        // the list of those without one.
        if (!contents.contains(entry.file)) site.problem(entry.name + " is not in the contents");
    }
}

}  // namespace kalko::help
