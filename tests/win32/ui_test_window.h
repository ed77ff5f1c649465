// A top-level window for the toolkit's tests to build components in.
#pragma once

#include <windows.h>

#include "ui/platform/handles_win32.h"

namespace kalko {

// What arrived at the test window as WM_COMMAND and WM_KEYDOWN.
struct TestWindowLog {
    int commands = 0;
    WPARAM lastCommand = 0;
    int keys = 0;
    WPARAM lastKey = 0;
};
inline TestWindowLog testWindowLog;

inline LRESULT CALLBACK testWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        ++testWindowLog.commands;
        testWindowLog.lastCommand = wParam;
        return 0;
    }
    if (message == WM_KEYDOWN) {
        ++testWindowLog.keys;
        testWindowLog.lastKey = wParam;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// A visible, active pop-up of 640 x 480 at the top-left of the screen.
// Showing a window costs Wine seconds: a suite makes one and shares it
// (testWindow()).
inline WindowHandle makeTestWindow() {
    static const bool registered = [] {
        WNDCLASSEXA windowClass = {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = testWindowProcedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = "Toolkit test window";
        return RegisterClassExA(&windowClass) != 0;
    }();
    if (!registered) return WindowHandle();
    WindowHandle window(CreateWindowExA(0, "Toolkit test window", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480,
                                        nullptr, nullptr, GetModuleHandleA(nullptr), nullptr));
    SetActiveWindow(window.get());
    SetFocus(window.get());
    testWindowLog = {};
    return window;
}

// The window shared by the tests of a suite, made on first use and active
// again on every call; the log starts empty. A suite closes it when it ends
// (closeTestWindow), so that it stands in no other suite's way.
inline WindowHandle& sharedTestWindow() {
    static WindowHandle shared;
    return shared;
}
inline HWND testWindow() {
    WindowHandle& shared = sharedTestWindow();
    if (!shared) shared = makeTestWindow();
    SetActiveWindow(shared.get());
    SetFocus(shared.get());
    testWindowLog = {};
    return shared.get();
}
inline void closeTestWindow() { sharedTestWindow().reset(); }

}  // namespace kalko
