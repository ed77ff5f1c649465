/*
 * Opens the hot key dialog on real windows, works it with messages and checks what it stores in
 * the settings and posts to its owner. The fixture supplies a plain owner with an edit control as
 * work area and records each change the owner receives; the last two tests use the real main
 * window instead. Input is sent and takes effect at once, but the notice of a new key is posted,
 * so the tests pump before they look at the outcome. They need an interactive desktop, because
 * much depends on the keyboard focus.
 */
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "access_links.h"
#include "app/access/shortcuts_win32.h"
#include "app/dialogs/hot_key_dialog_win32.h"
#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"
#include "win32/message_pump.h"

namespace kalko {
namespace {

// Packed as the hot key control packs it: modifiers in the high byte, virtual key in the low one.
// Control 2 and Alt 4 with K give 0x064B.
constexpr WORD ctrlAltK = (HOTKEYF_CONTROL | HOTKEYF_ALT) << 8 | 'K';
constexpr WORD shiftCtrlF9 = (HOTKEYF_SHIFT | HOTKEYF_CONTROL) << 8 | VK_F9;

// The hot key changes that reached the owner.
struct Change {
    WPARAM newKey;
    LPARAM oldKey;
};
// Global because the window procedure has no other way to reach the running test; SetUp empties
// it.
std::vector<Change> changes;

LRESULT CALLBACK ownerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == MSG_HOTKEY_CHANGED) {
        changes.push_back({wParam, lParam});
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Serves both EnumChildWindows and EnumThreadWindows; the LPARAM carries the address of the vector
// to fill. Returning TRUE keeps the enumeration going.
BOOL CALLBACK collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// EnumChildWindows also visits children of children, so nested controls are found.
std::vector<HWND> descendants(HWND window) {
    std::vector<HWND> found;
    EnumChildWindows(window, collect, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::string classOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string textOf(HWND window) {
    char text[128] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// The first window whose text matches exactly, or null if there is none.
HWND childWithText(HWND window, const std::string& text) {
    for (HWND child : descendants(window)) {
        if (textOf(child) == text) return child;
    }
    return nullptr;
}

// Press and release go straight to the button's procedure, so the real cursor does not matter. The
// point is in client coordinates and must lie inside the button for the release to count as a
// click.
void click(HWND button) {
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
}

// A main window with a work area inside, as the dialog finds them.
class HotKeyDialogTest : public ::testing::Test {
protected:
    SettingsStore settings;
    HWND owner = nullptr;
    HWND workArea = nullptr;

    void SetUp() override {
        // A class name can be registered only once per process, so the static runs this for the
        // first test and later ones reuse the result.
        static const bool registered = [] {
            WNDCLASSA windowClass = {};
            windowClass.lpfnWndProc = ownerProcedure;
            windowClass.hInstance = GetModuleHandleA(nullptr);
            windowClass.lpszClassName = "Kalko hot key test owner";
            return RegisterClassA(&windowClass) != 0;
        }();
        ASSERT_TRUE(registered);
        owner = CreateWindowExA(0, "Kalko hot key test owner", "", WS_POPUP | WS_VISIBLE, 100, 100, 600, 400, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
        // An edit control can take the focus, which the tests expect back here when the dialog
        // closes.
        workArea = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 40, 600, 360, owner, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
        SetForegroundWindow(owner);
        changes.clear();
        // Stored before the dialog opens, since this is the key it must show and later report as
        // the old one.
        settings.writeInt(setting::Hotkey, ctrlAltK);
    }
    // Destroying the owner also destroys its child and any dialog it still owns, so a test may
    // leave the dialog open without affecting the next.
    void TearDown() override { DestroyWindow(owner); }

    HWND open() {
        HWND dialog = openHotKeyDialog(workArea, settings);
        pump();
        return dialog;
    }
    // The field has the focus whenever the dialog has it.
    HWND field(HWND dialog) {
        // Null when the focus is outside the dialog, so a misplaced focus shows up as a missing
        // field.
        HWND focus = GetFocus();
        return IsChild(dialog, focus) ? focus : nullptr;
    }
};

TEST_F(HotKeyDialogTest, ShowsTheCurrentKeyOverTheWorkArea) {
    HWND dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(IsWindowVisible(dialog));
    // The dialog was opened with the work area, a child window, yet its owner must be the
    // top-level window around it.
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner);
    // Windows adds WS_CLIPSIBLINGS to top-level windows by itself, so that bit is left out of the
    // comparison.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE)) & ~WS_CLIPSIBLINGS, 0x90400002u);
    HWND hotKey = field(dialog);
    ASSERT_NE(hotKey, nullptr);
    EXPECT_EQ(SendMessageA(hotKey, HKM_GETHOTKEY, 0, 0), ctrlAltK);
    for (const char* text : {"Hot Key", "Press a key combination", "for the desired hot key", "OK", "Cancel"}) {
        EXPECT_NE(childWithText(dialog, text), nullptr) << text;
    }

    // Centred on the work area.
    RECT area, box;
    GetWindowRect(workArea, &area);
    GetWindowRect(dialog, &box);
    // Halving whole pixels can shift a centre by one when a size is odd.
    EXPECT_NEAR((box.left + box.right) / 2, (area.left + area.right) / 2, 1);
    EXPECT_NEAR((box.top + box.bottom) / 2, (area.top + area.bottom) / 2, 1);
    // Dragging anywhere moves it.
    EXPECT_EQ(SendMessageA(dialog, WM_NCHITTEST, 0, MAKELPARAM(box.left + 5, box.bottom - 5)), HTCAPTION);
}

TEST_F(HotKeyDialogTest, OneDialogAtATime) {
    HWND first = open();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(open(), first);
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
    int dialogs = 0;
    // Each comparison adds 0 or 1, so this counts the thread's top-level windows of the dialog's
    // class.
    for (HWND window : windows) dialogs += classOf(window) == classOf(first);
    EXPECT_EQ(dialogs, 1);
}

TEST_F(HotKeyDialogTest, OkWithoutAChangePostsNothing) {
    HWND dialog = open();
    click(childWithText(dialog, "OK"));
    pump();
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(settings.readInt(setting::Hotkey), ctrlAltK);
    EXPECT_EQ(GetFocus(), workArea);
}

TEST_F(HotKeyDialogTest, ANewKeyIsStoredAndPosted) {
    HWND dialog = open();
    // Sets the key in the control directly, without simulating the key combination.
    SendMessageA(field(dialog), HKM_SETHOTKEY, shiftCtrlF9, 0);
    click(childWithText(dialog, "OK"));
    pump();
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(settings.readInt(setting::Hotkey), shiftCtrlF9);
    // Stops here on a wrong count, because the next lines index the vector.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].newKey, shiftCtrlF9);
    EXPECT_EQ(changes[0].oldKey, ctrlAltK);
    EXPECT_EQ(GetFocus(), workArea);

    // Enter in the field confirms too.
    dialog = open();
    // The stored key is now shiftCtrlF9, so going back to ctrlAltK is a real change and posts a
    // second notice.
    SendMessageA(field(dialog), HKM_SETHOTKEY, ctrlAltK, 0);
    SendMessageA(field(dialog), WM_KEYDOWN, VK_RETURN, 0);
    pump();
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(settings.readInt(setting::Hotkey), ctrlAltK);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].newKey, ctrlAltK);
    EXPECT_EQ(changes[1].oldKey, shiftCtrlF9);
}

TEST_F(HotKeyDialogTest, CancelStoresNothing) {
    HWND dialog = open();
    SendMessageA(field(dialog), HKM_SETHOTKEY, shiftCtrlF9, 0);
    click(childWithText(dialog, "Cancel"));
    pump();
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(settings.readInt(setting::Hotkey), ctrlAltK);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(GetFocus(), workArea);

    // Escape in the field must discard the key just as the button does.
    dialog = open();
    SendMessageA(field(dialog), HKM_SETHOTKEY, shiftCtrlF9, 0);
    SendMessageA(field(dialog), WM_KEYDOWN, VK_ESCAPE, 0);
    pump();
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(settings.readInt(setting::Hotkey), ctrlAltK);
    EXPECT_TRUE(changes.empty());
}

// The dialog as the main window opens it from its menu.
TEST(HotKeyDialogOfTheMainWindow, IsItsAuxiliaryWindowUntilItCloses) {
    ASSERT_TRUE(MainWindow::registerClass(GetModuleHandleA(nullptr)));
    SettingsStore settings;
    settings.writeFlag(setting::ReadDefaultAtStartup, false);
    settings.writeFlag(setting::SaveDefaultAtExit, false);
    MainWindow mainWindow(settings);
    HWND window = mainWindow.create(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
    ASSERT_NE(window, nullptr);
    // Command 1394 opens the dialog; sent again below, it must keep the same window.
    SendMessageA(window, WM_COMMAND, 1394, 0);
    HWND dialog = mainWindow.auxWindow();
    ASSERT_TRUE(IsWindow(dialog));
    // For a popup window GetParent returns the owner.
    EXPECT_EQ(GetParent(dialog), window) << "owned by the main window";
    SendMessageA(window, WM_COMMAND, 1394, 0);
    EXPECT_EQ(mainWindow.auxWindow(), dialog) << "one at a time";

    SendMessageA(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
    pump();
    EXPECT_FALSE(IsWindow(dialog));
    // The focus may already be in the work area, so it is taken away first; only then does setting
    // it on the main window show that the window passes it on.
    SetFocus(nullptr);
    SetFocus(window);
    EXPECT_EQ(GetFocus(), mainWindow.workArea()->window) << "the focus goes to the work area again";

    SendMessageA(window, WM_CLOSE, 0, 1);
    MSG message;
    // Discards what closing left in the queue, so that no stale message, such as a quit, reaches
    // the next test's pump.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    // A class can be unregistered only once its windows are gone. The next test registers it
    // again.
    UnregisterClassA(mainWindowClass, GetModuleHandleA(nullptr));
}

TEST(HotKeyDialogOfTheMainWindow, ANewKeyRemakesTheShortcutsThatAreOn) {
    // Shell links are COM objects, so COM must be ready before the first shortcut is made and is
    // released last.
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    ASSERT_TRUE(MainWindow::registerClass(GetModuleHandleA(nullptr)));
    SettingsStore settings;
    settings.writeFlag(setting::ReadDefaultAtStartup, false);
    settings.writeFlag(setting::SaveDefaultAtExit, false);
    settings.writeInt(setting::Hotkey, ctrlAltK);
    MainWindow mainWindow(settings);
    HWND window = mainWindow.create(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
    ASSERT_NE(window, nullptr);
    // Command 1377 switches the desktop shortcut on and writes a real link file; the same command
    // at the end removes it.
    SendMessageA(window, WM_COMMAND, 1377, 0);
    ASSERT_TRUE(settings.readFlag(setting::DesktopIcon));
    const std::wstring link = *shortcutPath(1377);
    EXPECT_EQ(readLink(link).hotKey, ctrlAltK);

    SendMessageA(window, WM_COMMAND, 1394, 0);
    // The field has the focus once the dialog is open, so GetFocus reaches it without searching.
    SendMessageA(GetFocus(), HKM_SETHOTKEY, shiftCtrlF9, 0);
    SendMessageA(GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
    // The main window rewrites the link only when it handles the posted change, so reading it
    // before pumping would find the old key.
    pump();
    EXPECT_EQ(readLink(link).hotKey, shiftCtrlF9) << "the desktop shortcut carries the new key";
    EXPECT_TRUE(settings.readFlag(setting::DesktopIcon));

    SendMessageA(window, WM_COMMAND, 1377, 0);
    // With the shortcut off the link can no longer be read, and the desktop is left as it was
    // without it.
    EXPECT_FALSE(readLink(link).read);
    SendMessageA(window, WM_CLOSE, 0, 1);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    UnregisterClassA(mainWindowClass, GetModuleHandleA(nullptr));
    CoUninitialize();
}

}  // namespace
}  // namespace kalko
