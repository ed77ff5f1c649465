/*
 * Tests the command menu of a real main window. The settings are written before create to see how
 * they show at start-up, and afterwards WM_COMMAND is sent to see how commands change them. A
 * command is judged by what it leaves behind: the stored setting, the check mark and, where there
 * is one, the effect on the window or the work area. As the decimal mark outlives the window, the
 * fixture puts it back after each test.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "app/commands/command_effects.h"
#include "app/commands/command_menu_win32.h"
#include "app/menu_listing.h"
#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"
#include "base/scanner.h"
#include "ui/platform/platform_family_win32.h"
#include "win32/message_pump.h"
#include "win32/work_area_text.h"

namespace kalko {
namespace {

// The real menu as text, read item by item with GetMenuItemInfoA.
std::string listing(HMENU menu, int depth = 0) {
    std::string text;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        char caption[256] = {};
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA | MIIM_STRING;
        // Both the buffer and its size must be set again for each item, because GetMenuItemInfoA
        // writes the length of the text into cch.
        info.dwTypeData = caption;
        info.cch = sizeof caption;
        EXPECT_TRUE(GetMenuItemInfoA(menu, position, TRUE, &info));
        // Two spaces for each level, so an item at depth 2 is indented by four.
        text.append(2 * depth, ' ');
        if (info.fType & MFT_SEPARATOR) {
            text += "-\n";
            continue;
        }
        std::string shown = caption;
        // Writes a tab as a backslash and a t, so that "Exit", tab, "Alt+X" stays readable in the
        // expected text. The search goes on from the same place, which no longer holds a tab.
        for (std::size_t tab = shown.find('\t'); tab != std::string::npos; tab = shown.find('\t', tab))
            shown.replace(tab, 1, "\\t");
        if (info.hSubMenu) {
            text += shown + " >\n";
            // Pop-ups that carry item data are the generated ones for the categories. They are
            // listed by caption only, which keeps the expected text free of the category tree.
            if (info.dwItemData == 0) text += listing(info.hSubMenu, depth + 1);
        } else {
            text += shown + " = " + std::to_string(info.wID) + "\n";
        }
    }
    return text;
}

bool styleHas(HWND window, DWORD exStyle) { return (GetWindowLongA(window, GWL_EXSTYLE) & exStyle) != 0; }

RECT outerRect(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return rect;
}

RECT workArea() {
    RECT area;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

// A main window of this process, made as start-up makes it.
class CommandMenuTest : public ::testing::Test {
protected:
    SettingsStore settings;
    // Held by pointer so that TearDown can destroy the window before it deletes the file that may
    // be saved at the end.
    std::unique_ptr<MainWindow> mainWindow = std::make_unique<MainWindow>(settings);
    std::string defaultFile;

    // The default work area file is read at start and saved at the end: a
    // file of the test's own.
    void SetUp() override {
        char folder[MAX_PATH];
        GetTempPathA(MAX_PATH, folder);
        defaultFile = std::string(folder) + "kalko-command-menu-test.rtf";
        settings.writeString(setting::DefaultFile, defaultFile);
    }

    static void SetUpTestSuite() { ASSERT_TRUE(MainWindow::registerClass(GetModuleHandleA(nullptr))); }
    static void TearDownTestSuite() { UnregisterClassA(mainWindowClass, GetModuleHandleA(nullptr)); }

    HWND create() {
        HWND window = mainWindow->create(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Sent, not posted, so the command has been carried out when this returns and its effects can
    // be checked at once.
    void command(CommandId id) { SendMessageA(mainWindow->window(), WM_COMMAND, id, 0); }
    bool checked(CommandId id) { return isChecked(mainWindow->commandMenu(), id); }

    void TearDown() override {
        // The order matters: the window goes first because closing may write the default file,
        // which is then deleted.
        mainWindow.reset();
        DeleteFileA(defaultFile.c_str());
        swapDecimalMarks(false, false);
        // Dispatched, not only taken: a window left needing paint (another
        // suite's) would otherwise post WM_PAINT for ever.
        pump();
    }
};

TEST_F(CommandMenuTest, TheRealMenuReadsAsTheTable) {
    create();
    ASSERT_TRUE(isNtFamily()) << "Wine reports the NT family";
    EXPECT_EQ(listing(mainWindow->commandMenu()), test::commandMenuListingNt);

    // The generated pop-ups follow the category tree, each with its category as item data.
    HMENU buttons = mainWindow->buttonsMenu();
    // Two items come before the categories, so the first category is at position 2. After the loop
    // position equals the number of items, which shows that nothing follows the last category.
    int position = 2;
    for (const Category* top = firstTopCategory(); top; top = top->next, ++position) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_DATA;
        ASSERT_TRUE(GetMenuItemInfoA(buttons, position, TRUE, &info));
        EXPECT_EQ(reinterpret_cast<const Category*>(info.dwItemData), top);
    }
    EXPECT_EQ(GetMenuItemCount(buttons), position);

    // Generated ids are not fixed, so the command is looked up by its path through the tree.
    const CommandId length = findByPath(buttons, "Units.L.Length", true);
    EXPECT_TRUE(isGeneratedCommand(length));
    const ItemTextAndData item = itemTextAndData(mainWindow->commandMenu(), length);
    EXPECT_EQ(item.caption, "Show the \"Length\" button panel");
    EXPECT_EQ(item.category, &categories::unitsLength);
    EXPECT_GT(GetMenuItemCount(mainWindow->trayMenu()), 3);
}

TEST_F(CommandMenuTest, CheckMarksFollowTheSettings) {
    // Written before create because the check marks are set from the settings when the menu is
    // made.
    settings.writeFlag(setting::HideButtons, true);
    settings.writeFlag(setting::SaveDefaultAtExit, false);
    settings.writeFlag(setting::AddRad, true);
    settings.writeInt(setting::SelectedFormat, 5);
    storePositionCode(settings, 10);
    settings.writeInt(setting::ButtonSize, 22);
    create();
    EXPECT_TRUE(checked(cmd::HideButtons));
    EXPECT_TRUE(checked(cmd::ReadDefaultAtStartup));
    EXPECT_FALSE(checked(cmd::SaveDefaultAtExit));
    EXPECT_TRUE(checked(cmd::AddRad));
    EXPECT_FALSE(checked(cmd::AddDeg));
    EXPECT_TRUE(checked(cmd::FormatRational));
    EXPECT_FALSE(checked(cmd::FormatAutomatic));
    EXPECT_TRUE(checked(cmd::PositionBottomRight));
    EXPECT_FALSE(checked(cmd::PositionLastClosing));
    // 22 is not the size of a menu item, so the mark goes to the next larger one. The setting
    // itself is not rounded, as the last check here shows.
    EXPECT_TRUE(checked(cmd::SizeBig)) << "a stored 22 shows the next size up";
    EXPECT_FALSE(checked(cmd::SizeRegular));
    EXPECT_EQ(settings.readInt(setting::ButtonSize), 22) << "until another size is chosen";

    // Open panels show through their pop-ups.
    HMENU buttons = mainWindow->buttonsMenu();
    setChecked(mainWindow->commandMenu(), findByPath(buttons, "Functions.Statistics.Distribution", true), true, false);
    // Marks the pop-ups that hold a checked item. It has to run after the item is checked, since
    // it works from the marks below.
    markParents(buttons, false);
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE;
    // Read by position, as a pop-up has no command id to look up. Functions is at 4 and Constants,
    // the first category, at 2.
    GetMenuItemInfoA(buttons, 4, TRUE, &info);
    EXPECT_TRUE(info.fState & MFS_CHECKED) << "Functions";
    GetMenuItemInfoA(buttons, 2, TRUE, &info);
    EXPECT_FALSE(info.fState & MFS_CHECKED) << "Constants";
}

TEST_F(CommandMenuTest, SettingsCommands) {
    create();
    command(cmd::FormatCurrency);
    EXPECT_EQ(settings.readInt(setting::SelectedFormat), 3);
    EXPECT_TRUE(checked(cmd::FormatCurrency));
    EXPECT_FALSE(checked(cmd::FormatAutomatic));

    command(cmd::SaveDefaultAtExit);
    EXPECT_FALSE(settings.readFlag(setting::SaveDefaultAtExit));
    EXPECT_FALSE(checked(cmd::SaveDefaultAtExit));
    command(cmd::ToggleStartup);
    EXPECT_TRUE(settings.readFlag(setting::ToggleStartup));
    EXPECT_TRUE(checked(cmd::ToggleStartup));
    // The mode can also be asked for by message, and the answer must follow the setting at once.
    EXPECT_EQ(SendMessageA(mainWindow->window(), MSG_QUERY_TOGGLE_MODE, 0, 0), 1);

    command(cmd::AlwaysVisible);
    EXPECT_TRUE(settings.readFlag(setting::AlwaysVisible));
    EXPECT_TRUE(checked(cmd::AlwaysVisible));
    command(cmd::AlwaysVisible);
    EXPECT_FALSE(settings.readFlag(setting::AlwaysVisible));
    EXPECT_FALSE(checked(cmd::AlwaysVisible));

    command(cmd::CommaDecimalMark);
    EXPECT_TRUE(settings.readFlag(setting::CommaDecimalMark));
    EXPECT_TRUE(checked(cmd::CommaDecimalMark));
    // The scanner's own mark must change with the setting, or input would still be read with the
    // old one.
    EXPECT_EQ(markChar(DecimalMark), ',');

    command(cmd::SizeBigger);
    EXPECT_EQ(settings.readInt(setting::ButtonSize), 30);
    EXPECT_TRUE(checked(cmd::SizeBigger));
    EXPECT_FALSE(checked(cmd::SizeRegular));

    const std::uint32_t preset = settings.formatTable()[2].word;
    // Flips the lowest bit so that the entry differs from its preset whatever the preset is; the
    // reset must bring back the saved value.
    settings.formatTable()[2].word ^= 1;
    command(cmd::ResetFormats);
    EXPECT_EQ(settings.formatTable()[2].word, preset);
}

// The command from the menu and F9 in the work area recalculate the sheet.
TEST_F(CommandMenuTest, RecalculateAllFromTheMenuAndFromF9) {
    create();
    HWND edit = mainWindow->workArea()->window;
    // The wrong result 4 is deliberate: it can turn into 5 only by being recalculated. The second
    // line has no result and must not get one.
    SetWindowTextA(edit, "2+3 = 4\r1+1");
    command(cmd::RecalculateAll);
    EXPECT_EQ(workAreaText(edit), "2+3 = 5\n1+1");
    SetWindowTextA(edit, "6*7 = 0");
    // Sent to the edit control itself, since F9 is handled there and not through the menu.
    SendMessageA(edit, WM_KEYDOWN, VK_F9, 1);
    EXPECT_EQ(workAreaText(edit), "6*7 = 42");
}

// Wine keeps a window below the topmost band once it owns topmost pop-ups
// (the buttons' tooltips), so the command is seen taking the style away
// from a window made topmost by its flag.
TEST_F(CommandMenuTest, AlwaysVisibleTakesTheTopmostStyle) {
    // Set before create, so the style comes from start-up and the command only has to take it
    // away.
    settings.writeFlag(setting::AlwaysVisible, true);
    HWND window = create();
    EXPECT_TRUE(styleHas(window, WS_EX_TOPMOST));
    EXPECT_TRUE(checked(cmd::AlwaysVisible));
    command(cmd::AlwaysVisible);
    EXPECT_FALSE(styleHas(window, WS_EX_TOPMOST));
    EXPECT_FALSE(checked(cmd::AlwaysVisible));
}

TEST_F(CommandMenuTest, TrigUnitItemsAreARadioGroupThatCanBeEmptied) {
    create();
    command(cmd::AddDeg);
    EXPECT_TRUE(checked(cmd::AddDeg));
    EXPECT_TRUE(settings.readFlag(setting::AddDeg));
    command(cmd::AddGrad);
    EXPECT_FALSE(checked(cmd::AddDeg));
    EXPECT_TRUE(checked(cmd::AddGrad));
    EXPECT_FALSE(settings.readFlag(setting::AddDeg));
    EXPECT_TRUE(settings.readFlag(setting::AddGrad));
    // Choosing the item that is already checked clears it, so the group can end with no unit at
    // all.
    command(cmd::AddGrad);
    for (CommandId id : {cmd::AddDeg, cmd::AddGrad, cmd::AddRad}) EXPECT_FALSE(checked(id)) << id;
    for (int flag : {setting::AddDeg, setting::AddGrad, setting::AddRad}) EXPECT_FALSE(settings.readFlag(flag));
}

TEST_F(CommandMenuTest, DefaultPositions) {
    const std::int32_t stored[4] = {30, 40, 430, 340};
    // Stored as left, top, right and bottom, the place where the program is taken to have ended
    // last. It must be written before create reads it.
    settings.writeBinary(setting::WindowRect, stored, sizeof stored);
    HWND window = create();
    MoveWindow(window, 100, 120, 400, 300, FALSE);

    command(cmd::PositionMiddleCenter);
    EXPECT_EQ(positionCode(settings), 15);
    EXPECT_TRUE(checked(cmd::PositionMiddleCenter));
    const RECT area = workArea();
    RECT outer = outerRect(window);
    // Centred by its outer size: in a work area from 0 to 1024 a window 400 wide starts at (0 +
    // 1024 - 400) / 2 = 312.
    EXPECT_EQ(outer.left, (area.left + area.right - 400) / 2);
    EXPECT_EQ(outer.top, (area.top + area.bottom - 300) / 2);

    command(cmd::PositionBottomLeft);
    outer = outerRect(window);
    EXPECT_EQ(outer.left, area.left);
    EXPECT_EQ(outer.bottom, area.bottom);

    MoveWindow(window, 200, 220, 400, 300, FALSE);
    // Code 0 stands for the last closing position. The window is moved again afterwards, so a
    // return to where it was when the command was chosen would show as 200 and not as 30.
    command(cmd::PositionLastClosing);
    EXPECT_EQ(positionCode(settings), 0);
    MoveWindow(window, 210, 230, 400, 300, FALSE);
    command(cmd::ReturnToPosition);
    outer = outerRect(window);
    EXPECT_EQ(outer.left, 30) << "where the program last ended, not where it was moved";
    EXPECT_EQ(outer.top, 40);
    EXPECT_EQ(outer.right, 430);
}

TEST_F(CommandMenuTest, ExitAndTerminate) {
    HWND window = create();
    // As if the tray icon had been added.
    settings.writeFlag(setting::TrayIcon, true);
    command(cmd::Exit);
    EXPECT_TRUE(IsWindow(window)) << "in tray mode Exit only hides";
    EXPECT_FALSE(IsWindowVisible(window));
    // Terminate ends the program even while the tray flag is on, where Exit has just hidden the
    // window.
    command(cmd::Terminate);
    EXPECT_FALSE(IsWindow(window));

    settings.writeFlag(setting::TrayIcon, false);
    // The same MainWindow object can create a new window once the first is destroyed. With the
    // flag off, Exit now ends it.
    window = create();
    command(cmd::Exit);
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace kalko
