// The real Kalko2.exe measured at 96 and at 144 DPI: what it draws in pixels
// grows by half again. Run in a Wine prefix of its own (tests/CMakeLists.txt),
// since the display's DPI is a setting of the whole prefix, read by each
// program as it starts.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/commands/command_ids.h"
#include "app/dialogs/format_dialog_win32.h"
#include "app/window/main_window_win32.h"
#include "win32/program_process.h"

namespace kalko {
namespace {

constexpr const char* desktopKey = "Control Panel\\Desktop";

// This process measures the other's windows in its own pixels, unscaled.
void measureUnscaled() {
    using SetContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    const HMODULE user32 = GetModuleHandleA("user32.dll");
    const auto setContext = reinterpret_cast<SetContext>(
        reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDpiAwarenessContext")));
    if (!setContext || !setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) SetProcessDPIAware();
}

void setDisplayDpi(DWORD dpi) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, desktopKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

void openBasicKeypadAtStart() {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Tivra\\Kalko\\2.0", 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    const std::string panels = "Keypads.Basic";
    EXPECT_EQ(RegSetValueExA(key, "Button Panels", 0, REG_SZ, reinterpret_cast<const BYTE*>(panels.c_str()),
                             static_cast<DWORD>(panels.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

HWND waitForWindow(const char* windowClass) {
    for (int i = 0; i < 200; ++i) {
        HWND window = FindWindowA(windowClass, nullptr);
        if (window && IsWindowVisible(window)) return window;
        Sleep(50);
    }
    return nullptr;
}

SIZE outerSize(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

SIZE clientSize(HWND window) {
    RECT rect = {};
    GetClientRect(window, &rect);
    return {rect.right, rect.bottom};
}

struct Measures {
    LONG button = 0;         // S: the height of a window control button
    LONG titleStrip = 0;     // the menu panel's outer height
    SIZE first = {};         // the window at the first start
    SIZE minimum = {};       // the smallest window, with the Basic keypad open
    SIZE formatDialog = {};  // the client area of the Scientific format dialog
};

Measures measureAt(DWORD dpi) {
    Measures measures;
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Tivra");
    setDisplayDpi(dpi);
    openBasicKeypadAtStart();
    Program program;
    EXPECT_TRUE(program.started());
    const HWND main = waitForWindow(mainWindowClass);
    EXPECT_NE(main, nullptr) << dpi;
    if (!main) return measures;
    const HWND menuPanel = GetDlgItem(main, ID_MENU_PANEL);
    measures.titleStrip = outerSize(menuPanel).cy;
    measures.button = clientSize(GetWindow(menuPanel, GW_CHILD)).cy;
    measures.first = outerSize(main);
    // Made smaller than it can be, the window grows back to its minimum.
    SetWindowPos(main, nullptr, 0, 0, 1, 1, SWP_NOMOVE | SWP_NOZORDER);
    measures.minimum = outerSize(main);
    PostMessageA(main, WM_COMMAND, cmd::ModifyFormatFirst + 1, 0);
    if (const HWND dialog = waitForWindow(formatDialogClass)) {
        measures.formatDialog = clientSize(dialog);
    } else {
        ADD_FAILURE() << "no format dialog at " << dpi << " DPI";
    }
    SendMessageA(main, WM_CLOSE, 0, 1);
    EXPECT_EQ(program.exitCode(), 0);
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Tivra");
    return measures;
}

// A length of n parts, each rounded to the pixel (and the spacing to an even
// length), is one and a half times its length at 96 DPI within n pixels.
void expectHalfAgain(const char* what, LONG at96, LONG at144, LONG parts) {
    EXPECT_NEAR(at144, at96 * 3 / 2.0, parts) << what << ": " << at96 << " at 96 DPI";
}

TEST(DpiScaling, EverythingMeasuredInPixelsGrowsWithTheDisplay) {
    measureUnscaled();
    const Measures at96 = measureAt(96);
    const Measures at144 = measureAt(144);
    setDisplayDpi(96);
    // S 20 and the spacing unit 2 of the settings' defaults, exactly.
    EXPECT_EQ(at96.button, 20);
    EXPECT_EQ(at144.button, 30);
    // 400 by 300 at 96 DPI, as without settings.
    EXPECT_EQ(at96.first.cx, 400);
    EXPECT_EQ(at96.first.cy, 300);
    EXPECT_EQ(at144.first.cx, 600);
    EXPECT_EQ(at144.first.cy, 450);
    // S, two spacing units and the sunken edge.
    expectHalfAgain("title strip", at96.titleStrip, at144.titleStrip, 3);
    // Six keys, five gaps, margins, edges and the frame across; four rows down.
    expectHalfAgain("minimum width", at96.minimum.cx, at144.minimum.cx, 8);
    expectHalfAgain("minimum height", at96.minimum.cy, at144.minimum.cy, 8);
    // Text in the dialog's font measures what the font's glyphs do: a few
    // pixels either way.
    expectHalfAgain("format dialog width", at96.formatDialog.cx, at144.formatDialog.cx, at96.formatDialog.cx / 20);
    expectHalfAgain("format dialog height", at96.formatDialog.cy, at144.formatDialog.cy, at96.formatDialog.cy / 20);
}

}  // namespace
}  // namespace kalko
