// The About box on the real controls: one at a time, its content, the focus
// on "Close", and Close, Enter and Escape closing it back to the work area.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/command_ids.h"
#include "app/dialogs/about_box_win32.h"
#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"
#include "ui/label_win32.h"
#include "ui/metrics.h"
#include "ui/platform/window_class_win32.h"
#include "win32/main_window_fixture.h"
#include "win32/message_pump.h"

namespace kalko {
namespace {

using Content = std::vector<std::pair<HWND, std::string>>;

// The list to fill comes in through the LPARAM, as an enumeration callback has no other way to
// hand back results. Returning TRUE even after a match keeps the enumeration going, so a second
// box would be found and counted too.
BOOL CALLBACK collectAboutWindow(HWND window, LPARAM list) {
    char name[64];
    // The call gives 0 when it fails, for instance for a window that went away during the
    // enumeration; the name buffer is not initialised and is then not read.
    if (GetClassNameA(window, name, sizeof name) && std::string(name) == "Kalko 2 About")
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// Looks through the top-level windows by class name, hidden ones included, independently of what
// aboutBoxWindow() says.
std::vector<HWND> aboutWindows() {
    std::vector<HWND> found;
    EnumWindows(collectAboutWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

// A window without text goes in as "" because the buffer starts zeroed; a text over 127 characters
// would be cut.
BOOL CALLBACK collectChild(HWND window, LPARAM list) {
    char text[128] = {};
    GetWindowTextA(window, text, sizeof text);
    reinterpret_cast<Content*>(list)->emplace_back(window, text);
    return TRUE;
}

// The descendant windows of the box, with their texts.
Content contentOf(HWND box) {
    Content content;
    EnumChildWindows(box, collectChild, reinterpret_cast<LPARAM>(&content));
    return content;
}

// The caption must match as a whole; the first match in enumeration order wins, and nullptr means
// that there is none.
HWND childWithText(HWND box, const std::string& text) {
    for (const auto& [window, caption] : contentOf(box)) {
        if (caption == text) return window;
    }
    return nullptr;
}

class AboutBoxTest : public MainWindowFixture {
protected:
    void SetUp() override { ASSERT_NE(mainWindow.create(GetModuleHandleA(nullptr), SW_SHOWNORMAL), nullptr); }
    // The box is owned by the main window, so destroying the owner must take it along; the check
    // needs the pump first, to let messages still in the queue run.
    void TearDown() override {
        DestroyWindow(mainWindow.window());
        pump();
        EXPECT_TRUE(aboutWindows().empty()) << "the box outlived the main window";
    }

    // SendMessage returns only after the command was handled, and the pump then handles what it
    // left in the queue. Sent again while the box is open, it gives the handle of the box in
    // place.
    HWND openByCommand() {
        SendMessageA(mainWindow.window(), WM_COMMAND, cmd::About, 0);
        pump();
        return aboutBoxWindow();
    }
    HWND workArea() const { return mainWindow.workArea()->window; }
};

TEST_F(AboutBoxTest, TwiceLeavesOneBoxKeptAsTheAuxiliaryWindow) {
    // Read before the box is first made, as the value to compare with afterwards.
    const int spacing = spacingUnit();
    const HWND first = openByCommand();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(openByCommand(), first);
    EXPECT_EQ(aboutWindows().size(), 1u);
    EXPECT_EQ(mainWindow.auxWindow(), first);
    EXPECT_EQ(spacingUnit(), spacing) << "the spacing unit of the box was not given back";

    // The system adds WS_CLIPSIBLINGS to every pop-up.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(first, GWL_STYLE)) & ~WS_CLIPSIBLINGS, 0x80400002u | WS_VISIBLE);
    // WS_EX_WINDOWEDGE is masked out, so the test accepts the box with or without it but with no
    // other extended style.
    EXPECT_EQ(GetWindowLongA(first, GWL_EXSTYLE) & ~WS_EX_WINDOWEDGE, 0);
    EXPECT_EQ(GetWindow(first, GW_OWNER), mainWindow.window()) << "owned through the work area";
}

TEST_F(AboutBoxTest, BitmapTitleVersionAndCloseWithTheFocusOnClose) {
    const HWND box = openByCommand();
    ASSERT_NE(box, nullptr);
    const HWND title = childWithText(box, "About Kalko 2");
    const HWND version = childWithText(box, "Version 2005-05-20");
    const HWND close = childWithText(box, "Close");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(version, nullptr);
    ASSERT_NE(close, nullptr);
    // The cast gives nullptr both for a window without a component and for a component that is not
    // a label, so one assertion covers both.
    auto* label = dynamic_cast<Label*>(componentOf(title));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textColour(), 0x99533Cu);

    // The bitmap at its own size at the left, the column beside it; the box
    // is as high as the column, and shows the top of the bitmap.
    RECT client, titleRect, column;
    GetClientRect(box, &client);
    GetWindowRect(title, &titleRect);
    // A null source window means screen coordinates; the count of 2 converts both corners of the
    // rectangle.
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&titleRect), 2);
    // The title starts no further left than 80, the width of the bitmap checked below.
    EXPECT_GE(titleRect.left, 80);
    GetWindowRect(GetParent(title), &column);
    EXPECT_EQ(client.bottom, column.bottom - column.top);
    bool bitmap = false;
    for (const auto& [window, text] : contentOf(box)) {
        RECT r;
        GetClientRect(window, &r);
        Component* component = componentOf(window);
        // A descendant may have no component, so the pointer is tested before its kind is asked.
        if (component && component->kind() == BitMapImageKind) {
            bitmap = true;
            EXPECT_EQ(r.right, 80);
            EXPECT_EQ(r.bottom, 160);
        }
    }
    EXPECT_TRUE(bitmap);

    // The focus is given to the box itself, which has to pass it on to the button.
    SetFocus(box);
    EXPECT_EQ(GetFocus(), close);
    // The only stop: Tab passes the bitmap and the labels by.
    SendMessageA(close, WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(GetFocus(), close);
    // Dragged by its body.
    RECT outer;
    GetWindowRect(box, &outer);
    // Hit tests take screen coordinates. For a box from 100 to 300 across with its bottom at 200,
    // the point is (200, 195), just above the lower edge.
    EXPECT_EQ(SendMessageA(box, WM_NCHITTEST, 0, MAKELPARAM((outer.left + outer.right) / 2, outer.bottom - 5)),
              HTCAPTION);
}

TEST_F(AboutBoxTest, CloseEnterAndEscapeCloseItBackToTheWorkArea) {
    // One main window serves all three ways, so each pass also shows that the box opens again
    // after the way before it.
    for (const char* way : {"Close", "Enter", "Escape"}) {
        SCOPED_TRACE(way);
        const HWND box = openByCommand();
        ASSERT_NE(box, nullptr);
        SetFocus(box);
        // The box passes the focus to its button, so this is the window that real mouse and key
        // input would reach.
        const HWND close = GetFocus();
        if (std::string(way) == "Close") {
            SendMessageA(close, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
            SendMessageA(close, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
        } else {
            const WPARAM key = std::string(way) == "Enter" ? VK_RETURN : VK_ESCAPE;
            SendMessageA(close, WM_KEYDOWN, key, 0);
            SendMessageA(close, WM_KEYUP, key, 0);
        }
        pump();
        EXPECT_FALSE(IsWindow(box));
        EXPECT_EQ(aboutBoxWindow(), nullptr);
        EXPECT_EQ(mainWindow.auxWindow(), nullptr);
        EXPECT_EQ(GetFocus(), workArea());
    }
}

// Whether `upper` stands above `lower` among the top-level windows.
bool isAbove(HWND upper, HWND lower) {
    // GW_HWNDNEXT steps down the Z order, starting just below `upper`. Reaching the bottom without
    // meeting `lower` gives false, as does passing the same window twice.
    for (HWND below = GetWindow(upper, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT)) {
        if (below == lower) return true;
    }
    return false;
}

TEST_F(AboutBoxTest, StaysAboveTheMainWindowWhenAnotherDialogCloses) {
    const HWND box = openByCommand();
    ASSERT_NE(box, nullptr);
    SendMessageA(mainWindow.window(), WM_COMMAND, cmd::HotKeySelection, 0);
    pump();
    // The new dialog is taken to be the foreground window; the two assertions after this stop the
    // test if that is still the box or the main window.
    const HWND dialog = GetForegroundWindow();
    ASSERT_NE(dialog, box);
    ASSERT_NE(dialog, mainWindow.window());
    SendMessageA(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
    pump();
    // The order of the windows says something only once the dialog is really gone.
    ASSERT_FALSE(IsWindow(dialog));
    ASSERT_TRUE(IsWindow(box));
    EXPECT_TRUE(IsWindowVisible(box));
    EXPECT_TRUE(isAbove(box, mainWindow.window()));
}

}  // namespace
}  // namespace kalko
