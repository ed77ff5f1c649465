#include "app/main_window_win32.h"

#include <cstdint>
#include <cstring>

#include "app/settings_store.h"
#include "app/work_area_format_win32.h"

namespace kalko {

namespace {

constexpr DWORD baseStyle = WS_POPUP | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

}  // namespace

DWORD mainWindowStyle(const SettingsStore& settings, int showCommand) {
    DWORD style = baseStyle;
    if (showCommand == SW_SHOWMAXIMIZED || settings.readFlag(setting::ClosedMaximised)) {
        style |= WS_MAXIMIZE;
    } else if (showCommand == SW_SHOWMINIMIZED || showCommand == SW_MINIMIZE || showCommand == SW_SHOWMINNOACTIVE ||
               settings.readFlag(setting::ClosedMinimised)) {
        style |= WS_MINIMIZE;
    }
    if (!settings.readFlag(setting::TrayIcon)) style |= WS_VISIBLE;
    return style;
}

DWORD mainWindowExtendedStyle(const SettingsStore& settings) {
    return WS_EX_APPWINDOW | (settings.readFlag(setting::AlwaysVisible) ? WS_EX_TOPMOST : 0);
}

void showMainWindow(HWND window, bool show) {
    EnableWindow(window, show);
    if (!show) {
        ShowWindow(window, SW_HIDE);
        return;
    }
    ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
    SetFocus(window);
    SetForegroundWindow(window);
}

MainWindow::MainWindow(SettingsStore& settings) : settings_(settings) {}

bool MainWindow::registerClass(HINSTANCE instance) {
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(101));
    windowClass.hIconSm = windowClass.hIcon;
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_SCROLLBAR + 1);
    windowClass.lpszClassName = mainWindowClass;
    return RegisterClassExA(&windowClass) != 0;
}

HWND MainWindow::create(HINSTANCE instance, int showCommand) {
    std::int32_t rect[4];
    std::memcpy(rect, settings_.readBinary(setting::WindowRect).data(), sizeof rect);
    normalRect_ = RECT{rect[0], rect[1], rect[2], rect[3]};
    return CreateWindowExA(mainWindowExtendedStyle(settings_), mainWindowClass, mainWindowClass,
                           mainWindowStyle(settings_, showCommand), normalRect_.left, normalRect_.top,
                           normalRect_.right - normalRect_.left, normalRect_.bottom - normalRect_.top, nullptr,
                           nullptr, instance, this);
}

void MainWindow::layoutMainWindow() {
    if (!workArea_) return;
    RECT client;
    GetClientRect(window_, &client);
    MoveWindow(workArea_->window, 0, 0, client.right, client.bottom, TRUE);
}

LRESULT MainWindow::onCreate() {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window_, GWLP_HINSTANCE));
    workArea_ = createWorkArea(window_, instance, settings_);
    if (!workArea_) return -1;
    const LOGFONTA font = storedFont(settings_);
    applyFont(workArea_->window, &font);
    layoutMainWindow();
    return 0;
}

void MainWindow::onClose(LPARAM) {
    settings_.writeFlag(setting::ClosedMaximised, IsZoomed(window_) != 0);
    settings_.writeFlag(setting::ClosedMinimised, IsIconic(window_) != 0);
    DestroyWindow(window_);
}

void MainWindow::onDestroy() {
    workArea_.reset();
    PostQuitMessage(0);
}

void MainWindow::onWindowPosChanged() {
    if (IsIconic(window_)) return;
    if (!IsZoomed(window_)) GetWindowRect(window_, &normalRect_);
    layoutMainWindow();
    InvalidateRect(window_, nullptr, TRUE);
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return onCreate();
    case WM_CLOSE: onClose(lParam); return 0;
    case WM_DESTROY: onDestroy(); return 0;
    case WM_WINDOWPOSCHANGED: onWindowPosChanged(); return 0;
    case WM_SETFOCUS:
        if (workArea_) SetFocus(workArea_->window);
        return 0;
    case WM_NCHITTEST: {
        // Any part of the client area left uncovered drags the window.
        const LRESULT hit = DefWindowProcA(window_, message, wParam, lParam);
        return hit == HTCLIENT ? HTCAPTION : hit;
    }
    case MSG_QUERY_TOGGLE_MODE: return settings_.readFlag(setting::ToggleStartup) ? 1 : 0;
    default: return DefWindowProcA(window_, message, wParam, lParam);
    }
}

LRESULT CALLBACK MainWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (!self) return DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        return DefWindowProcA(window, message, wParam, lParam);
    }
    return self->handle(message, wParam, lParam);
}

}  // namespace kalko
