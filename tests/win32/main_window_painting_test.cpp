// The faces of the buttons stay drawn whatever happens to the main window:
// read back from the window's pixels after each change of place or state.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/commands/command_ids.h"
#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"
#include "ui/toolkit_win32.h"
#include "win32/main_window_fixture.h"
#include "win32/message_pump.h"

namespace kalko {
namespace {

// Paints that follow paints come in a few rounds.
void pumpPaints() {
    // Each call takes at least about 100 ms, five rounds of 20 ms, so that a paint caused by an
    // earlier one is also done before pixels are read.
    for (int round = 0; round < 5; ++round) {
        pump();
        Sleep(20);
    }
}

// The pixels of a window as they stand on its surface.
std::vector<COLORREF> pixelsOf(HWND window) {
    // Row by row from the top, so the pixel (x, y) is at y * width + x and two readings of an
    // unchanged size can be compared as they are. A pixel outside the visible region reads as
    // CLR_INVALID, so a covered face would differ too.
    RECT client;
    GetClientRect(window, &client);
    std::vector<COLORREF> pixels;
    HDC dc = GetDC(window);
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) pixels.push_back(GetPixel(dc, x, y));
    }
    ReleaseDC(window, dc);
    return pixels;
}

class MainWindowPainting : public MainWindowFixture {
protected:
    // Only the settings are prepared here; the window reads them when the test creates it. The
    // stored rectangle makes it 400 by 300 at (40, 40), with one keypad open.
    void SetUp() override {
        settings.writeString(setting::DefaultFile, "");
        settings.writeString(setting::ButtonPanels, "Keypads.Basic");
        const RECT rect = {40, 40, 440, 340};
        settings.writeBinary(setting::WindowRect, &rect, sizeof rect);
    }
    void TearDown() override {
        if (mainWindow.window()) DestroyWindow(mainWindow.window());
        MSG message;
        while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }
};

TEST_F(MainWindowPainting, ButtonFacesStayDrawnWhenTheWindowMovesOrChangesState) {
    HWND window = mainWindow.create(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
    ASSERT_NE(window, nullptr);
    SetForegroundWindow(window);
    pumpPaints();
    ASSERT_EQ(mainWindow.openPanels().size(), 1u);
    const Component* seven = mainWindow.openPanels()[0]->find("7", false, false);
    const Component* close = mainWindow.controlPanel()->find("C: Close the window", false, false);
    const Component* menu = mainWindow.menuPanel()->find("O: Main menu", false, false);
    ASSERT_TRUE(seven && close && menu);
    // The window handles are taken once and used after every change, so the changes below must not
    // be ones that remake the buttons.
    const std::vector<HWND> faces = {seven->window(), close->window(), menu->window()};
    std::vector<std::vector<COLORREF>> drawn;
    for (HWND face : faces) drawn.push_back(pixelsOf(face));
    // A drawn face has a glyph or a caption on it, not one colour.
    for (const auto& pixels : drawn) {
        ASSERT_FALSE(pixels.empty());
        // The count of the first pixel's colour equals the total only on a blank face. On 20 by 20
        // pixels, 400 of the same colour fails, while 390 with 10 of a glyph passes.
        EXPECT_NE(std::count(pixels.begin(), pixels.end(), pixels.front()), static_cast<long>(pixels.size()));
    }

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The order matters: "restored" undoes "maximised", and the second "always visible" command
    // switches off what the first switched on. Each change starts from the state that the one
    // before it left.
    const Change changes[] = {
        {"moved", [&] { SetWindowPos(window, nullptr, 90, 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
        {"maximised", [&] { ShowWindow(window, SW_SHOWMAXIMIZED); }},
        {"restored", [&] { ShowWindow(window, SW_SHOWNORMAL); }},
        {"always visible", [&] { SendMessageA(window, WM_COMMAND, cmd::AlwaysVisible, 0); }},
        {"no longer always visible", [&] { SendMessageA(window, WM_COMMAND, cmd::AlwaysVisible, 0); }},
        {"at a default position", [&] { SendMessageA(window, WM_COMMAND, cmd::PositionBottomRight, 0); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        pumpPaints();
        // Compared inside EXPECT_TRUE, so a failure names the face and the change and does not
        // print lists of colours.
        for (std::size_t i = 0; i < faces.size(); ++i) EXPECT_TRUE(pixelsOf(faces[i]) == drawn[i]) << "face " << i;
    }
}

}  // namespace
}  // namespace kalko
