// The help site: the pages the generator writes, with their table of
// contents and keyword index, and the problems found while writing them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kalko::help {

std::string escapeHtml(std::string_view text);
std::string unescapeHtml(std::string_view text);
// A file name for a catalogue name or a category path: lower case, letters
// and digits kept, every other run of characters one "-". Catalogue names
// differ in more than case, so no two pages share a file name.
std::string slug(std::string_view text);
// A link from a page in one of the site's folders to a file of the site.
std::string link(std::string_view file, std::string_view text);

struct TocNode {
    std::string title;
    std::string file;  // empty for a heading without a page
    std::vector<TocNode> children;
};

struct Keyword {
    std::string keyword;
    std::string file;
    std::string title;
};

class Site {
public:
    explicit Site(std::filesystem::path root);

    // Writes a page in the site's frame. `file` is relative to the root and
    // lies in one folder below it ("functions/sqrt.html").
    void writePage(const std::string& file, const std::string& title, const std::string& body);
    void writeFile(const std::string& file, const std::string& content);
    void addKeyword(std::string keyword, std::string file, std::string title);
    void problem(std::string text) { problems_.push_back(std::move(text)); }

    const std::filesystem::path& root() const { return root_; }
    const std::vector<std::string>& files() const { return files_; }
    const std::vector<Keyword>& keywords() const { return keywords_; }
    const std::vector<std::string>& problems() const { return problems_; }
    TocNode& toc() { return toc_; }

private:
    std::filesystem::path root_;
    std::vector<std::string> files_;
    std::vector<Keyword> keywords_;
    std::vector<std::string> problems_;
    TocNode toc_;
};

// Evaluates every line of a sheet as the work area does and records a
// problem for each line that the engine does not leave exactly as written.
// `sheet` is plain text (not HTML); `where` names it in the problem. A sheet
// after "Recalculate All" (`recalculated`) holds notes and lines never
// evaluated, which it leaves as they are: only lines with a result are checked.
void checkSheet(Site& site, std::string_view sheet, std::uint32_t formatWord, bool comma,
                const std::string& where, bool recalculated = false);
// Records a problem unless the line reads as Enter leaves it and "Copy
// Result" puts exactly `copied` on the clipboard.
void checkCopy(Site& site, std::string_view line, std::string_view copied, std::uint32_t formatWord, bool comma,
               const std::string& where);
// A sheet as HTML, for a page.
std::string sheetHtml(std::string_view sheet);

// The page families; each writes its pages and adds its contents and keywords.
void writeGuide(Site& site, const std::filesystem::path& sources);
void writeErrorPage(Site& site);
void writeFunctionPages(Site& site);
void writeUnitPages(Site& site);
void writeCategoryPages(Site& site);
void writeIndexPage(Site& site);
// The project, contents and index files of the help compiler.
void writeProject(Site& site);
// Every page's links lead to a page of the site; every name has its page.
void checkSite(Site& site);

}  // namespace kalko::help
