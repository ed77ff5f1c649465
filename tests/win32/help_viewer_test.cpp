// The help under Wine: the viewer is given the help file by its full path
// whatever the current folder, and where it cannot render, the same page
// goes to the desktop's browser (a stand-in that records its argument).
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "app/help_topic.h"
#include "app/help_win32.h"

namespace kalko {
namespace {

// The build tree: the folder above the test program's own.
std::string buildFolder() {
    const std::string tests = programFolder();
    return tests.substr(0, tests.find_last_of('\\'));
}

std::string unixPath(const std::string& path) {
    using Convert = char*(CDECL*)(LPCWSTR);
    const auto convert = reinterpret_cast<Convert>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (convert == nullptr) return "";
    wchar_t wide[MAX_PATH];
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH);
    char* converted = convert(wide);
    if (converted == nullptr) return "";
    std::string result = converted;
    HeapFree(GetProcessHeap(), 0, converted);
    return result;
}

// Puts the recording browser in the desktop browser's place while it lives.
class StandInBrowser {
public:
    StandInBrowser() : record_(buildFolder() + "\\browser-record.txt") {
        DeleteFileA(record_.c_str());
        RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\WineBrowser", 0, nullptr, 0, KEY_ALL_ACCESS,
                        nullptr, &key_, nullptr);
        const std::string browser = unixPath(buildFolder() + "\\record-browser.sh");
        RegSetValueExA(key_, "Browsers", 0, REG_SZ, reinterpret_cast<const BYTE*>(browser.c_str()),
                       static_cast<DWORD>(browser.size() + 1));
    }
    ~StandInBrowser() {
        RegDeleteValueA(key_, "Browsers");
        RegCloseKey(key_);
        DeleteFileA(record_.c_str());
    }
    StandInBrowser(const StandInBrowser&) = delete;
    StandInBrowser& operator=(const StandInBrowser&) = delete;

    // What the browser was given; the shell starts it on its own, so wait.
    std::string shown() const {
        for (int i = 0; i < 100; ++i) {
            std::ifstream in(record_);
            std::string line;
            if (std::getline(in, line) && !line.empty()) return line;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return "";
    }

private:
    std::string record_;
    HKEY key_ = nullptr;
};

class HelpViewer : public ::testing::Test {
protected:
    void SetUp() override {
        CoInitialize(nullptr);
        // Another current folder: nothing may be found through it.
        GetCurrentDirectoryA(MAX_PATH, oldFolder_);
        char windows[MAX_PATH];
        GetWindowsDirectoryA(windows, MAX_PATH);
        SetCurrentDirectoryA(windows);
        owner_ = CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                 nullptr, nullptr);
    }
    void TearDown() override {
        DestroyWindow(owner_);
        SetCurrentDirectoryA(oldFolder_);
        CoUninitialize();
    }

    char oldFolder_[MAX_PATH] = {};
    HWND owner_ = nullptr;
};

TEST_F(HelpViewer, TheViewerIsGivenTheHelpFileByItsFullPath) {
    HelpSystem help(buildFolder(), [] { return true; });
    ASSERT_TRUE(help.viewerAvailable());
    const HelpShown shown = help.show(owner_, helpFileTopic);
    EXPECT_EQ(shown.route, HelpRoute::Viewer);
    EXPECT_EQ(shown.target, buildFolder() + "\\Kalko2.chm");
    EXPECT_NE(shown.window, nullptr) << "the viewer did not find the file";
    if (shown.window) DestroyWindow(shown.window);
}

TEST_F(HelpViewer, WithoutAnHtmlEngineThePageGoesToTheBrowser) {
    // The tests run Wine without its HTML engine, as on a desktop without it.
    EXPECT_FALSE(helpViewerCanRender());
    StandInBrowser browser;
    HelpSystem help(buildFolder());
    const HelpShown shown = help.show(owner_, onlineHelpTopic);
    EXPECT_EQ(shown.route, HelpRoute::Browser);
    EXPECT_EQ(shown.target, buildFolder() + "\\Kalko2 Help\\appendices\\online.html");
    const std::string page = browser.shown();
    EXPECT_TRUE(page.ends_with("/Kalko2 Help/appendices/online.html") ||
                page.ends_with("/Kalko2%20Help/appendices/online.html"))
        << "the browser was given \"" << page << "\"";
}

TEST_F(HelpViewer, NoPagesBesideTheProgramShowNothing) {
    StandInBrowser browser;
    HelpSystem help(buildFolder() + "\\tests", [] { return false; });
    EXPECT_EQ(help.show(owner_, helpFileTopic).route, HelpRoute::None);
    EXPECT_EQ(help.show(owner_, "Kalko2.chm::/../Kalko2.chm").route, HelpRoute::None);
}

}  // namespace
}  // namespace kalko
