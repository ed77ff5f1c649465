#include "app/help/help_win32.h"

#include <objbase.h>
#include <shellapi.h>

#include "app/help/help_topic.h"
#include "ui/platform/com_ptr_win32.h"
#include "ui/platform/system_library_win32.h"

namespace kalko {

namespace {

constexpr UINT displayTopic = 0;  // HH_DISPLAY_TOPIC

// The system's HTML document object; no import library of the toolchain
// carries its class id.
constexpr CLSID htmlDocumentClass = {0x25336920, 0x03F9, 0x11CF, {0x8F, 0xD0, 0x00, 0xAA, 0x00, 0x68, 0x6F, 0x13}};

bool fileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// How long a program that the shell started may take to fail. The desktop's
// browser launcher ends at once where it finds no browser; a browser that
// is already running hands the page over and ends too.
constexpr DWORD launchFailureWait = 3000;

// Starts the file or program through the shell; false when it could not be
// started, or when what was started ended at once with a failure (it then
// showed nothing).
bool shellOpened(HWND owner, const char* file, const char* parameters) {
    SHELLEXECUTEINFOA launch = {};
    launch.cbSize = sizeof launch;
    launch.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    launch.hwnd = owner;
    launch.lpVerb = "open";
    launch.lpFile = file;
    launch.lpParameters = parameters;
    launch.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExA(&launch)) return false;
    if (launch.hProcess == nullptr) return true;
    DWORD code = 0;
    const bool failed = WaitForSingleObject(launch.hProcess, launchFailureWait) == WAIT_OBJECT_0 &&
                        GetExitCodeProcess(launch.hProcess, &code) && code != 0;
    CloseHandle(launch.hProcess);
    return !failed;
}

// The program registered for web addresses, for a system where pages have
// no program of their own (Wine when its HTML engine was never registered).
bool openWithWebBrowser(HWND owner, const std::string& page) {
    char command[1024];
    LONG size = sizeof command;
    if (RegQueryValueA(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", command, &size) != ERROR_SUCCESS) {
        return false;
    }
    const BrowserCommand browser = browserCommand(command, page);
    if (browser.program.empty()) return false;
    return shellOpened(owner, browser.program.c_str(), browser.parameters.c_str());
}

}  // namespace

bool helpViewerCanRender() {
    // The viewer shows its pages through the system's HTML document object;
    // where that cannot be made, nothing would appear in its window.
    ComPtr<IUnknown> document;
    const HRESULT made =
        CoCreateInstance(htmlDocumentClass, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, document.outVoid());
    return SUCCEEDED(made) && document;
}

HelpSystem::HelpSystem(std::string programFolder, RenderCheck canRender, const char* viewerLibrary)
    : folder_(std::move(programFolder)), canRender_(canRender), viewerLibrary_(viewerLibrary) {}

bool HelpSystem::viewerAvailable() {
    if (library_ == Library::Untried) {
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
        if (renders_ < 0) renders_ = canRender_() ? 1 : 0;
        if (renders_ == 1) {
            return {HelpRoute::Viewer, htmlHelp_(owner, target.viewerTopic.c_str(), displayTopic, 0),
                    target.viewerTopic};
        }
    }
    if (!fileExists(target.page)) return {};
    if (!shellOpened(owner, target.page.c_str(), nullptr) && !openWithWebBrowser(owner, target.page)) {
        return {};
    }
    return {HelpRoute::Browser, nullptr, target.page};
}

std::string programFolder() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return "";
    std::string folder(path, length);
    const std::size_t slash = folder.find_last_of('\\');
    return slash == std::string::npos ? "" : folder.substr(0, slash);
}

HelpSystem& programHelp() {
    static HelpSystem help(programFolder());
    return help;
}

std::string HelpSystem::helpFile() const { return folder_ + "\\" + helpFileName; }
std::string HelpSystem::helpPages() const { return folder_ + "\\" + helpPagesFolder; }

HWND showHelp(HWND owner, const char* topic) {
    HelpSystem& help = programHelp();
    const HelpShown shown = help.show(owner, topic);
    if (shown.route == HelpRoute::None) {
        // Where nothing could show it, the user can still open it by hand.
        const std::string text = "The help could not be shown: no browser or help viewer was found.\n\n"
                                 "The help is the file\n" + help.helpFile() + "\nand the pages in the folder\n" +
                                 help.helpPages();
        MessageBoxA(owner, text.c_str(), "Help", MB_OK | MB_ICONINFORMATION);
    }
    return shown.window;
}

}  // namespace kalko
