#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/window/special_case_win32.h"

namespace kalko {
namespace {

// What the message box showed, read while it is open, then closed with OK.
struct ShownBox {
    std::string caption;
    std::string text;
    HWND owner = nullptr;
};
ShownBox shown;

BOOL CALLBACK readStatic(HWND child, LPARAM) {
    char name[32], text[256];
    GetClassNameA(child, name, sizeof name);
    if (std::string(name) == "Static" && GetWindowTextA(child, text, sizeof text) > 0) shown.text = text;
    return TRUE;
}

void CALLBACK answerBox(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = FindWindowA("#32770", "Special case");
    if (!box) return;
    KillTimer(nullptr, timer);
    char caption[64];
    GetWindowTextA(box, caption, sizeof caption);
    shown.caption = caption;
    shown.owner = GetWindow(box, GW_OWNER);
    EnumChildWindows(box, readStatic, 0);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}

int handled = 0;

// A window whose handler throws on WM_USER, behind the boundary every
// window procedure of the program has.
LRESULT CALLBACK throwingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return guardMessage(window, [&]() -> LRESULT {
        if (message == WM_USER) throw std::runtime_error("Too many rows in a panel.");
        if (message == WM_USER + 1) return ++handled;
        return DefWindowProcA(window, message, wParam, lParam);
    });
}

TEST(SpecialCase, AnExceptionInAHandlerIsReportedAndTheProgramGoesOn) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = throwingProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "Kalko throwing test";
    ASSERT_NE(RegisterClassA(&windowClass), 0);
    HWND window = CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);

    shown = {};
    SetTimer(nullptr, 0, 50, answerBox);
    EXPECT_EQ(SendMessageA(window, WM_USER, 0, 0), 0);
    EXPECT_EQ(shown.caption, "Special case");
    EXPECT_EQ(shown.text, "A special case could not be handled.");
    EXPECT_EQ(shown.owner, window) << "over the window's top-level owner";

    // The same window handles the next message as usual.
    EXPECT_EQ(SendMessageA(window, WM_USER + 1, 0, 0), 1);
    PostMessageA(window, WM_USER + 1, 0, 0);
    MSG message;
    while (PeekMessageA(&message, window, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    EXPECT_EQ(handled, 2);

    DestroyWindow(window);
    UnregisterClassA(windowClass.lpszClassName, windowClass.hInstance);
}

}  // namespace
}  // namespace kalko
