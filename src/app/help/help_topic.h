// Where a help topic lies: the help file by its full path in the program's
// own folder (a bare name would let the current folder answer), and the
// same page in the folder of HTML pages shipped beside it.
#pragma once

#include <string>
#include <string_view>

namespace kalko {

// The topics the Help commands pass, and the names of the files beside the
// program.
constexpr const char* helpFileTopic = "Kalko2.chm";
constexpr const char* onlineHelpTopic = "Kalko2.chm::/appendices/online.html>popup";
constexpr const char* helpFileName = "Kalko2.chm";
constexpr const char* helpPagesFolder = "Kalko2 Help";
constexpr const char* helpFirstPage = "guide/index.html";

struct HelpTarget {
    std::string viewerTopic;  // for the viewer: the file's full path, "::" page and ">" window
    std::string page;         // the same page among the HTML pages, a full path
};

// `programFolder` is the folder of the program's file, without a final
// backslash. A topic that is not the help file's name, optionally with a
// page inside it, gives empty texts.
HelpTarget locateHelpTopic(std::string_view programFolder, std::string_view topic);

struct BrowserCommand {
    std::string program;
    std::string parameters;
};

// The command a registered "open" command line gives for a page: its
// program (quoted or up to the first blank) and the rest, with "%1" or "%L"
// standing for the page, or the page in quotes behind it when neither does.
BrowserCommand browserCommand(std::string_view registered, std::string_view page);

}  // namespace kalko
