// F1 in the work area and the two Help commands of the main window reach
// the help; under Wine without an HTML engine it is the browser that shows
// the page.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/command_ids.h"
#include "app/help_win32.h"
#include "app/main_window_win32.h"
#include "app/settings_store.h"
#include "win32/help_stand_in_browser.h"

namespace kalko {
namespace {

class HelpCommands : public ::testing::Test {
protected:
    SettingsStore settings;
    MainWindow mainWindow{settings};

    static void SetUpTestSuite() { ASSERT_TRUE(MainWindow::registerClass(GetModuleHandleA(nullptr))); }
    static void TearDownTestSuite() { UnregisterClassA(mainWindowClass, GetModuleHandleA(nullptr)); }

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

}  // namespace
}  // namespace kalko
