/*
 * Runs a real main window and checks that its open panels, the check marks in its menu, its layout
 * and the stored panel list agree. A test usually writes its settings first and then calls
 * create(), which opens the panels of the stored list. Panels are afterwards toggled by menu
 * commands or by togglePanel, and the window is asked again for its panels and menu. The last test
 * clicks buttons to follow the whole way from a mouse message to the text of the work area.
 */
#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/commands/command_ids.h"
#include "app/commands/command_menu_win32.h"
#include "app/commands/panel_commands_win32.h"
#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"
#include "ui/button_win32.h"
#include "ui/metrics.h"
#include "win32/work_area_text.h"

namespace kalko {
namespace {

RECT rectIn(HWND window, HWND parent) {
    RECT rect;
    GetWindowRect(window, &rect);
    // A null source window means screen coordinates, and the two points are the corners of the
    // rectangle. The result is relative to the client area of `parent`, so a left of 0 is its
    // inner edge.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Whether the pop-up item of the menu with that caption is checked.
bool popUpChecked(HMENU menu, const char* caption) {
    // Pop-ups are looked up by position and caption. For a null menu the count is -1, so the loop
    // is skipped and the failure below is reported; a missing outer pop-up therefore shows up here
    // too.
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        char text[128] = {};
        GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
        // For a pop-up the state also carries the number of its items in the high byte; the check
        // mark is in the low byte, so testing the one bit still works.
        if (std::string(text) == caption) return GetMenuState(menu, position, MF_BYPOSITION) & MF_CHECKED;
    }
    ADD_FAILURE() << "no item " << caption;
    return false;
}

HMENU popUp(HMENU menu, const char* caption) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        char text[128] = {};
        GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
        if (std::string(text) == caption) return GetSubMenu(menu, position);
    }
    return nullptr;
}

class PanelToggle : public ::testing::Test {
protected:
    SettingsStore settings;
    // Only the object is made here. Its window waits for create(), which gives each test time to
    // write the settings it starts from. `settings` is declared first because the main window is
    // constructed with it.
    std::unique_ptr<MainWindow> mainWindow = std::make_unique<MainWindow>(settings);

    static void SetUpTestSuite() { ASSERT_TRUE(MainWindow::registerClass(GetModuleHandleA(nullptr))); }
    // Windows refuses to unregister a class that still has windows, so this relies on every
    // TearDown having destroyed its own.
    static void TearDownTestSuite() { UnregisterClassA(mainWindowClass, GetModuleHandleA(nullptr)); }

    void SetUp() override {
        setSpacingUnit(2);
        setButtonSize(20);
        settings.writeFlag(setting::ReadDefaultAtStartup, false);
        settings.writeFlag(setting::SaveDefaultAtExit, false);
    }
    void TearDown() override {
        // A test may have destroyed the window already, or never made one. The loop below removes
        // only WM_QUIT and leaves other messages in the queue.
        if (mainWindow->window()) DestroyWindow(mainWindow->window());
        MSG message;
        while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    HWND create() {
        HWND window = mainWindow->create(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
        EXPECT_NE(window, nullptr);
        return window;
    }
    HMENU buttons() const { return mainWindow->buttonsMenu(); }
    // The tests pass true for the boards under Units and Functions, and false for those under
    // Keypads.
    CommandId itemOf(const char* path, bool firstOfPopup) const { return findByPath(buttons(), path, firstOfPopup); }
    bool checked(const char* path, bool firstOfPopup = false) const {
        return isChecked(buttons(), itemOf(path, firstOfPopup));
    }
    int workAreaLeft() const { return rectIn(mainWindow->workArea()->window, mainWindow->window()).left; }
    std::string text() const { return workAreaText(mainWindow->workArea()->window); }
};

TEST_F(PanelToggle, TheStoredListOpensThePanelsInItsOrder) {
    settings.writeString(setting::ButtonPanels, "Keypads.Basic\nKeypads.Editing");
    HWND window = create();
    const auto& panels = mainWindow->openPanels();
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0]->text(), "Keypads.Basic");
    EXPECT_EQ(panels[1]->text(), "Keypads.Editing");
    const RECT basic = rectIn(panels[0]->window(), window);
    const RECT editing = rectIn(panels[1]->window(), window);
    EXPECT_EQ(basic.left, 0);
    EXPECT_EQ(editing.left, 0);
    // The bottom of a rectangle is exclusive, so equality means that the panels touch without a
    // gap or an overlap.
    EXPECT_EQ(editing.top, basic.bottom);
    EXPECT_EQ(workAreaLeft(), basic.right);
    EXPECT_TRUE(IsWindowVisible(panels[0]->window()));

