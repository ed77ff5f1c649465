#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/command_ids.h"
#include "app/main_window_win32.h"
#include "app/settings_store.h"
#include "app/start_up_win32.h"

namespace kalko {
namespace {

constexpr DWORD base = 0x800F0000;

TEST(MainWindowStyle, FollowsTheShowCommandAndTheFlags) {
    struct Case {
        int show;
        int flag;  // a flag switched on, or 0
        DWORD style;
    };
    const Case cases[] = {
        {SW_SHOWNORMAL,      0,                         base | WS_VISIBLE},
        {SW_SHOWMAXIMIZED,   0,                         base | WS_VISIBLE | WS_MAXIMIZE},
        {SW_SHOWNORMAL,      setting::ClosedMaximised,  base | WS_VISIBLE | WS_MAXIMIZE},
        {SW_SHOWMINIMIZED,   setting::ClosedMaximised,  base | WS_VISIBLE | WS_MAXIMIZE},
        {SW_SHOWMINIMIZED,   0,                         base | WS_VISIBLE | WS_MINIMIZE},
        {SW_MINIMIZE,        0,                         base | WS_VISIBLE | WS_MINIMIZE},
        {SW_SHOWMINNOACTIVE, 0,                         base | WS_VISIBLE | WS_MINIMIZE},
        {SW_SHOWNORMAL,      setting::ClosedMinimised,  base | WS_VISIBLE | WS_MINIMIZE},
        {SW_SHOWNORMAL,      setting::TrayIcon,         base},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "show " << c.show << ", flag " << c.flag);
        SettingsStore settings;
        if (c.flag) settings.writeFlag(c.flag, true);
        EXPECT_EQ(mainWindowStyle(settings, c.show), c.style);
    }
    SettingsStore settings;
    EXPECT_EQ(mainWindowExtendedStyle(settings), static_cast<DWORD>(WS_EX_APPWINDOW));
    settings.writeFlag(setting::AlwaysVisible, true);
    EXPECT_EQ(mainWindowExtendedStyle(settings), static_cast<DWORD>(WS_EX_APPWINDOW | WS_EX_TOPMOST));
}

// A main window of this process, made as start-up makes it.
class MainWindowTest : public ::testing::Test {
protected:
    SettingsStore settings;
    MainWindow mainWindow{settings};

    static void SetUpTestSuite() { ASSERT_TRUE(MainWindow::registerClass(GetModuleHandleA(nullptr))); }
    static void TearDownTestSuite() { UnregisterClassA(mainWindowClass, GetModuleHandleA(nullptr)); }

    HWND create(int show = SW_SHOWNORMAL) { return mainWindow.create(GetModuleHandleA(nullptr), show); }

    // The default work area file is the test's own.
    std::string defaultFile;
    void SetUp() override {
        char folder[MAX_PATH];
        GetTempPathA(MAX_PATH, folder);
        defaultFile = std::string(folder) + "kalko-main-window-test.rtf";
        DeleteFileA(defaultFile.c_str());
        settings.writeString(setting::DefaultFile, defaultFile);
    }

    void TearDown() override {
        if (mainWindow.window()) DestroyWindow(mainWindow.window());
        DeleteFileA(defaultFile.c_str());
        // The window's end posts the quit message; it is not for these tests.
        MSG message;
        while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }
};

TEST_F(MainWindowTest, OpensAtTheStoredRectangleWithTheWorkAreaFillingIt) {
    HWND window = create();
    ASSERT_NE(window, nullptr);
    RECT outer;
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, 0);
    EXPECT_EQ(outer.top, 0);
    EXPECT_EQ(outer.right, 400);
    EXPECT_EQ(outer.bottom, 300);
    EXPECT_TRUE(IsWindowVisible(window));

