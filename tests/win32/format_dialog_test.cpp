/*
 * Tests the number format dialog in two ways: within this process, where the fixture's own main
 * window opens it and the tests click, choose and press keys, and in the real program, started
 * twice to see a changed format word saved and read again. In the fixture the tests and the main
 * window share one SettingsStore: Ok puts the choices into the format's 32-bit word there, word()
 * reads it, and evaluate() shows its effect on a result. The dialog has to be open before its
 * controls are looked up, which is done by caption.
 */
#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/commands/command_ids.h"
#include "app/dialogs/format_dialog_win32.h"
#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"
#include "ui/toolkit_win32.h"
#include "win32/message_pump.h"
#include "win32/program_process.h"

namespace kalko {
namespace {

// Returns TRUE even after a match, so that the enumeration goes on and a second dialog is counted
// too. The buffer cuts class names to 31 characters; a longer one would not match.
BOOL CALLBACK collectFormatDialog(HWND window, LPARAM list) {
    char name[32] = {};
    GetClassNameA(window, name, sizeof name);
    if (std::string(name) == formatDialogClass) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

std::vector<HWND> formatDialogs() {
    std::vector<HWND> found;
    EnumThreadWindows(GetCurrentThreadId(), collectFormatDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

// A click as the mouse makes it.
void click(const Component* control) {
    // A failed ASSERT leaves only this helper and the calling test goes on, so a test that uses
    // the control afterwards has to check it for itself.
    ASSERT_NE(control, nullptr);
    SendMessageA(control->window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(control->window(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    pump();
}

// A choice in a drop-down as the user makes it: the selection, then its notification.
void choose(Component* control, int index) {
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->kind(), SelectorKind);
    // Setting a combo box's selection by message raises no CBN_SELCHANGE, so the next line sends
    // it to the parent, as the system does after a user's choice. The check of kind() above is
    // what makes the cast valid.
    static_cast<Selector*>(control)->select(index);
    SendMessageA(GetParent(control->window()), WM_COMMAND, MAKEWPARAM(control->id(), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(control->window()));
}

void tick(Component* control) {
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->kind(), CheckBoxKind);
    SendMessageA(control->window(), BM_CLICK, 0, 0);
}

void pressKey(const Component* control, WPARAM key) {
    ASSERT_NE(control, nullptr);
    SendMessageA(control->window(), WM_KEYDOWN, key, 1);
    // In the last argument bits 30 and 31 are set, as Windows sets them for a key that was down
    // and is being released, over a repeat count of 1.
    SendMessageA(control->window(), WM_KEYUP, key, 0xC0000001);
    pump();
}

// Each test gets new settings and a new main window. The settings are declared first because the
// window is built on them and members are destroyed in reverse order. The window class is
// registered once for the whole suite.
class FormatDialogTest : public ::testing::Test {
protected:
    SettingsStore settings;
    MainWindow mainWindow{settings};
    HWND window = nullptr;

    static void SetUpTestSuite() { ASSERT_TRUE(MainWindow::registerClass(GetModuleHandleA(nullptr))); }
    static void TearDownTestSuite() { UnregisterClassA(mainWindowClass, GetModuleHandleA(nullptr)); }

    void SetUp() override {
        settings.writeFlag(setting::ReadDefaultAtStartup, false);
        settings.writeFlag(setting::SaveDefaultAtExit, false);
        window = mainWindow.create(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
        ASSERT_NE(window, nullptr);
        MoveWindow(window, 100, 80, 500, 400, TRUE);
    }
    void TearDown() override {
        // A test may end with the dialog still open: destroying an owner also destroys the windows
        // it owns, and the check below counts on that.
        if (mainWindow.window()) DestroyWindow(mainWindow.window());
        pump();
        EXPECT_TRUE(formatDialogs().empty()) << "the dialog goes with its owner";
    }

    std::uint32_t word(int index) const { return settings.formatTable()[static_cast<std::size_t>(index)].word; }

    // Opens the dialog of a format from the command menu.
    HWND open(int index) {
        // The commands of the formats follow one another by index. Whichever dialog is open is
        // returned, so while one is up a call for another format gives the old dialog, not null.
        SendMessageA(window, WM_COMMAND, cmd::ModifyFormatFirst + index, 0);
        pump();
        return openFormatDialogWindow();
    }
    // The panel of the title, the options and the buttons, beside the bitmap.
    static Panel* column(HWND dialog) {
        // Relies on the order of the windows: the dialog's first child is the root panel, whose
        // first child is the bitmap and whose second is the panel wanted here. The casts do not
        // check this, so both places have to hold panels.
        auto* root = static_cast<Panel*>(componentOf(GetWindow(dialog, GW_CHILD)));
        if (!root || !root->firstChild()) return nullptr;
        return static_cast<Panel*>(root->firstChild()->next());
    }
    // Null when the panel has no such caption. The helpers above assert on that, and the test of
    // the rational forms uses it to show that an option is absent.
    static Component* control(HWND dialog, const char* caption) {
        Panel* panel = column(dialog);
        return panel ? panel->find(caption, false, false) : nullptr;
    }

    HWND edit() const { return mainWindow.workArea()->window; }
    // Types a line into the emptied work area and evaluates it; answers
    // what Enter wrote behind " = ", or "" when it wrote no result.
    std::string evaluate(const char* expression) {
        SetWindowTextA(edit(), "");
        for (const char* c = expression; *c; ++c) SendMessageA(edit(), WM_CHAR, static_cast<unsigned char>(*c), 1);
        SendMessageA(edit(), WM_KEYDOWN, VK_RETURN, 1);
        SendMessageA(edit(), WM_CHAR, '\r', 1);
        SendMessageA(edit(), WM_KEYUP, VK_RETURN, 0xC0000001);
        char text[256] = {};
        GetWindowTextA(edit(), text, sizeof text);
        std::string line(text);
        // For "1 = 1e+0" the copy of the result below is cut off, and what follows the three
        // characters " = " is "1e+0". Without a line break find_first_of gives npos, which min
        // turns into the length, since erase throws for a position past the end.
        line.erase(std::min(line.find_first_of("\r\n"), line.size()));
        const std::size_t equals = line.find(" = ");
        return equals == std::string::npos ? "" : line.substr(equals + 3);
    }
};

TEST_F(FormatDialogTest, ScientificShowsItsOptionsInOrderWithTheBitmapAndTheButtons) {
    HWND dialog = open(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(mainWindow.auxWindow(), dialog);
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), window) << "owned by the main window";
    char title[32] = {};
    GetWindowTextA(dialog, title, sizeof title);
    EXPECT_STREQ(title, "Format");
    EXPECT_TRUE(IsWindowVisible(dialog));

    auto* root = static_cast<Panel*>(componentOf(GetWindow(dialog, GW_CHILD)));
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->firstChild()->kind(), BitMapImageKind);
    EXPECT_EQ(root->firstChild()->id(), 301);
    const Rect bitmap = root->firstChild()->rectInParent();
    EXPECT_EQ(bitmap.right - bitmap.left, 80);
    EXPECT_EQ(bitmap.bottom - bitmap.top, 160);

    std::vector<std::pair<int, std::string>> shown;
    // Walks the children in order, so the list below fixes both the kind and the place of each
    // option. The panel without a caption at the end holds the buttons.
    for (const Component* child = column(dialog)->firstChild(); child; child = child->next())
        shown.emplace_back(child->kind(), std::string(child->caption()));
    const std::vector<std::pair<int, std::string>> expected = {
        {LabelKind, "Scientific Format"},
        {SelectorKind, "Number of digits in a group"},
        {SelectorKind, "Maximum significant digits"},
        {CheckBoxKind, "Zero-out insignificant values"},
        {CheckBoxKind, "Show trailing zeros"},
        {CheckBoxKind, "Group digits in the fraction"},
        {CheckBoxKind, "Always show 'e'"},
        {CheckBoxKind, "Always show the decimal mark"},
        {CheckBoxKind, "Show + for positive values"},
        {PanelKind, ""},
    };
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(static_cast<const Label*>(column(dialog)->firstChild())->textColour(), 0x99533Cu);

    // The check boxes start from the word's flags: only zeroOut is on.
    EXPECT_TRUE(static_cast<CheckBox*>(control(dialog, "Zero-out insignificant values"))->checked());
    EXPECT_FALSE(static_cast<CheckBox*>(control(dialog, "Always show 'e'"))->checked());

    auto* significant = static_cast<Selector*>(control(dialog, "Maximum significant digits"));
    ASSERT_TRUE(significant->isCombo());
    // The items run from 1 to 30, so index i stands for i + 1 digits. The word 0x13020040 holds 8
    // in bits 14 to 18, which selects index 7.
    EXPECT_EQ(significant->itemCount(), 30);
    EXPECT_EQ(significant->itemText(0), "1");
    EXPECT_EQ(significant->itemText(significant->selectedIndex()), "8");
    auto* group = static_cast<Selector*>(control(dialog, "Number of digits in a group"));
    EXPECT_EQ(group->itemCount(), 7);
    EXPECT_EQ(group->itemText(group->selectedIndex()), "3");

    // The two buttons below, the focus on "Ok"; the body drags the window.
    const Component* ok = control(dialog, "Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_NE(control(dialog, "Cancel"), nullptr);
    EXPECT_EQ(GetFocus(), ok->window());
    SetFocus(window);
    EXPECT_EQ(GetFocus(), ok->window()) << "the main window hands the focus on";
    RECT label;
    GetWindowRect(column(dialog)->firstChild()->window(), &label);
    EXPECT_EQ(SendMessageA(dialog, WM_NCHITTEST, 0, MAKELPARAM(label.left + 2, label.top + 2)), HTCAPTION);

    // Centred on the work area, inside the desktop's work area.
    RECT outer, area;
    GetWindowRect(dialog, &outer);
    GetWindowRect(edit(), &area);
    // The sums are twice the centres, which avoids halving. A difference of 1 is half a pixel,
    // left over when one width is even and the other odd.
    EXPECT_LE(std::abs((outer.left + outer.right) - (area.left + area.right)), 1);
    const Rect desktop = desktopWorkArea();
    EXPECT_GE(outer.top, desktop.top);
    EXPECT_GE(outer.left, desktop.left);
}

TEST_F(FormatDialogTest, AlwaysShowEAndOkWriteOneWithItsExponent) {
    SendMessageA(window, WM_COMMAND, cmd::FormatScientific, 0);
    EXPECT_EQ(evaluate("1"), "") << "a result that reads as its expression is not written";
    HWND dialog = open(1);
    ASSERT_NE(dialog, nullptr);
    tick(control(dialog, "Always show 'e'"));
    EXPECT_EQ(word(1), 0x13020040u) << "nothing changes before Ok";
    click(control(dialog, "Ok"));
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(openFormatDialogWindow(), nullptr);
    EXPECT_EQ(mainWindow.auxWindow(), nullptr);
    EXPECT_EQ(GetFocus(), edit());
    EXPECT_EQ(word(1), 0x13020044u);
    EXPECT_EQ(evaluate("1"), "1e+0");
}

TEST_F(FormatDialogTest, TheDigitsOfTheRationalFormsAreTheDenominatorsDigits) {
    // One row per format: its index, the caption of its digits list, the caption that must be
    // missing, then the list's first item, its length and its selected item. Every list ends at
    // 15, so those from 0 have 16 items and those from 1 have 15.
    struct Case {
        int index;
        const char* caption;
        const char* absent;
        const char* first;
        int count;
        const char* current;
    };
    const Case cases[] = {
        {5, "Maximum denominator digits", "Maximum fractional digits", "1", 15, "3"},
        {6, "Maximum denominator digits", "Maximum fractional digits", "1", 15, "3"},
        {2, "Maximum fractional digits", "Maximum denominator digits", "0", 16, "8"},
        {3, "Maximum fractional digits", "Maximum denominator digits", "0", 16, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        HWND dialog = open(c.index);
        ASSERT_NE(dialog, nullptr);
        auto* digits = static_cast<Selector*>(control(dialog, c.caption));
        ASSERT_NE(digits, nullptr);
        EXPECT_EQ(control(dialog, c.absent), nullptr);
        EXPECT_EQ(digits->itemCount(), c.count);
        EXPECT_EQ(digits->itemText(0), c.first);
        EXPECT_EQ(digits->itemText(c.count - 1), "15");
        EXPECT_EQ(digits->itemText(digits->selectedIndex()), c.current);
        click(control(dialog, "Cancel"));
        EXPECT_FALSE(IsWindow(dialog));
    }
}

TEST_F(FormatDialogTest, IntegerFloorChangesOnlyTheTruncation) {
    SendMessageA(window, WM_COMMAND, cmd::FormatInteger, 0);
    EXPECT_EQ(evaluate("-2.5"), "-3") << "rounded away from zero";
    EXPECT_EQ(evaluate("-2.4"), "-2");
    HWND dialog = open(4);
    ASSERT_NE(dialog, nullptr);
    auto* truncation = static_cast<Selector*>(control(dialog, "Truncation method"));
    ASSERT_NE(truncation, nullptr);
    std::vector<std::string> items;
    for (int i = 0; i < truncation->itemCount(); ++i) items.push_back(truncation->itemText(i));
    EXPECT_EQ(items, (std::vector<std::string>{"round", "sRound", "floor", "ceiling", "whole"}));
    EXPECT_EQ(truncation->selectedIndex(), 0);
    choose(truncation, 2);
    // Enter in a check box acts as Ok.
    pressKey(control(dialog, "Group digits in the whole part"), VK_RETURN);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(word(4), 0x44400004u);
    // Under floor -2.4 goes down to -3, where round gave -2. Next, 12345678.5 becomes 12345678 and
    // not 12345679, and its groups of four need the grouping option on, although Enter was pressed
    // in its check box.
    EXPECT_EQ(evaluate("-2.4"), "-3");
    EXPECT_EQ(evaluate("12345678.5"), "1234,5678");
}

TEST_F(FormatDialogTest, CancelEscapeAndTheCloseBoxChangeNothing) {
    const std::uint32_t before = word(0);
    const char* ways[] = {"Cancel", "Escape", "close box", "WM_CLOSE"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        HWND dialog = open(0);
        ASSERT_NE(dialog, nullptr);
        // Two check boxes and two lists are altered, so that a way of closing which kept a change
        // of either kind would show in the word.
        tick(control(dialog, "Show + for positive values"));
        tick(control(dialog, "Group digits in the whole part"));
        choose(control(dialog, "Maximum significant digits"), 20);
        choose(control(dialog, "Number of digits in a group"), 0);
        const std::string name = way;
        if (name == "Cancel") click(control(dialog, "Cancel"));
        if (name == "Escape") pressKey(control(dialog, "Ok"), VK_ESCAPE);
        if (name == "close box") SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        if (name == "WM_CLOSE") SendMessageA(dialog, WM_CLOSE, 0, 0);
        pump();
        EXPECT_FALSE(IsWindow(dialog));
        EXPECT_EQ(mainWindow.auxWindow(), nullptr);
        EXPECT_EQ(word(0), before);
    }
    // The same changes with Ok do reach the word.
    HWND dialog = open(0);
    tick(control(dialog, "Show + for positive values"));
    choose(control(dialog, "Maximum significant digits"), 20);
    click(control(dialog, "Ok"));
    // Index 20 is the item 21, held in bits 14 to 18 (mask 0x0007C000), and the plus sign is bit
    // 0. From 0x03421044, which holds 8 digits, this makes 0x03401044 | 0x00054000 | 1 =
    // 0x03455045.
    EXPECT_EQ(word(0), (before & ~0x0007C000u) | (21u << 14) | 1u);
}

TEST_F(FormatDialogTest, TheCommandAgainRaisesTheOpenDialog) {
    HWND dialog = open(2);
    ASSERT_NE(dialog, nullptr);
    // One dialog at a time serves all the formats: a further command hands back the open one,
    // still titled for format 2, and neither word changes.
    EXPECT_EQ(open(2), dialog);
    EXPECT_EQ(open(5), dialog) << "another format's command too";
    EXPECT_EQ(formatDialogs().size(), 1u);
    EXPECT_EQ(mainWindow.auxWindow(), dialog);
    EXPECT_EQ(std::string(column(dialog)->firstChild()->caption()), "Fixed-Point Format");
    EXPECT_EQ(word(2), 0x23400044u);
    EXPECT_EQ(word(5), 0x53180000u);
    // The main window's own closing of its auxiliary window clears the record.
    mainWindow.closeAuxWindow();
    pump();
    EXPECT_EQ(openFormatDialogWindow(), nullptr);
    EXPECT_NE(open(5), nullptr);
}


// A top-level window of the class, waited for.
HWND waitForWindow(const char* windowClass) {
    // Up to 200 tries 50 ms apart, about ten seconds in all. A window can exist before it is
    // shown, so it has to be visible as well. The search covers the whole desktop, whichever
    // process owns the window.
    for (int i = 0; i < 200; ++i) {
        HWND window = FindWindowA(windowClass, nullptr);
        if (window && IsWindowVisible(window)) return window;
        Sleep(50);
    }
    return nullptr;
}

struct ChildSearch {
    const char* className;
    const char* text;  // or null for any
    HWND found;
};

// FALSE ends the enumeration at the first match, TRUE goes on. The pointer in search stays valid
// for windows of another process, since Windows calls this function in the process that
// enumerates.
BOOL CALLBACK matchChild(HWND window, LPARAM search) {
    auto& wanted = *reinterpret_cast<ChildSearch*>(search);
    char name[64] = {}, text[128] = {};
    GetClassNameA(window, name, sizeof name);
    GetWindowTextA(window, text, sizeof text);
    if (std::string(name) != wanted.className || (wanted.text && std::string(text) != wanted.text)) return TRUE;
    wanted.found = window;
    return FALSE;
}

// A window below `parent`, at any depth, of another process's too.
HWND findChild(HWND parent, const char* className, const char* text = nullptr) {
    ChildSearch search = {className, text, nullptr};
    EnumChildWindows(parent, matchChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Gives 0 for a missing key, a missing value and a value that is not seven words (28 bytes) long,
// which the test below reads as nothing saved yet. The index must be 0 to 6.
std::uint32_t storedFormatWord(int index) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Tivra\\Kalko\\2.0", 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
    std::uint32_t words[7] = {};
    DWORD size = sizeof words;
    const LONG read = RegQueryValueExA(key, "Numeric formats", nullptr, nullptr, reinterpret_cast<BYTE*>(words), &size);
    RegCloseKey(key);
    return read == ERROR_SUCCESS && size == sizeof words ? words[index] : 0;
}

TEST(FormatDialogProgram, TheChangedWordIsSavedAtExitAndReadAtTheNextStart) {
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Tivra");
    // The windows are looked up by class alone, so one of another instance would be taken for the
    // program started here.
    ASSERT_EQ(FindWindowA(mainWindowClass, nullptr), nullptr) << "an instance is running already";
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Tivra\\Kalko\\2.0", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const DWORD noFiles = 0, scientific = 1;  // no default work area file read or saved
    RegSetValueExA(key, "Flags", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&noFiles), 4);
    RegSetValueExA(key, "Selected format", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&scientific), 4);
    RegCloseKey(key);

    {
        // Each run has a block of its own, so that the first Program is destroyed before the
        // second starts and the word has to come from the registry.
        Program program;
        ASSERT_TRUE(program.started());
        HWND window = waitForWindow(mainWindowClass);
        ASSERT_NE(window, nullptr);
        // Posted, the command does not hold up the test while the program handles it. The click
        // below is sent instead, so it is done before Enter is posted; the wait after that lasts
        // up to about five seconds.
        PostMessageA(window, WM_COMMAND, cmd::ModifyFormatFirst + 1, 0);
        HWND dialog = waitForWindow(formatDialogClass);
        ASSERT_NE(dialog, nullptr);
        HWND box = findChild(dialog, "Kalko2.CheckBox", "Always show 'e'");
        ASSERT_NE(box, nullptr);
        SendMessageA(box, BM_CLICK, 0, 0);
        PostMessageA(dialog, WM_KEYDOWN, VK_RETURN, 0);
        for (int i = 0; i < 100 && IsWindow(dialog); ++i) Sleep(50);
        EXPECT_FALSE(IsWindow(dialog));
        EXPECT_EQ(storedFormatWord(1), 0u) << "nothing is written while the program runs";
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.exitCode(), 0);
    }
    EXPECT_EQ(storedFormatWord(1), 0x13020044u);
    EXPECT_EQ(storedFormatWord(0), 0x03421044u) << "the other words as they were";

    {
        Program program;
        ASSERT_TRUE(program.started());
        HWND window = waitForWindow(mainWindowClass);
        ASSERT_NE(window, nullptr);
        HWND edit = findChild(window, "Kalko 2 Work Area");
        ASSERT_NE(edit, nullptr);
        SendMessageA(edit, WM_CHAR, '1', 1);
        SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 1);
        SendMessageA(edit, WM_CHAR, '\r', 1);
        SendMessageA(edit, WM_KEYUP, VK_RETURN, 0xC0000001);
        char text[64] = {};
        // GetWindowText answers a control of another process from its title, not its text.
        SendMessageA(edit, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
        EXPECT_EQ(std::string(text).substr(0, 8), "1 = 1e+0");
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.exitCode(), 0);
    }
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Tivra");
}

}  // namespace
}  // namespace kalko

namespace kalko {
namespace {

bool isDropped(const Component* list) { return SendMessageA(list->window(), CB_GETDROPPEDSTATE, 0, 0) != 0; }

TEST_F(FormatDialogTest, AnOpenDropDownShowsFiveRowsAndTakesEnterAndEscapeItself) {
    HWND dialog = open(4);
    ASSERT_NE(dialog, nullptr);
    for (const char* caption : {"Number of digits in a group", "Truncation method"}) {
        SCOPED_TRACE(caption);
        auto* list = static_cast<Selector*>(control(dialog, caption));
        ASSERT_NE(list, nullptr);
        COMBOBOXINFO info = {};
        info.cbSize = sizeof info;
        ASSERT_TRUE(GetComboBoxInfo(list->window(), &info));
        // Every item fits the field beside the arrow.
        for (int i = 0; i < list->itemCount(); ++i) {
            EXPECT_LE(textExtent(list->window(), list->itemText(i)).width, info.rcItem.right - info.rcItem.left)
                << list->itemText(i);
        }
        SetFocus(list->window());
        // Both keys are tried, with the list opened anew for each, since a dialog that took Escape
        // or Enter first would close here.
        for (const WPARAM key : {VK_ESCAPE, VK_RETURN}) {
            SendMessageA(list->window(), CB_SHOWDROPDOWN, TRUE, 0);
            ASSERT_TRUE(isDropped(list));
            RECT rows;
            GetClientRect(info.hwndList, &rows);
            // The client area starts at 0, so its bottom is its height. Divided by the height of a
            // row and rounded down, it gives the number of whole rows.
            EXPECT_EQ(rows.bottom / SendMessageA(list->window(), CB_GETITEMHEIGHT, 0, 0), 5);
            pressKey(list, key);
            EXPECT_TRUE(IsWindow(dialog)) << "the key only closed the list";
            EXPECT_FALSE(isDropped(list));
        }
    }
    // With the list closed, Escape is the dialog's again.
    pressKey(control(dialog, "Truncation method"), VK_ESCAPE);
    EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(FormatDialogTest, TabGoesRoundTheControlsOnly) {
    HWND dialog = open(0);
    ASSERT_NE(dialog, nullptr);
    auto* root = static_cast<Panel*>(componentOf(GetWindow(dialog, GW_CHILD)));
    ASSERT_NE(root, nullptr);
    const HWND bitmap = root->firstChild()->window();
    const HWND title = column(dialog)->firstChild()->window();
    SetFocus(dialog);
    const HWND ok = GetFocus();
    ASSERT_EQ(ok, control(dialog, "Ok")->window());
    std::vector<HWND> visited;
    // The walk starts on Ok and records where the focus lands after each Tab, so Ok is the last
    // entry. visited.empty() lets the first step run while the focus is still on Ok, and the limit
    // of 20 ends a walk that does not come back.
    for (int i = 0; i < 20 && (visited.empty() || GetFocus() != ok); ++i) {
        pressKey(componentOf(GetFocus()), VK_TAB);
        visited.push_back(GetFocus());
    }
    EXPECT_EQ(visited.back(), ok) << "round to Ok again";
    EXPECT_EQ(visited.size(), 12u) << "ten options, Cancel and Ok";
    EXPECT_EQ(std::count(visited.begin(), visited.end(), bitmap), 0);
    EXPECT_EQ(std::count(visited.begin(), visited.end(), title), 0);
}

}  // namespace
}  // namespace kalko