    EXPECT_TRUE(checked("Keypads.Basic"));
    EXPECT_TRUE(checked("Keypads.Editing"));
    EXPECT_FALSE(checked("Keypads.Octal"));
    EXPECT_TRUE(popUpChecked(buttons(), "Keypads"));
    EXPECT_FALSE(popUpChecked(buttons(), "Units"));
    EXPECT_EQ(panelListText(*mainWindow), "Keypads.Basic\nKeypads.Editing");

    // Closing takes the panels away as well, yet the stored list must still name both of them
    // afterwards.
    DestroyWindow(window);
    EXPECT_EQ(settings.readString(setting::ButtonPanels), "Keypads.Basic\nKeypads.Editing");
}

TEST_F(PanelToggle, AMenuMadeAnewShowsTheOpenPanels) {
    settings.writeString(setting::ButtonPanels, "Keypads.Octal\nUnits.V.Volume, US");
    create();
    // The new menu starts without the marks of the old one, so they must be set again from the
    // open panels. "Units.V.Volume" is the beginning of the open panel's path and must not be
    // marked for it.
    mainWindow->rebuildCommandMenu();
    EXPECT_TRUE(checked("Keypads.Octal"));
    EXPECT_TRUE(checked("Units.V.Volume, US", true));
    EXPECT_FALSE(checked("Units.V.Volume", true));
    EXPECT_TRUE(popUpChecked(buttons(), "Units"));
    EXPECT_TRUE(popUpChecked(popUp(buttons(), "Units"), "V"));
    EXPECT_FALSE(popUpChecked(buttons(), "Functions"));
}

TEST_F(PanelToggle, NamesWithoutACategoryAreSkippedAndANameTwiceClosesAgain) {
    // Each name in the list acts as a toggle: Keypads.Basic opens and its second mention closes
    // it. "Nowhere", the empty line and the bare "Keypads" open nothing, so Keypads.Octal alone
    // remains.
    settings.writeString(setting::ButtonPanels, "Nowhere\n\nKeypads.Octal\nKeypads.Basic\nKeypads.Basic\nKeypads");
    create();
    ASSERT_EQ(mainWindow->openPanels().size(), 1u);
    EXPECT_EQ(panelListText(*mainWindow), "Keypads.Octal");
    EXPECT_FALSE(checked("Keypads.Basic"));
}

TEST_F(PanelToggle, TheMenuItemOfABoardTogglesIt) {
    HWND window = create();
    EXPECT_EQ(workAreaLeft(), 0);
    const CommandId show = itemOf("Units.L.Length", true);
    // Stops the test before a command 0 could be sent. The same id is used for opening and
    // closing, and the marks must follow on every level from Units down to Length.
    ASSERT_NE(show, 0);
    SendMessageA(window, WM_COMMAND, show, 0);
    ASSERT_EQ(mainWindow->openPanels().size(), 1u);
    EXPECT_EQ(mainWindow->openPanels()[0]->text(), "Units.L.Length");
    EXPECT_TRUE(isChecked(buttons(), show));
    HMENU units = popUp(buttons(), "Units");
    EXPECT_TRUE(popUpChecked(buttons(), "Units"));
    EXPECT_TRUE(popUpChecked(units, "L"));
    EXPECT_TRUE(popUpChecked(popUp(units, "L"), "Length"));
    EXPECT_GT(workAreaLeft(), 0);

    SendMessageA(window, WM_COMMAND, show, 0);
    EXPECT_TRUE(mainWindow->openPanels().empty());
    EXPECT_FALSE(isChecked(buttons(), show));
    EXPECT_FALSE(popUpChecked(buttons(), "Units"));
    EXPECT_EQ(workAreaLeft(), 0) << "without panels the work area starts at the left edge";
}

TEST_F(PanelToggle, HiddenButtonsLeaveTheWorkAreaAtTheLeftEdge) {
    settings.writeString(setting::ButtonPanels, "Keypads.Basic");
    settings.writeFlag(setting::HideButtons, true);
    create();
    // A hidden panel still counts as open; it is merely invisible and takes no width from the work
    // area.
    ASSERT_EQ(mainWindow->openPanels().size(), 1u);
    EXPECT_FALSE(IsWindowVisible(mainWindow->openPanels()[0]->window()));
    EXPECT_EQ(workAreaLeft(), 0);
}

TEST_F(PanelToggle, ClosingAPanelKeepsTheWindowWithinTheDesktop) {
    settings.writeString(setting::ButtonPanels, "Keypads.Basic");
    HWND window = create();
    RECT area;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    // Asks for a window 200 pixels taller than the desktop without its task bar. If that area runs
    // from 0 to 1040, the height asked for is 1240, and after the panel closes the window must
    // fill exactly 0 to 1040. Its left edge may not move.
    MoveWindow(window, 10, 20, 400, (area.bottom - area.top) + 200, FALSE);
    togglePanel(*mainWindow, "Keypads.Basic", 0, nullptr);
    RECT outer;
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.bottom - outer.top, area.bottom - area.top);
    EXPECT_GE(outer.top, area.top);
    EXPECT_LE(outer.bottom, area.bottom);
    EXPECT_EQ(outer.left, 10);
}

