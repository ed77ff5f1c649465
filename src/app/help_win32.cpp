/*
 * Puts a help topic on screen by a chain of fallbacks: first HtmlHelpA from the viewer's library,
 * then the shell's own handler for the page file, then the command registered for http.
 * HelpSystem::show drives the chain and keeps the answers about the viewer, so its library and its
 * rendering are tested once per object. Once HtmlHelpA has been called its window is returned as
 * it is, even when null, and the browser is not tried. showHelp goes through the one HelpSystem of
 * the process.
 */
#include "app/help_win32.h"

#include <objbase.h>
#include <shellapi.h>

#include "app/help_topic.h"
#include "app/system_library_win32.h"

namespace kalko {

namespace {

constexpr UINT displayTopic = 0;  // HH_DISPLAY_TOPIC

// The system's HTML document object; no import library of the toolchain
// carries its class id.
constexpr CLSID htmlDocumentClass = {0x25336920, 0x03F9, 0x11CF, {0x8F, 0xD0, 0x00, 0xAA, 0x00, 0x68, 0x6F, 0x13}};

// A folder with the page's name does not count as the page.
bool fileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// ShellExecute answers a number dressed as a handle: above 32 is success, anything else an error
// code.
bool shellOpened(HINSTANCE result) { return reinterpret_cast<INT_PTR>(result) > 32; }

// The program registered for web addresses, for a system where pages have
// no program of their own (Wine when its HTML engine was never registered).
bool openWithWebBrowser(HWND owner, const std::string& page) {
    char command[1024];
    LONG size = sizeof command;
    // A command too long for the buffer makes the query fail, so it counts as no browser rather
    // than being run cut short.
    if (RegQueryValueA(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", command, &size) != ERROR_SUCCESS) {
        return false;
    }
    const BrowserCommand browser = browserCommand(command, page);
    if (browser.program.empty()) return false;
    return shellOpened(ShellExecuteA(owner, "open", browser.program.c_str(), browser.parameters.c_str(), nullptr,
                                     SW_SHOWNORMAL));
}

}  // namespace

bool helpViewerCanRender() {
    // The viewer shows its pages through the system's HTML document object;
    // where that cannot be made, nothing would appear in its window.
    IUnknown* document = nullptr;
    const HRESULT made = CoCreateInstance(htmlDocumentClass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                          reinterpret_cast<void**>(&document));
    if (FAILED(made) || document == nullptr) return false;
    document->Release();
    return true;
}

HelpSystem::HelpSystem(std::string programFolder, RenderCheck canRender, const char* viewerLibrary)
    : folder_(std::move(programFolder)), canRender_(canRender), viewerLibrary_(viewerLibrary) {}

bool HelpSystem::viewerAvailable() {
    if (library_ == Library::Untried) {
        // Set before the attempt, so that a missing library or function leaves this answer and
        // later calls do not load again.
        library_ = Library::Unavailable;
        if (HMODULE library = loadSystemLibrary(viewerLibrary_)) {
            htmlHelp_ = reinterpret_cast<HtmlHelpFunction>(
                reinterpret_cast<void*>(GetProcAddress(library, "HtmlHelpA")));
            if (htmlHelp_ != nullptr) {
                library_ = Library::Loaded;
            } else {
                FreeLibrary(library);
            }
        }
    }
    return library_ == Library::Loaded;
}

HelpShown HelpSystem::show(HWND owner, const char* topic) {
    const HelpTarget target = locateHelpTopic(folder_, topic);
    if (target.viewerTopic.empty()) return {};
    if (viewerAvailable()) {
        // Asked only once the library is there, and kept: after a 0 each later topic goes straight
        // to the browser.
        if (renders_ < 0) renders_ = canRender_() ? 1 : 0;
        if (renders_ == 1) {
            return {HelpRoute::Viewer, htmlHelp_(owner, target.viewerTopic.c_str(), displayTopic, 0),
                    target.viewerTopic};
        }
    }
    // Only the browser route checks for the page; the viewer gets its topic without this test.
    if (!fileExists(target.page)) return {};
    if (!shellOpened(ShellExecuteA(owner, "open", target.page.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) &&
        !openWithWebBrowser(owner, target.page)) {
        return {};
    }
    return {HelpRoute::Browser, nullptr, target.page};
}

std::string programFolder() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A length equal to the buffer size means the path was cut off, so it is refused like an
    // error.
    if (length == 0 || length >= MAX_PATH) return "";
    std::string folder(path, length);
    const std::size_t slash = folder.find_last_of('\\');
    // "C:\Tools\calc.exe" gives "C:\Tools"; the backslash itself is dropped.
    return slash == std::string::npos ? "" : folder.substr(0, slash);
}

HelpSystem& programHelp() {
    static HelpSystem help(programFolder());
    return help;
}

HWND showHelp(HWND owner, const char* topic) { return programHelp().show(owner, topic).window; }

}  // namespace kalko
