/*
 * Sends the main window the message for a change of DPI and measures whether its title panels and
 * keypad are remade at the new scale, within the suggested rectangle. No screen has to change. The
 * scale belongs to the process and not to the window, so the fixture sets it back to the default
 * after each test.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"
#include "ui/toolkit_win32.h"
#include "win32/main_window_fixture.h"

namespace kalko {
namespace {

class MainWindowDpi : public MainWindowFixture {
protected:
    void TearDown() override {
        if (mainWindow.window()) DestroyWindow(mainWindow.window());
        setScale(Scale());
        MSG message;
        while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    // A missing button measures 0, so the comparison fails without a null pointer being followed.
    LONG heightOf(const Component* component) const {
        RECT rect = {};
        if (component) GetWindowRect(component->window(), &rect);
        return rect.bottom - rect.top;
    }
    void moveToDpi(int dpi, const RECT& suggested) {
        // The message carries the DPI in both halves of wParam and the rectangle by address, which
        // stays valid because SendMessage returns only after handling.
        SendMessageA(mainWindow.window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
    }
};

TEST_F(MainWindowDpi, MovedToAScreenOfAnotherDpiTheWindowRemakesItsPanelsAtThatScale) {
    settings.writeString(setting::ButtonPanels, "Keypads.Basic");
    ASSERT_NE(mainWindow.create(GetModuleHandleA(nullptr), SW_SHOWNORMAL), nullptr);
    ASSERT_EQ(mainWindow.openPanels().size(), 1u);
    EXPECT_EQ(heightOf(mainWindow.menuPanel()->find("O", true, false)), 20);

    const RECT suggested = {30, 40, 30 + 700, 40 + 500};
    moveToDpi(144, suggested);
    EXPECT_EQ(scale().dpi(), 144);
    // At 144 DPI the height is 20 * 144 / 96 = 30. The button is looked up afresh, since remaking
    // the panel replaces it.
    EXPECT_EQ(heightOf(mainWindow.menuPanel()->find("O", true, false)), 30);
    ASSERT_EQ(mainWindow.openPanels().size(), 1u);
    EXPECT_EQ(heightOf(mainWindow.openPanels()[0]->find("7", false, false)), 30) << "the keypad is remade too";
    RECT now;
    GetWindowRect(mainWindow.window(), &now);
    EXPECT_EQ(now.left, suggested.left);
    EXPECT_EQ(now.top, suggested.top);
    EXPECT_EQ(now.right, suggested.right);
    EXPECT_EQ(now.bottom, suggested.bottom);
    EXPECT_EQ(buttonSize(), 20) << "the size as set stays the one at 96 DPI";

    moveToDpi(96, suggested);
    EXPECT_EQ(heightOf(mainWindow.menuPanel()->find("O", true, false)), 20);
    EXPECT_EQ(heightOf(mainWindow.openPanels()[0]->find("7", false, false)), 20);
}

}  // namespace
}  // namespace kalko