TEST_F(PanelToggle, OpeningPanelsKeepsTheWindowWithinTheDesktop) {
    HWND window = create();
    RECT area;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    // The window starts with its bottom edge on that of the desktop, so it has no room to grow
    // downwards. When a panel needs more height the window must move up, which is checked after
    // each board.
    MoveWindow(window, 10, area.bottom - 300, 400, 300, FALSE);
    for (const char* board : {"Units.L.Length", "Units.M.Mass", "Units.V.Volume", "Units.P.Pressure"}) {
        SCOPED_TRACE(board);
        togglePanel(*mainWindow, board, 0, nullptr);
        RECT outer;
        GetWindowRect(window, &outer);
        EXPECT_GE(outer.top, area.top);
        EXPECT_LE(outer.bottom, area.bottom);
        EXPECT_EQ(outer.left, 10);
    }
}

TEST_F(PanelToggle, TheStoredListStopsAtThePanelThatNoLongerFits) {
    RECT area;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    std::string list = "Keypads.Basic";
    for (const char* board : {"Units.L.Length", "Units.M.Mass", "Units.A.Area", "Units.P.Pressure", "Units.E.Energy (Work)",
                              "Units.A.Angle", "Units.T.Time", "Units.S.Speed"})
        list += std::string("\n") + board;
    settings.writeString(setting::ButtonPanels, list);
    HWND window = create();
    const auto& panels = mainWindow->openPanels();
    // Needed twice: back() below requires a panel, and an empty list would pass as the beginning
    // of any text.
    ASSERT_FALSE(panels.empty());
    ASSERT_LT(panels.size(), 9u) << "all fit: the test needs a smaller screen";
    // rfind from position 0 can match only at the start, so this asks whether the open panels are
    // the first names of the list, in order and with none left out.
    EXPECT_EQ(list.rfind(panelListText(*mainWindow), 0), 0u) << "the list's first panels";
    RECT outer, last;
    GetWindowRect(window, &outer);
    GetWindowRect(panels.back()->window(), &last);
    EXPECT_LE(outer.bottom, area.bottom);
    EXPECT_LE(last.bottom, outer.bottom) << "the last panel is seen whole";
}

TEST_F(PanelToggle, TheCommaDecimalMarkRebuildsThePanelsInTheirOrder) {
    settings.writeString(setting::ButtonPanels, "Keypads.Basic\nFunctions.Statistics.Distribution");
    HWND window = create();
    SendMessageA(window, WM_COMMAND, cmd::CommaDecimalMark, 0);
    EXPECT_EQ(panelListText(*mainWindow), "Keypads.Basic\nFunctions.Statistics.Distribution");
    EXPECT_TRUE(checked("Keypads.Basic"));
    EXPECT_TRUE(checked("Functions.Statistics.Distribution", true));
    // The panels have been built anew, so openPanels() is asked again after each command and no
    // earlier pointer is kept. The comma and the point swap roles, and the second command swaps
    // them back.
    EXPECT_NE(mainWindow->openPanels()[0]->find(",: Decimal mark", false, false), nullptr);
    EXPECT_NE(mainWindow->openPanels()[0]->find(".: Group mark", false, false), nullptr);
    SendMessageA(window, WM_COMMAND, cmd::CommaDecimalMark, 0);
    EXPECT_NE(mainWindow->openPanels()[0]->find(".: Decimal mark", false, false), nullptr);
}

TEST_F(PanelToggle, ClicksInTheMainWindowReachTheWorkArea) {
    settings.writeString(setting::ButtonPanels, "Keypads.Basic\nFunctions.General Mathematics.Exponentials");
    create();
    ASSERT_EQ(mainWindow->openPanels().size(), 2u);
    // A failed assertion leaves only this lambda, and the test goes on with the next click.
    auto click = [&](std::size_t panel, const char* text) {
        auto* button = static_cast<Button*>(mainWindow->openPanels()[panel]->find(text, true, false));
        ASSERT_NE(button, nullptr) << text;
        SendMessageA(button->window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        SendMessageA(button->window(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    };
    click(0, "2");
    click(0, "+: ");
    click(1, "sqrt:");
    // The sqrt button left the caret between its brackets, so the 9 lands inside them: "2+ sqrt()"
    // becomes "2+ sqrt(9)", and Enter works out 2 + 3 = 5.
    click(0, "9");
    EXPECT_EQ(text(), "2+ sqrt(9)");
    click(0, ": Enter");
    EXPECT_EQ(text(), "2+ sqrt(9) = 5\n\n5");
}

}  // namespace
}  // namespace kalko
