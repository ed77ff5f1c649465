// The help: the HTML Help viewer showing Kalko2.chm from the program's own
// folder, or, where the viewer cannot show it, the same pages in the
// system's browser.
#pragma once

#include <windows.h>

#include <string>

namespace kalko {

enum class HelpRoute { None, Viewer, Browser };

struct HelpShown {
    HelpRoute route = HelpRoute::None;
    HWND window = nullptr;  // the viewer's window; not owned
    std::string target;     // what the viewer or the browser was given
};

// Whether the viewer has an HTML engine to show pages with. Under Wine
// without its HTML engine the viewer opens but stays empty.
bool helpViewerCanRender();

class HelpSystem {
public:
    using RenderCheck = bool (*)();

    // `programFolder` without a final backslash; empty finds nothing. The
    // viewer's library is loaded from the system folder.
    explicit HelpSystem(std::string programFolder, RenderCheck canRender = helpViewerCanRender,
                        const char* viewerLibrary = "hhctrl.ocx");

    // Shows the topic ("Kalko2.chm" or "Kalko2.chm::/page.html>window"):
    // in the viewer when it is there and can render, else in the browser.
    HelpShown show(HWND owner, const char* topic);

    // Whether the viewer's library and its HtmlHelpA could be had; tried
    // once, on the first call.
    bool viewerAvailable();

    // The help file and the folder of its pages, full paths.
    std::string helpFile() const;
    std::string helpPages() const;

private:
    using HtmlHelpFunction = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);
    enum class Library { Untried, Loaded, Unavailable };

    std::string folder_;
    RenderCheck canRender_;
    const char* viewerLibrary_;  // static text
    Library library_ = Library::Untried;
    // The library stays loaded for the rest of the run once obtained.
    HtmlHelpFunction htmlHelp_ = nullptr;
    int renders_ = -1;  // -1 not asked yet, else 0 or 1
};

// The folder of the running program's file, without a final backslash.
std::string programFolder();

// The help of this process, over the program's own folder; a test may put
// another in its place.
HelpSystem& programHelp();

// Commands 2592 and 2608: the viewer's window, or none when the browser
// showed the page or nothing could; then a message names the help's files.
HWND showHelp(HWND owner, const char* topic);

}  // namespace kalko
