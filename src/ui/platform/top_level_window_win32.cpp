#include "ui/platform/top_level_window_win32.h"

#include "ui/platform/special_case_win32.h"

namespace kalko {

TopLevelWindow::~TopLevelWindow() {
    if (window_) SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
}

bool TopLevelWindow::registerClass(HINSTANCE instance, const TopLevelClass& windowClass) {
    WNDCLASSEXA info = {};
    info.cbSize = sizeof info;
    if (GetClassInfoExA(instance, windowClass.name, &info)) return true;
    info = {};
    info.cbSize = sizeof info;
    info.lpfnWndProc = procedure;
    info.hInstance = instance;
    if (windowClass.icon) info.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(windowClass.icon));
    info.hIconSm = info.hIcon;
    info.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    info.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(windowClass.background + 1));
    info.lpszClassName = windowClass.name;
    return RegisterClassExA(&info) != 0;
}

HWND TopLevelWindow::createWindow(HINSTANCE instance, const TopLevelClass& windowClass, const TopLevelFrame& frame) {
    if (!registerClass(instance, windowClass)) return nullptr;
    const RECT& rect = frame.rect;
    return CreateWindowExA(frame.extendedStyle, windowClass.name, frame.title, frame.style, rect.left, rect.top,
                           rect.right - rect.left, rect.bottom - rect.top, frame.parent, nullptr, instance,
                           static_cast<TopLevelWindow*>(this));
}

LRESULT TopLevelWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window_, message, wParam, lParam);
}

LRESULT CALLBACK TopLevelWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TopLevelWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        self = static_cast<TopLevelWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (!self) return DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
        guardMessage(window, [&] {
            self->windowGone(window);
            return LRESULT{0};
        });
        return result;
    }
    return guardMessage(window, [&] { return self->handleMessage(message, wParam, lParam); });
}

void bringToFront(HWND window) {
    BringWindowToTop(window);
    SetForegroundWindow(window);
}

}  // namespace kalko
