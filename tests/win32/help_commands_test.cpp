// F1 in the work area and the two Help commands of the main window reach
// the help; under Wine without an HTML engine it is the browser that shows
// the page.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/commands/command_ids.h"
#include "app/help/help_win32.h"
#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"
#include "win32/help_stand_in_browser.h"
#include "win32/main_window_fixture.h"

namespace kalko {
namespace {

class HelpCommands : public MainWindowFixture {
protected:
    void SetUp() override {
        CoInitialize(nullptr);
        // The help beside the program is, for this test program, the build tree's.
        programHelp() = HelpSystem(buildFolder());
        ASSERT_NE(mainWindow.create(GetModuleHandleA(nullptr), SW_SHOWNORMAL), nullptr);
    }
    void TearDown() override {
        DestroyWindow(mainWindow.window());
        MSG message;
        while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        programHelp() = HelpSystem(programFolder());
        CoUninitialize();
    }
};

TEST_F(HelpCommands, F1InTheWorkAreaShowsTheGuide) {
    StandInBrowser browser;
    SendMessageA(mainWindow.workArea()->window, WM_KEYDOWN, VK_F1, 0);
    EXPECT_TRUE(browser.shown().ends_with("/guide/index.html")) << browser.shown();
}

TEST_F(HelpCommands, TheOnlineCommandShowsTheOnlineTopic) {
    StandInBrowser browser;
    SendMessageA(mainWindow.window(), WM_COMMAND, cmd::Online, 0);
    EXPECT_TRUE(browser.shown().ends_with("/appendices/online.html")) << browser.shown();
}

BOOL CALLBACK findMessageBox(HWND window, LPARAM found) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (std::string(name) != "#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The text of the message box that shows while the help command runs; it
// is answered from a timer of the box's own loop.
std::string messageText;
void CALLBACK readMessage(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), findMessageBox, reinterpret_cast<LPARAM>(&box));
    if (!box) return;
    char text[1024] = {};
    if (!GetDlgItemTextA(box, 0xFFFF, text, sizeof text)) GetDlgItemTextA(box, 100, text, sizeof text);
    messageText = text;
    KillTimer(nullptr, timer);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}

TEST_F(HelpCommands, WithoutABrowserAMessageNamesTheHelpFile) {
    StandInBrowser missing(false);
    messageText.clear();
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, readMessage);
    SendMessageA(mainWindow.workArea()->window, WM_KEYDOWN, VK_F1, 0);
    KillTimer(nullptr, timer);
    EXPECT_NE(messageText.find(buildFolder() + "\\Kalko2.chm"), std::string::npos) << messageText;
    EXPECT_NE(messageText.find(buildFolder() + "\\Kalko2 Help"), std::string::npos) << messageText;
}

}  // namespace
}  // namespace kalko
