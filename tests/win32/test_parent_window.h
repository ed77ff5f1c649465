// A top-level pop-up for a test to put controls in, of a window class of the
// test's own (registered on first use) with the test's procedure.
#pragma once

#include <windows.h>

namespace kalko {

inline HWND makeTestParent(const char* className, WNDPROC procedure, DWORD style, int width, int height) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    if (!GetClassInfoExA(instance, className, &windowClass)) {
        windowClass = {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = className;
        if (!RegisterClassExA(&windowClass)) return nullptr;
    }
    return CreateWindowExA(0, className, "", WS_POPUP | style, 0, 0, width, height, nullptr, nullptr, instance,
                           nullptr);
}

}  // namespace kalko
