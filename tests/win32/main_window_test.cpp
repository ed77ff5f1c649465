/*
 * Drives a real main window with messages, clicks and commands, and reads the outcome back from
 * the system: rectangles, focus, menus, pixels and files. The fixture gives each test its own
 * settings and a default file in the temporary folder, both set before the window is created
 * because the window reads them then. Nearly all input is sent and not posted, so its effect can
 * be checked on the next line. Panels are remade by some commands, so buttons are looked up again
 * after those.
 */
#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/commands/command_ids.h"
#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"
#include "app/window/start_up_win32.h"
#include "ui/toolkit_win32.h"
#include "win32/main_window_fixture.h"

namespace kalko {
namespace {

// The style bits that all the cases below share; visible, maximised and minimised come on top of
// them.
constexpr DWORD base = 0x800F0000;

// Works on the style functions alone, without a window. The table also fixes which wins: closed
// maximised goes before a minimised show command, and with the tray icon the window starts without
// WS_VISIBLE.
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
        // Fresh settings for each case, so that a flag from one row does not reach the next.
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
class MainWindowTest : public MainWindowFixture {
protected:
    // May be called again on the same object once the window has closed; the test of the default
    // file makes three windows in a row this way.
    HWND create(int show = SW_SHOWNORMAL) { return mainWindow.create(GetModuleHandleA(nullptr), show); }

    // The default work area file is the test's own.
    std::string defaultFile;
    void SetUp() override {
        char folder[MAX_PATH];
        GetTempPathA(MAX_PATH, folder);
        defaultFile = std::string(folder) + "kalko-main-window-test.rtf";
        // A file left by an interrupted run would otherwise be read into the work area at the
        // start.
        DeleteFileA(defaultFile.c_str());
        settings.writeString(setting::DefaultFile, defaultFile);
    }