    ASSERT_NE(mainWindow.workArea(), nullptr);
    HWND edit = mainWindow.workArea()->window;
    EXPECT_EQ(GetParent(edit), window);
    RECT client, area;
    GetClientRect(window, &client);
    GetWindowRect(edit, &area);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&area), 2);
    EXPECT_EQ(area.left, 0);
    EXPECT_EQ(area.top, 0);
    EXPECT_EQ(area.right, client.right);
    EXPECT_EQ(area.bottom, client.bottom);

    SetWindowPos(window, nullptr, 20, 30, 500, 350, SWP_NOZORDER);
    EXPECT_EQ(mainWindow.normalRect().left, 20);
    EXPECT_EQ(mainWindow.normalRect().bottom, 380);
    GetClientRect(window, &client);
    GetWindowRect(edit, &area);
    EXPECT_EQ(area.right - area.left, client.right);
}

TEST_F(MainWindowTest, TheWorkAreaTakesTheStoredFont) {
    LOGFONTA font = {};
    font.lfHeight = -20;
    std::strcpy(font.lfFaceName, "Tahoma");
    settings.writeBinary(setting::Font, &font, sizeof font);
    ASSERT_NE(create(), nullptr);
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    SendMessageA(mainWindow.workArea()->window, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    EXPECT_STREQ(format.szFaceName, "Tahoma");
}

TEST_F(MainWindowTest, TheDefaultFileIsReadAtTheStartAndSavedAtTheEnd) {
    ASSERT_NE(create(), nullptr);
    SetWindowTextA(mainWindow.workArea()->window, "2+3 = 5");
    SendMessageA(mainWindow.window(), WM_CLOSE, 0, 0);
    EXPECT_NE(GetFileAttributesA(defaultFile.c_str()), INVALID_FILE_ATTRIBUTES) << "saved at the end";

    ASSERT_NE(create(), nullptr);
    char text[64] = {};
    GetWindowTextA(mainWindow.workArea()->window, text, sizeof text);
    EXPECT_STREQ(text, "2+3 = 5") << "read at the start";
    SendMessageA(mainWindow.window(), WM_COMMAND, cmd::SaveDefaultAtExit, 0);
    SetWindowTextA(mainWindow.workArea()->window, "changed");
    SendMessageA(mainWindow.window(), WM_CLOSE, 0, 0);

    settings.writeFlag(setting::ReadDefaultAtStartup, false);
    ASSERT_NE(create(), nullptr);
    GetWindowTextA(mainWindow.workArea()->window, text, sizeof text);
    EXPECT_STREQ(text, "") << "not read";
    SendMessageA(mainWindow.window(), WM_COMMAND, cmd::ReadDefaultFile, 0);
    GetWindowTextA(mainWindow.workArea()->window, text, sizeof text);
    EXPECT_STREQ(text, "2+3 = 5") << "the change was not saved";
}

TEST_F(MainWindowTest, ClosingRemembersWhetherItWasMaximised) {
    HWND window = create(SW_SHOWMAXIMIZED);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsZoomed(window));
    SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(mainWindow.workArea(), nullptr);
    EXPECT_TRUE(settings.readFlag(setting::ClosedMaximised));
    EXPECT_FALSE(settings.readFlag(setting::ClosedMinimised));
    EXPECT_EQ(mainWindow.normalRect().right, 400) << "the normal rectangle stays";
}

TEST_F(MainWindowTest, ASecondStartDefersToTheRunningOne) {
    EXPECT_EQ(deferToRunningInstance(), 0);

    HWND window = create();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(SendMessageA(window, MSG_QUERY_TOGGLE_MODE, 0, 0), 0);
    EXPECT_EQ(deferToRunningInstance(), 1);
    EXPECT_TRUE(IsWindow(window));

    ShowWindow(window, SW_MINIMIZE);
    settings.writeFlag(setting::ToggleStartup, true);
    EXPECT_EQ(SendMessageA(window, MSG_QUERY_TOGGLE_MODE, 0, 0), 1);
    EXPECT_EQ(deferToRunningInstance(), 1) << "a minimised window is shown";
    EXPECT_FALSE(IsIconic(window));

    ShowWindow(window, SW_HIDE);
    EXPECT_EQ(deferToRunningInstance(), 1) << "a hidden window is shown";
    EXPECT_TRUE(IsWindowVisible(window));

    EXPECT_EQ(deferToRunningInstance(), 3) << "toggle mode closes a visible window";
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace kalko
