/*
 * Checks the decisions behind the shortcut and tray icon commands as plain functions, with no
 * shortcut made and no icon shown. The shortcut tests go from command number to folder and flag,
 * then to the working directory, then to whether a shortcut is wanted and what its flag becomes.
 * The tray test maps icon number, mouse message and window state to an action.
 */
#include "app/access/access_methods.h"

#include <gtest/gtest.h>

#include "app/settings/settings_store.h"

namespace kalko {
namespace {

TEST(ShortcutCommands, EachCommandHasItsFolderAndFlag) {
    struct Case {
        int command, folder, flag;
    };
    const Case cases[] = {
        {1377, 0x10, setting::DesktopIcon},
        {1380, 0x0B, setting::StartMenuIcon},
        {1393, 0x07, setting::StartupIcon},
        {1378, 0x1A, setting::QuickLaunchIcon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const ShortcutCommand* entry = findShortcutCommand(c.command);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->folder, c.folder);
        EXPECT_EQ(entry->flag, c.flag);
    }
    // 1379 and 1394 stand beside the shortcut items in the menu but make no shortcut, so the
    // lookup must match exact numbers and not a range.
    for (int other : {0, 1379, 1394, 3841}) EXPECT_EQ(findShortcutCommand(other), nullptr);
}

TEST(ShortcutCommands, TheWorkingDirectoryKeepsTheLastBackslash) {
    // The backslash matters at the root of a drive: "C:" alone would mean the current directory of
    // that drive. A bare file name has no directory part and gives an empty string.
    EXPECT_EQ(workingDirectoryOf("C:\\Tools\\Kalko\\Kalko2.exe"), "C:\\Tools\\Kalko\\");
    EXPECT_EQ(workingDirectoryOf("C:\\Kalko2.exe"), "C:\\");
    EXPECT_EQ(workingDirectoryOf("Kalko2.exe"), "");
}

TEST(ShortcutCommands, TheFlagFollowsTheOutcome) {
    // The menu toggles; a hot key change always makes.
    EXPECT_TRUE(shortcutWanted(ShortcutMode::Menu, false));
    EXPECT_FALSE(shortcutWanted(ShortcutMode::Menu, true));
    EXPECT_TRUE(shortcutWanted(ShortcutMode::HotKeyChange, true));
    EXPECT_TRUE(shortcutWanted(ShortcutMode::HotKeyChange, false));

    // The first argument is whether a shortcut was wanted, the second whether the operation
    // succeeded.
    EXPECT_EQ(shortcutFlagAfter(true, true), true);
    EXPECT_EQ(shortcutFlagAfter(false, true), false);
    EXPECT_EQ(shortcutFlagAfter(false, false), false) << "a failed removal clears the flag all the same";
    EXPECT_EQ(shortcutFlagAfter(true, false), std::nullopt) << "a failed creation changes nothing";
}

TEST(TrayIcon, MouseMessagesOfTheIcon) {
    struct Case {
        unsigned icon, message;
        bool showing;
        TrayAction action;
    };
    // Windows sends a button-down before the double click, so a double click on a showing window
    // first hides it and then shows it again. That is why 0x0203 ignores the state while 0x0201
    // toggles.
    const Case cases[] = {
        {401, 0x0201, true,  TrayAction::Hide},       // left button: toggles
        {401, 0x0201, false, TrayAction::Show},
        {401, 0x0203, true,  TrayAction::Show},       // double click: shows
        {401, 0x0203, false, TrayAction::Show},
        {401, 0x0204, true,  TrayAction::PopUpMenu},  // right button: the tray menu
        {401, 0x0204, false, TrayAction::PopUpMenu},
        {401, 0x0202, false, TrayAction::None},       // left button up
        {401, 0x0200, false, TrayAction::None},       // mouse move
        {402, 0x0201, false, TrayAction::None},       // not our icon
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.icon << " " << c.message << " " << c.showing);
        EXPECT_EQ(trayAction(c.icon, c.message, c.showing), c.action);
    }
}

}  // namespace
}  // namespace kalko