    void TearDown() override {
        // Some tests close the window themselves, hence the check. The window goes before the
        // file, so that anything saved while it ends is removed as well.
        if (mainWindow.window()) DestroyWindow(mainWindow.window());
        DeleteFileA(defaultFile.c_str());
        // The window's end posts the quit message; it is not for these tests.
        MSG message;
        while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }
};

// Gives the outer rectangle of a window in the client coordinates of the parent. The 2 converts
// both corners, as a RECT is laid out as two points.
RECT rectIn(HWND window, HWND parent) {
    RECT rect;
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A click on a toolkit button as the mouse makes it.
void click(const Component* button) {
    // A failed assertion leaves only this helper; the calling test goes on after the click that
    // was not made.
    ASSERT_NE(button, nullptr);
    SendMessageA(button->window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(button->window(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
}

TEST_F(MainWindowTest, OpensAtTheStoredRectangleWithTheTitlePanelsAboveTheWorkArea) {
    HWND window = create();
    ASSERT_NE(window, nullptr);
    RECT outer;
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, 0);
    EXPECT_EQ(outer.top, 0);
    // The test writes no rectangle of its own, so 400 by 300 at the corner is what the settings
    // give by default.
    EXPECT_EQ(outer.right, 400);
    EXPECT_EQ(outer.bottom, 300);
    EXPECT_TRUE(IsWindowVisible(window));

    ASSERT_NE(mainWindow.menuPanel(), nullptr);
    ASSERT_NE(mainWindow.controlPanel(), nullptr);
    EXPECT_EQ(mainWindow.menuPanel()->id(), ID_MENU_PANEL);
    EXPECT_EQ(mainWindow.controlPanel()->id(), ID_CONTROL_PANEL);
    for (const char* text : {"O: Main menu", "B: Button Panels", "?: Help"})
        EXPECT_NE(mainWindow.menuPanel()->find(text, false, false), nullptr) << text;
    for (const char* text : {"N: Minimize the window", "M: Maximize the window", "C: Close the window"})
        EXPECT_NE(mainWindow.controlPanel()->find(text, false, false), nullptr) << text;

    RECT client;
    GetClientRect(window, &client);
    const RECT menu = rectIn(mainWindow.menuPanel()->window(), window);
    const RECT control = rectIn(mainWindow.controlPanel()->window(), window);
    EXPECT_EQ(menu.left, 0);
    EXPECT_EQ(menu.top, 0);
    EXPECT_EQ(control.right, client.right);
    EXPECT_EQ(control.top, 0);
    // With buttons of 20 this is 20 + 4 + 4 = 28.
    EXPECT_EQ(menu.bottom - menu.top, buttonSize() + 2 * 2 + 4) << "a row of buttons, margins and the sunken edge";

    ASSERT_NE(mainWindow.workArea(), nullptr);
    HWND edit = mainWindow.workArea()->window;
    EXPECT_EQ(GetParent(edit), window);
    RECT area = rectIn(edit, window);
    EXPECT_EQ(area.left, 0);
    EXPECT_EQ(area.top, menu.bottom);
    EXPECT_EQ(area.right, client.right);
    EXPECT_EQ(area.bottom, client.bottom);

    // The strip between the panels drags the window; the panels and the work area do not.
    POINT strip = {(menu.right + control.left) / 2, menu.bottom / 2};
    // The point lies halfway between the two panels and at half their height; the hit test expects
    // it in screen coordinates.
    ClientToScreen(window, &strip);
    EXPECT_EQ(SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(strip.x, strip.y)), HTCAPTION);

    // At (20, 30) with a height of 350 the bottom is at 380. Moving a window that is neither
    // maximised nor minimised must update the normal rectangle and lay out the children again.
    SetWindowPos(window, nullptr, 20, 30, 500, 350, SWP_NOZORDER);
    EXPECT_EQ(mainWindow.normalRect().left, 20);
    EXPECT_EQ(mainWindow.normalRect().bottom, 380);
    GetClientRect(window, &client);
    area = rectIn(edit, window);
    EXPECT_EQ(area.right, client.right);
    EXPECT_EQ(rectIn(mainWindow.controlPanel()->window(), window).right, client.right);
}

TEST_F(MainWindowTest, TheControlButtonsMaximiseRestoreMinimiseAndClose) {
    HWND window = create();
    ASSERT_NE(window, nullptr);
    click(mainWindow.controlPanel()->find("M", true, false));
    EXPECT_TRUE(IsZoomed(window));
    // The maximise button is replaced and not just disabled, so the old caption must no longer be
    // found.
    EXPECT_EQ(mainWindow.controlPanel()->find("M: Maximize", true, false), nullptr);
    const Component* restore = mainWindow.controlPanel()->find("R: Restore the window", false, false);
    ASSERT_NE(restore, nullptr);
    EXPECT_EQ(static_cast<const Button*>(restore)->glyph(), &Shape::restoreGlyph);
    RECT area, outer;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    GetWindowRect(window, &outer);
    // The frame hangs over the work area of the screen on each side, all but one pixel of it. With
    // a frame of 4, a work area from 0 to 1024 gives a window from -3 to 1027.
    EXPECT_EQ(outer.left, area.left - (GetSystemMetrics(SM_CXFRAME) - 1));
    EXPECT_EQ(outer.right, area.right + (GetSystemMetrics(SM_CXFRAME) - 1));
    EXPECT_EQ(mainWindow.normalRect().right, 400) << "the normal rectangle stays";

    // The button found above is still the current one here; after this click the maximise button
    // has to be looked up afresh.
    click(restore);
    EXPECT_FALSE(IsZoomed(window));
    const Component* maximise = mainWindow.controlPanel()->find("M: Maximize the window", false, false);
    ASSERT_NE(maximise, nullptr);
    EXPECT_EQ(static_cast<const Button*>(maximise)->glyph(), &Shape::maximiseGlyph);
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.right, 400);

    click(mainWindow.controlPanel()->find("N", true, false));
    EXPECT_TRUE(IsIconic(window));
    // Brought back from minimised, so that Close is tried on an open window.
    ShowWindow(window, SW_RESTORE);

    click(mainWindow.controlPanel()->find("C", true, false));
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(MainWindowTest, NoSmallerThanItsPanels) {
    HWND window = create();
    ASSERT_NE(window, nullptr);
    const std::optional<MinimumSize> minimum = mainWindow.minimumSize();
    ASSERT_TRUE(minimum.has_value());
    MINMAXINFO info = {};
    // The structure starts zeroed and the message is sent by hand, so the limits compared are
    // those that the window filled in.
    SendMessageA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, minimum->outer.width);
    EXPECT_EQ(info.ptMinTrackSize.y, minimum->outer.height);

    // Asked for 60 by 40, the window must still come out at least as large as its minimum: the
    // limit holds for a size set by the program as well as for dragging.
    SetWindowPos(window, nullptr, 0, 0, 60, 40, SWP_NOMOVE | SWP_NOZORDER);
    RECT outer;
    GetWindowRect(window, &outer);
    EXPECT_GE(outer.right - outer.left, minimum->outer.width);
    EXPECT_GE(outer.bottom - outer.top, minimum->outer.height);
}

TEST_F(MainWindowTest, AButtonPanelStandsLeftOfTheWorkAreaUnlessButtonsAreHidden) {
    HWND window = create();
    ASSERT_NE(window, nullptr);
    // A panel as the button panels are made, opened by hand.
    auto panel = std::make_unique<Panel>(0, "Keypads.Basic", 0xFB0100, window);
    // `add` hands back a plain pointer for adding the keys, while the outer panel takes over the
    // ownership of the row.
    auto* row = panel->add(std::make_unique<Panel>(0, nullptr, 0x48000, panel->window()));
    row->add(std::make_unique<Button>(0, "7", 0, row->window()));
    row->add(std::make_unique<Button>(0, "8", 0, row->window()));
    panel->naturalSize();
    // Taken before the move below, which leaves `panel` empty.
    HWND panelWindow = panel->window();
    mainWindow.openPanels().push_back(std::move(panel));
    // Putting a panel into the list does not place it; the layout has to be asked for.
    mainWindow.layoutMainWindow();

    const RECT shown = rectIn(panelWindow, window);
    const RECT menu = rectIn(mainWindow.menuPanel()->window(), window);
    EXPECT_EQ(shown.left, 0);
    EXPECT_EQ(shown.top, menu.bottom);
    EXPECT_EQ(rectIn(mainWindow.workArea()->window, window).left, shown.right);

    // The same command hides and shows. The work area takes the full width in between, and then
    // returns to the same edge, which is why `shown` can still serve for the last comparison.
    SendMessageA(window, WM_COMMAND, cmd::HideButtons, 0);
    EXPECT_FALSE(IsWindowVisible(panelWindow));
    EXPECT_EQ(rectIn(mainWindow.workArea()->window, window).left, 0);
    SendMessageA(window, WM_COMMAND, cmd::HideButtons, 0);
    EXPECT_TRUE(IsWindowVisible(panelWindow));
    EXPECT_EQ(rectIn(mainWindow.workArea()->window, window).left, shown.right);
}

TEST_F(MainWindowTest, TheButtonSizeCommandRemakesTheTitlePanels) {
    HWND window = create();
    ASSERT_NE(window, nullptr);
    SendMessageA(window, WM_COMMAND, cmd::SizeBiggest, 0);
    EXPECT_EQ(buttonSize(), 40);
    // Looked up only after the command, which replaces the buttons of the title panels.
    const Component* menuButton = mainWindow.menuPanel()->find("O", true, false);
    ASSERT_NE(menuButton, nullptr);
    RECT button;
    GetWindowRect(menuButton->window(), &button);
    EXPECT_EQ(button.bottom - button.top, 40) << "keys become that tall";
    EXPECT_EQ(rectIn(mainWindow.workArea()->window, window).top,
              rectIn(mainWindow.menuPanel()->window(), window).bottom);
    SendMessageA(window, WM_COMMAND, cmd::SizeRegular, 0);
    // `menuButton` belonged to the panels before this second change of size, so the button is
    // found anew.
    GetWindowRect(mainWindow.menuPanel()->find("O", true, false)->window(), &button);
    EXPECT_EQ(button.bottom - button.top, 20);
}

// The menus that a click or a key popped up, read from their windows while
// they are open (the cursor can open a pop-up of the first at once), then
// closed.
std::vector<std::pair<HMENU, POINT>> popped;
// "#32768" is the system's window class for menus. Returning TRUE after a match collects an open
// submenu as well as the menu it belongs to.
BOOL CALLBACK readMenuWindow(HWND window, LPARAM) {
    char name[16];
    GetClassNameA(window, name, sizeof name);
    if (std::string(name) != "#32768" || !IsWindowVisible(window)) return TRUE;
    RECT rect;
    GetWindowRect(window, &rect);
    // The menu window is asked for the menu it shows, and its top left corner is kept in screen
    // coordinates.
    popped.push_back({reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0)), {rect.left, rect.top}});
    return TRUE;
}
// An open menu holds the thread in its own message loop, which still delivers timers, so the
// reading happens here. With no menu up yet it waits for the next tick; once one is read, the
// timer stops and EndMenu lets the waiting click return.
void CALLBACK readPoppedMenus(HWND, UINT, UINT_PTR timer, DWORD) {
    EnumWindows(readMenuWindow, 0);
    if (popped.empty()) return;
    KillTimer(nullptr, timer);
    EndMenu();
}
// Where the menu was shown, or (-1, -1) when it was not.
POINT poppedAt(HMENU menu) {
    // Matches by menu handle, so a submenu that opened along with the menu does not disturb the
    // result.
    for (const auto& [shown, at] : popped)
        if (shown == menu) return at;
    return {-1, -1};
}
void expectPoppedAt(HMENU menu, POINT at) {
    const POINT shown = poppedAt(menu);
    EXPECT_EQ(shown.x, at.x);
    EXPECT_EQ(shown.y, at.y);
}

TEST_F(MainWindowTest, TheMenuButtonsAndAltPopUpTheirMenus) {
    HWND window = create();
    ASSERT_NE(window, nullptr);
    // Moved away from the corner of the screen, to leave room for menus that open up and to the
    // left of the cursor.
    MoveWindow(window, 60, 70, 400, 300, TRUE);
    struct Case {
        const char* button;
        HMENU menu;
    };
    const Case cases[] = {
        {"O", mainWindow.commandMenu()},
        {"B", mainWindow.buttonsMenu()},
        {"?", mainWindow.helpMenu()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const Component* button = mainWindow.menuPanel()->find(c.button, true, false);
        ASSERT_NE(button, nullptr);
        RECT face;
        GetWindowRect(button->window(), &face);
        SetCursorPos(face.left + 5, face.top + 5);
        // Read back from the system, as the cursor may not stand exactly where it was put. With it
        // at (100, 120) the menu is expected at (92, 112).
        POINT cursor;
        GetCursorPos(&cursor);
        // Needed before each click: entries left from the last menu would make the timer end the
        // next one as soon as it fires, whether read or not.
        popped.clear();
        // Set before the click, because the click does not return while the menu is open.
        SetTimer(nullptr, 0, 30, readPoppedMenus);
        click(button);
        expectPoppedAt(c.menu, {cursor.x - 8, cursor.y - 8});
    }

    // Alt alone in the work area: at (S / 2, S / 2) of the menu panel.
    SetCursorPos(300, 300);
    // With the cursor at (300, 300), a menu opened there by mistake would not pass for one at the
    // panel. For buttons of 20 the expected corner is (10, 10) within the menu panel.
    popped.clear();
    SetTimer(nullptr, 0, 30, readPoppedMenus);
    SendMessageA(mainWindow.workArea()->window, WM_SYSKEYUP, VK_MENU, 0xC0000001);
    POINT corner = {buttonSize() / 2, buttonSize() / 2};
    ClientToScreen(mainWindow.menuPanel()->window(), &corner);
    expectPoppedAt(mainWindow.commandMenu(), corner);
}

TEST_F(MainWindowTest, TheCaptionStripShowsTheLogoEmbossedInTheCaptionColour) {
    HWND window = create();
    ASSERT_NE(window, nullptr);
    RECT client;
    GetClientRect(window, &client);
    HDC screen = GetDC(window);
    HDC dc = CreateCompatibleDC(screen);
    // Made to match the window's device context and not the new memory one, which starts with a
    // monochrome bitmap and would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(window, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all = {0, 0, client.right, client.bottom};
    // Black marks what the strip leaves unpainted, which the checks outside its edges rely on.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    mainWindow.paintCaptionStrip(dc);

    const RECT menu = rectIn(mainWindow.menuPanel()->window(), window);
    const RECT control = rectIn(mainWindow.controlPanel()->window(), window);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The right and bottom edges of a rectangle lie just outside it. So menu.right is the first
    // column of the strip, control.left - 1 the last, and menu.bottom the first row below.
    EXPECT_EQ(GetPixel(dc, menu.right, 0), face) << "the strip starts at the menu panel";
    EXPECT_EQ(GetPixel(dc, control.left - 1, menu.bottom - 1), face) << "and ends at the control panel";
    EXPECT_EQ(GetPixel(dc, menu.right - 1, 0), RGB(0, 0, 0)) << "nothing painted over the panels";
    EXPECT_EQ(GetPixel(dc, menu.right, menu.bottom), RGB(0, 0, 0));

    // The caption colour depends on whether the window is in front, which a test run cannot count
    // on, so the expected shades follow the actual state.
    const Colour caption = GetSysColor(GetForegroundWindow() == window ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    int dark = 0, light = 0;
    for (int x = menu.right; x < control.left; ++x) {
        for (int y = 0; y < menu.bottom; ++y) {
            const COLORREF pixel = GetPixel(dc, x, y);
            // Each comparison adds 1 when it holds. Only the number of pixels in each shade is
            // tested, not the shape of the logo.
            dark += pixel == darkShade(caption);
            light += pixel == lightShade(caption);
        }
    }
    EXPECT_GT(light, 20) << "the logo";
    EXPECT_GT(dark, 5) << "and its shadow";
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST_F(MainWindowTest, ANewButtonSizeRebuildsTheOpenPanelsInTheirOrder) {
    // One panel per line, and the order of the lines is the order from top to bottom.
    settings.writeString(setting::ButtonPanels, "Keypads.Editing\nKeypads.Basic");
    HWND window = create();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(mainWindow.openPanels().size(), 2u);
    SendMessageA(window, WM_COMMAND, cmd::SizeBigger, 0);
    ASSERT_EQ(mainWindow.openPanels().size(), 2u);
    EXPECT_EQ(mainWindow.openPanels()[0]->text(), "Keypads.Editing");
    EXPECT_EQ(mainWindow.openPanels()[1]->text(), "Keypads.Basic");
    // Taken from the rebuilt list, at the bigger size of 30.
    const Component* seven = mainWindow.openPanels()[1]->find("7", false, false);
    ASSERT_NE(seven, nullptr);
    RECT key;
    GetWindowRect(seven->window(), &key);
    EXPECT_EQ(key.bottom - key.top, 30);
    const RECT upper = rectIn(mainWindow.openPanels()[0]->window(), window);
    const RECT lower = rectIn(mainWindow.openPanels()[1]->window(), window);
    EXPECT_EQ(upper.top, rectIn(mainWindow.menuPanel()->window(), window).bottom);
    EXPECT_EQ(lower.top, upper.bottom);
    // Panels of different widths share one column, and the work area begins beside the wider one.
    EXPECT_EQ(rectIn(mainWindow.workArea()->window, window).left, std::max(upper.right, lower.right));
    RECT outer;
    GetWindowRect(window, &outer);
    // Two panels of bigger buttons may need more than the 300 pixels the window started with, so
    // the change of size must also enlarge it.
    EXPECT_GE(outer.bottom - outer.top, mainWindow.minimumSize()->outer.height) << "grown to show both";
}

TEST_F(MainWindowTest, TheFocusGoesToTheAuxiliaryWindowWhileItExists) {
    HWND window = create();
    ASSERT_NE(window, nullptr);
    // Sent to the main window itself, which does not keep the focus but passes it on.
    SendMessageA(window, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(GetFocus(), mainWindow.workArea()->window);

    HWND aux = CreateWindowExA(0, "Edit", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 20, window, nullptr, nullptr, nullptr);
    mainWindow.setAuxWindow(aux);
    SendMessageA(window, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(GetFocus(), aux);
    // Closing has three effects checked here: the window is destroyed, the main window forgets its
    // handle, and the focus goes back to the work area.
    mainWindow.closeAuxWindow();
    EXPECT_FALSE(IsWindow(aux));
    EXPECT_EQ(mainWindow.auxWindow(), nullptr);
    EXPECT_EQ(GetFocus(), mainWindow.workArea()->window);
}

TEST_F(MainWindowTest, TheWorkAreaTakesTheStoredFont) {
    LOGFONTA font = {};
    font.lfHeight = -20;
    std::strcpy(font.lfFaceName, "Tahoma");
    // Stored before the window is created, since the work area takes its font then.
    settings.writeBinary(setting::Font, &font, sizeof font);
    ASSERT_NE(create(), nullptr);
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    // Asks for the default format and not that of the selection, so it works on an empty work
    // area. The control needs cbSize filled in to know which structure it was given.
    SendMessageA(mainWindow.workArea()->window, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    EXPECT_STREQ(format.szFaceName, "Tahoma");
}

// Three windows in turn share one file and one set of settings, and each starts from what the last
// one left.
TEST_F(MainWindowTest, TheDefaultFileIsReadAtTheStartAndSavedAtTheEnd) {
    ASSERT_NE(create(), nullptr);
    SetWindowTextA(mainWindow.workArea()->window, "2+3 = 5");
    SendMessageA(mainWindow.window(), WM_CLOSE, 0, 0);
    EXPECT_NE(GetFileAttributesA(defaultFile.c_str()), INVALID_FILE_ATTRIBUTES) << "saved at the end";

    ASSERT_NE(create(), nullptr);
    char text[64] = {};
    GetWindowTextA(mainWindow.workArea()->window, text, sizeof text);
    EXPECT_STREQ(text, "2+3 = 5") << "read at the start";
    // Saving at the end was on, as the first window showed; this command switches it off, so the
    // text set next must be lost.
    SendMessageA(mainWindow.window(), WM_COMMAND, cmd::SaveDefaultAtExit, 0);
    SetWindowTextA(mainWindow.workArea()->window, "changed");
    SendMessageA(mainWindow.window(), WM_CLOSE, 0, 0);

    settings.writeFlag(setting::ReadDefaultAtStartup, false);
    ASSERT_NE(create(), nullptr);
    GetWindowTextA(mainWindow.workArea()->window, text, sizeof text);
    EXPECT_STREQ(text, "") << "not read";
    // Reading on command works although reading at the start is off, and the old text shows what
    // the file still holds.
    SendMessageA(mainWindow.window(), WM_COMMAND, cmd::ReadDefaultFile, 0);
    GetWindowTextA(mainWindow.workArea()->window, text, sizeof text);
    EXPECT_STREQ(text, "2+3 = 5") << "the change was not saved";
}

TEST_F(MainWindowTest, ClosingRemembersWhetherItWasMaximised) {
    HWND window = create(SW_SHOWMAXIMIZED);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsZoomed(window));
    EXPECT_NE(mainWindow.controlPanel()->find("R: Restore the window", false, false), nullptr)
        << "made maximised, it shows the restore button";
    // The whole closing is done when this returns, so the flags and the cleared work area can be
    // checked at once.
    SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(mainWindow.workArea(), nullptr);
    EXPECT_TRUE(settings.readFlag(setting::ClosedMaximised));
    EXPECT_FALSE(settings.readFlag(setting::ClosedMinimised));
    // The width before maximising is kept, not that of the maximised window.
    EXPECT_EQ(mainWindow.normalRect().right, 400) << "the normal rectangle stays";
}

// Each call changes the state that the next one meets, so the order counts. The results seen are 0
// with no window running, 1 when the running one stays or is brought back, and 3 when it was
// closed.
TEST_F(MainWindowTest, ASecondStartDefersToTheRunningOne) {
    EXPECT_EQ(deferToRunningInstance(), 0);

    HWND window = create();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(SendMessageA(window, MSG_QUERY_TOGGLE_MODE, 0, 0), 0);
    EXPECT_EQ(deferToRunningInstance(), 1);
    EXPECT_TRUE(IsWindow(window));

    ShowWindow(window, SW_MINIMIZE);
    // Written while the window is already open; the answer changes from 0 to 1, so the flag is not
    // fixed at creation.
    settings.writeFlag(setting::ToggleStartup, true);
    EXPECT_EQ(SendMessageA(window, MSG_QUERY_TOGGLE_MODE, 0, 0), 1);
    EXPECT_EQ(deferToRunningInstance(), 1) << "a minimised window is shown";
    EXPECT_FALSE(IsIconic(window));

    ShowWindow(window, SW_HIDE);
    EXPECT_EQ(deferToRunningInstance(), 1) << "a hidden window is shown";
    EXPECT_TRUE(IsWindowVisible(window));

    // The call before this left the window visible, and only then does toggle mode close it;
    // minimised or hidden, it was shown instead.
    EXPECT_EQ(deferToRunningInstance(), 3) << "toggle mode closes a visible window";
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace kalko
