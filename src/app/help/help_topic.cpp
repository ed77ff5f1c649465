/*
 * Turns a help topic into two full paths for the same page, one for the viewer and one for the
 * browser, and splits a registered command line into program and parameters. It works on text
 * alone and touches no file. Input that doesn't fit gives a result with empty fields, which
 * callers test for.
 */
#include "app/help/help_topic.h"

#include <algorithm>

namespace kalko {

namespace {

// A page of the help: letters, digits and "-", "_", "." in folders joined
// by "/", with no empty and no ".." part, so that it stays in the folder.
bool isPagePath(std::string_view page) {
    if (page.empty()) return false;
    std::size_t partStart = 0;
    // Runs one step past the end, so that the last part is checked like one followed by "/":
    // "guide/" fails on its empty last part.
    for (std::size_t i = 0; i <= page.size(); ++i) {
        if (i == page.size() || page[i] == '/') {
            const std::string_view part = page.substr(partStart, i - partStart);
            if (part.empty() || part == "." || part == "..") return false;
            partStart = i + 1;
            continue;
        }
        const char c = page[i];
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.';
        if (!plain) return false;
    }
    return true;
}

}  // namespace

HelpTarget locateHelpTopic(std::string_view programFolder, std::string_view topic) {
    const std::string_view file(helpFileName);
    if (programFolder.empty() || topic.substr(0, file.size()) != file) return {};
    std::string_view rest = topic.substr(file.size());
    std::string_view page = helpFirstPage;
    if (!rest.empty()) {
        // In "::/appendices/online.html>popup" the ">" is at 25, so 22 characters are taken.
        // Without ">" the count stays huge and substr takes all the rest.
        if (rest.substr(0, 3) != "::/") return {};
        // The page, without the viewer's window type behind ">".
        page = rest.substr(3, rest.find('>') - 3);
        if (!isPagePath(page)) return {};
    }

    const std::string folder = std::string(programFolder) + "\\";
    HelpTarget target;
    target.viewerTopic = folder + std::string(topic);
    target.page = folder + helpPagesFolder + "\\";
    for (char c : page) target.page += c == '/' ? '\\' : c;
    return target;
}

BrowserCommand browserCommand(std::string_view registered, std::string_view page) {
    std::size_t start = registered.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    BrowserCommand command;
    std::size_t end;
    if (registered[start] == '"') {
        end = registered.find('"', start + 1);
        if (end == std::string_view::npos) return {};
        command.program = registered.substr(start + 1, end - start - 1);
        ++end;
    } else {
        end = std::min(registered.find(' ', start), registered.size());
        command.program = registered.substr(start, end - start);
    }
    std::string rest(registered.substr(std::min(end, registered.size())));
    bool placed = false;
    for (const char* mark : {"%1", "%L", "%l"}) {
        // Searching on behind the inserted page keeps this pass from finding its mark again in the
        // page's own text.
        for (std::size_t at = rest.find(mark); at != std::string::npos; at = rest.find(mark, at + page.size())) {
            rest.replace(at, 2, page);
            placed = true;
        }
    }
    // The quotes keep a path with blanks one argument: "-new" becomes "-new", a blank and the
    // quoted page.
    if (!placed) rest += " \"" + std::string(page) + "\"";
    const std::size_t first = rest.find_first_not_of(' ');
    command.parameters = first == std::string::npos ? "" : rest.substr(first);
    return command;
}

}  // namespace kalko
