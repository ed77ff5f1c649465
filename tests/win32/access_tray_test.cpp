/*
 * Tests the tray icon functions on their own, with a plain window and a small menu in place of the
 * program's. Adding or removing an icon goes to the real shell, whose answer decides whether the
 * menu, the flag and the check mark change. Clicks are passed straight to onTrayNotify, and closes
 * are counted by the test window, so a test can tell a request to end the program from a window
 * that was merely hidden.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/access/tray_icon_win32.h"
#include "app/settings/settings_store.h"
#include "win32/message_pump.h"

namespace kalko {
namespace {

constexpr const char* testWindowClass = "Kalko access test window";

// A top-level window standing in for the main window: it keeps the closes
// that reach it instead of closing.
class TestWindow {
public:
    TestWindow() {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = testWindowClass;
        // Registering fails from the second test on because the class exists already, which is
        // harmless: the window procedure is the same static function.
        RegisterClassA(&windowClass);
        window_ = CreateWindowExA(0, testWindowClass, "tray test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        // The pointer is stored only once the window exists. Messages sent during creation find
        // null in its place and go to DefWindowProcA.
        SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~TestWindow() { DestroyWindow(window_); }
    HWND get() const { return window_; }

    int closes = 0;
    // Starts at -1 so that a close with parameter 0 can be told from no close at all.
    LPARAM lastCloseParam = -1;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        // Returning without calling DefWindowProcA is what keeps the window, since the default
        // handling of WM_CLOSE destroys it.
        if (self && message == WM_CLOSE) {
            ++self->closes;
            self->lastCloseParam = lParam;
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
    HWND window_;
};

int itemCount(HMENU menu, UINT id) {
    int count = 0;
    // Looks at the top level only. A pop-up reports -1 as its id and so never matches, and each
    // match adds 1.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) count += GetMenuItemID(menu, i) == id;
    return count;
}

bool checked(HMENU menu, UINT id) { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }

class TrayTest : public ::testing::Test {
protected:
    // An icon of another window stays for the whole suite, so that the shell's
    // icon window is not hidden and shown again with every icon of the tests.
    static inline HWND anchor = nullptr;
    static void SetUpTestSuite() {
        anchor = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        setTrayIcon(anchor, nullptr, true);
    }
    static void TearDownTestSuite() {
        setTrayIcon(anchor, nullptr, false);
        DestroyWindow(anchor);
    }

    TestWindow window;
    SettingsStore settings;
    HMENU commandMenu = CreatePopupMenu();

    // Two top-level items, the second being Exit. The tray item is inside the pop-up, so its check
    // mark has to be found by command, not by position.
    TrayTest() {
        HMENU access = CreatePopupMenu();
        AppendMenuA(access, MF_STRING, 1379, "&Tray icon (status area)");
        AppendMenuA(commandMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(access), "&Access Methods");
        AppendMenuA(commandMenu, MF_STRING, 32753, "E&xit\tAlt+X");
    }
    // Runs before the members are destroyed, so the window still exists when its icon is taken
    // away. Without an icon the call just fails.
    ~TrayTest() override {
        setTrayIcon(window.get(), nullptr, false);
        DestroyMenu(commandMenu);
    }
};

TEST_F(TrayTest, TheIconAddsAndTakesBackTerminate) {
    ASSERT_TRUE(setTrayIcon(window.get(), commandMenu, true));
    EXPECT_EQ(itemCount(commandMenu, 32754), 1);
    char caption[64] = {};
    GetMenuStringA(commandMenu, 32754, caption, sizeof caption, MF_BYCOMMAND);
    EXPECT_STREQ(caption, "&Terminate\tAlt+T");
    // Positions count from 0, so the last item is at the count minus 1: with three items, at 2.
    EXPECT_EQ(GetMenuItemID(commandMenu, GetMenuItemCount(commandMenu) - 1), 32754u) << "appended at the end";

    EXPECT_FALSE(setTrayIcon(window.get(), commandMenu, true)) << "the icon is there already";
    EXPECT_EQ(itemCount(commandMenu, 32754), 1) << "a failure leaves the menu";

    ASSERT_TRUE(setTrayIcon(window.get(), commandMenu, false));
    EXPECT_EQ(itemCount(commandMenu, 32754), 0);
    // No icon is left to remove, so the shell refuses. The menu is back to the two items it was
    // built with.
    EXPECT_FALSE(setTrayIcon(window.get(), commandMenu, false));
    EXPECT_EQ(GetMenuItemCount(commandMenu), 2);
}

TEST_F(TrayTest, TheToggleChangesFlagAndCheckMarkOnlyWhenTheShellAgrees) {
    toggleTrayIcon(window.get(), commandMenu, settings);
    EXPECT_TRUE(settings.readFlag(setting::TrayIcon));
    EXPECT_TRUE(checked(commandMenu, 1379));
    toggleTrayIcon(window.get(), commandMenu, settings);
    EXPECT_FALSE(settings.readFlag(setting::TrayIcon));
    EXPECT_FALSE(checked(commandMenu, 1379));

    // An icon of the same id that the shell holds already: adding fails.
    ASSERT_TRUE(setTrayIcon(window.get(), nullptr, true));
    toggleTrayIcon(window.get(), commandMenu, settings);
    EXPECT_FALSE(settings.readFlag(setting::TrayIcon));
    EXPECT_FALSE(checked(commandMenu, 1379));
    EXPECT_EQ(itemCount(commandMenu, 32754), 0);
}

TEST_F(TrayTest, RemovingTheIconEndsAHiddenProgramOnly) {
    toggleTrayIcon(window.get(), commandMenu, settings);
    // The pump that follows is needed even though no close is expected: a posted one would
    // otherwise go unnoticed.
    removeTrayIcon(window.get(), commandMenu, settings);
    pump(window.get());
    EXPECT_FALSE(settings.readFlag(setting::TrayIcon));
    EXPECT_EQ(window.closes, 0) << "the window is showing";

    toggleTrayIcon(window.get(), commandMenu, settings);
    // The only difference from the first round is that the window is hidden when the icon goes.
    ShowWindow(window.get(), SW_HIDE);
    removeTrayIcon(window.get(), commandMenu, settings);
    pump(window.get());
    EXPECT_FALSE(settings.readFlag(setting::TrayIcon));
    EXPECT_EQ(window.closes, 1);
    EXPECT_EQ(window.lastCloseParam, 0) << "an ordinary close, which now ends the program";
}

TEST_F(TrayTest, AClickTogglesTheWindowAndADoubleClickShowsIt) {
    HWND w = window.get();
    onTrayNotify(w, nullptr, settings, trayIconId, WM_LBUTTONDOWN);
    EXPECT_FALSE(IsWindowVisible(w));
    onTrayNotify(w, nullptr, settings, trayIconId, WM_LBUTTONDOWN);
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_TRUE(IsWindowEnabled(w));

    // A minimised window still has the visible style, so IsWindowVisible alone cannot tell that a
    // click should restore it.
    ShowWindow(w, SW_MINIMIZE);
    onTrayNotify(w, nullptr, settings, trayIconId, WM_LBUTTONDOWN);
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_FALSE(IsIconic(w)) << "a minimised window counts as not showing";

    onTrayNotify(w, nullptr, settings, trayIconId + 1, WM_LBUTTONDOWN);
    EXPECT_TRUE(IsWindowVisible(w)) << "another icon's message";
    // Sent once while the window shows and once while it is hidden. A single click would hide it
    // in the first case; a double click must not.
    onTrayNotify(w, nullptr, settings, trayIconId, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(IsWindowVisible(w));
    ShowWindow(w, SW_HIDE);
    onTrayNotify(w, nullptr, settings, trayIconId, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(IsWindowVisible(w));
}

// Seen from inside the tray menu's own loop, then closed.
POINT menuCorner = {-1, -1};
bool menuSeen = false;

BOOL CALLBACK findMenuWindow(HWND window, LPARAM) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    // #32768 is the system's window class for menus. TRUE goes on to the next window and FALSE
    // ends the search.
    if (std::string(name) != "#32768" || !IsWindowVisible(window)) return TRUE;
    menuSeen = true;
    RECT rect;
    GetWindowRect(window, &rect);
    menuCorner = {rect.left, rect.top};
    return FALSE;
}

void CALLBACK lookAtMenu(HWND window, UINT, UINT_PTR timer, DWORD) {
    // A timer repeats until it is killed, so this makes it fire once.
    KillTimer(window, timer);
    EnumThreadWindows(GetCurrentThreadId(), findMenuWindow, 0);
    // Ends the menu loop, without which onTrayNotify would not return. It is called even if no
    // menu was found.
    EndMenu();
}

TEST_F(TrayTest, TheRightButtonPopsUpTheTrayMenuBelowTheCursor) {
    HMENU trayMenu = CreatePopupMenu();
    AppendMenuA(trayMenu, MF_STRING, 32754, "Terminate Kalko 2");
    AppendMenuA(trayMenu, MF_STRING, 3841, "Remove tray icon");
    AppendMenuA(trayMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(trayMenu, MF_STRING, 0, "Close this menu");
    SetCursorPos(400, 300);
    // Has to be set before the notification, which blocks while the menu is open. The menu's loop
    // dispatches timer messages, so the callback runs inside it.
    SetTimer(window.get(), 1, 300, lookAtMenu);
    onTrayNotify(window.get(), trayMenu, settings, trayIconId, WM_RBUTTONDOWN);
    EXPECT_TRUE(menuSeen);
    // The cursor was put at y 300, so the menu's top edge is expected at 308. Its left edge
    // depends on the width of the captions, so it is only checked to be left of 400.
    EXPECT_EQ(menuCorner.y, 308) << "8 pixels below the cursor";
    EXPECT_LT(menuCorner.x, 400) << "centred on the cursor";
    DestroyMenu(trayMenu);
}

}  // namespace
}  // namespace kalko
