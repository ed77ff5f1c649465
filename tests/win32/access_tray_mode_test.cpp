/*
 * Runs a real main window in tray mode and checks when closing hides it and when it ends. The
 * fixture writes the settings, creates the window and lets showAtStartUp decide whether it shows;
 * the tests then send the messages that the tray icon or a menu would send. Since the tray flag
 * decides what a plain close does, the tests check both the flag and the Terminate item that comes
 * and goes with the icon.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/access/tray_icon_win32.h"
#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"
#include "app/window/start_up_win32.h"
#include "win32/message_pump.h"

namespace kalko {
namespace {

constexpr WORD terminate = 32754;
constexpr WORD removeTrayIcon = 3841;

// GetMenuState returns -1 for an id that is not in the menu or its pop-ups.
bool hasItem(HMENU menu, UINT id) { return GetMenuState(menu, id, MF_BYCOMMAND) != static_cast<UINT>(-1); }

// A main window of this process in tray mode, as start-up makes it.
class TrayModeTest : public ::testing::Test {
protected:
    SettingsStore settings;
    MainWindow mainWindow{settings};

    static void SetUpTestSuite() { MainWindow::registerClass(GetModuleHandleA(nullptr)); }
    static void TearDownTestSuite() { UnregisterClassA(mainWindowClass, GetModuleHandleA(nullptr)); }

    HWND create() {
        settings.writeFlag(setting::TrayIcon, true);
        // Reading and saving the default work area are switched off, so no file takes part in
        // these tests.
        settings.writeFlag(setting::ReadDefaultAtStartup, false);
        settings.writeFlag(setting::SaveDefaultAtExit, false);
        HWND window = mainWindow.create(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
        if (window) showAtStartUp(mainWindow);
        return window;
    }
    // Sends what the shell would send for a click: the icon id in wParam and the mouse message in
    // lParam.
    void click(HWND window) { SendMessageA(window, MSG_TRAY_NOTIFY, trayIconId, WM_LBUTTONDOWN); }
    void TearDown() override {
        // The 1 in lParam sets this close apart from the plain one with 0, which only hides the
        // window while tray mode is on. The window may already be gone, hence the check.
        if (mainWindow.window()) SendMessageA(mainWindow.window(), WM_CLOSE, 0, 1);
        pump();
    }
};

TEST_F(TrayModeTest, ClosingOnlyHidesAndAClickTogglesTheWindow) {
    HWND window = create();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(IsWindowVisible(window)) << "it starts in the tray";
    EXPECT_TRUE(settings.readFlag(setting::TrayIcon));
    EXPECT_TRUE(hasItem(mainWindow.commandMenu(), terminate));

    click(window);
    EXPECT_TRUE(IsWindowVisible(window));
    SendMessageA(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(IsWindow(window)) << "the program stays";
    EXPECT_FALSE(IsWindowVisible(window));
    click(window);
    EXPECT_TRUE(IsWindowVisible(window));
    click(window);
    EXPECT_FALSE(IsWindowVisible(window));
}

TEST_F(TrayModeTest, TerminateEndsTheProgram) {
    HWND window = create();
    ASSERT_NE(window, nullptr);
    SendMessageA(window, WM_COMMAND, terminate, 0);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(TrayModeTest, RemovingTheIconWhileHiddenEndsTheProgram) {
    HWND window = create();
    ASSERT_NE(window, nullptr);
    SendMessageA(window, WM_COMMAND, removeTrayIcon, 0);
    EXPECT_FALSE(settings.readFlag(setting::TrayIcon));
    // The window does not have to be gone when the command returns; the messages it leaves in the
    // queue are handled here first.
    pump();
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(TrayModeTest, RemovingTheIconWhileShowingLeavesAnOrdinaryWindow) {
    HWND window = create();
    ASSERT_NE(window, nullptr);
    click(window);
    SendMessageA(window, WM_COMMAND, removeTrayIcon, 0);
    pump();
    ASSERT_TRUE(IsWindow(window));
    EXPECT_FALSE(settings.readFlag(setting::TrayIcon));
    EXPECT_FALSE(hasItem(mainWindow.commandMenu(), terminate));
    SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(window)) << "closing now ends it";
}

// Adds the main window's icon as soon as the window exists, before the window
// adds it itself.
HHOOK hook = nullptr;
LRESULT CALLBACK takeTheIconFirst(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        char name[64] = {};
        GetClassNameA(reinterpret_cast<HWND>(wParam), name, sizeof name);
        // The shell refuses a second icon with the same window and id, so the window's own attempt
        // fails later. The null menu keeps Terminate out of this.
        if (std::string(name) == mainWindowClass) setTrayIcon(reinterpret_cast<HWND>(wParam), nullptr, true);
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

TEST_F(TrayModeTest, AnIconThatCannotBeAddedSwitchesTrayModeOff) {
    // A hook for a single thread of this process needs no module handle. It must be in place
    // before create, and it is removed right after so that no other window is affected.
    hook = SetWindowsHookExA(WH_CBT, takeTheIconFirst, nullptr, GetCurrentThreadId());
    HWND window = create();
    UnhookWindowsHookEx(hook);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(settings.readFlag(setting::TrayIcon));
    EXPECT_FALSE(hasItem(mainWindow.commandMenu(), terminate));
    EXPECT_TRUE(IsWindowVisible(window)) << "with no icon to reach it by, the window shows";
    // The settings say there is no icon, so the window will not remove the one the hook added; the
    // test has to.
    setTrayIcon(window, nullptr, false);
}

}  // namespace
}  // namespace kalko
