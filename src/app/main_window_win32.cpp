#include "app/main_window_win32.h"

#include <richedit.h>

#include <string>

namespace kalko {

namespace {

// The main window's state; the window's user-data slot points at it.
struct MainWindow {
    HWND window = nullptr;
    HWND workArea = nullptr;  // child window, destroyed with the main window

    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void layout();
};

void MainWindow::layout() {
    RECT client;
    GetClientRect(window, &client);
    if (workArea) MoveWindow(workArea, 0, 0, client.right, client.bottom, TRUE);
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        workArea = CreateWindowExA(WS_EX_CLIENTEDGE, workAreaBaseClass, "",
                                   WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE |
                                       ES_AUTOVSCROLL | ES_WANTRETURN | ES_NOHIDESEL,
                                   0, 0, 0, 0, window, nullptr,
                                   reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)),
                                   nullptr);
        return workArea ? 0 : -1;
    case WM_SIZE:
        layout();
        return 0;
    case WM_SETFOCUS:
        if (workArea) SetFocus(workArea);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK MainWindow::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->window = hwnd;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (!self) return DefWindowProcA(hwnd, message, wParam, lParam);
    return self->handle(message, wParam, lParam);
}

}  // namespace

HMODULE loadSystemLibrary(const char* name) {
    char path[MAX_PATH];
    UINT length = GetSystemDirectoryA(path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    std::string full(path, length);
    full += '\\';
    full += name;
    return LoadLibraryA(full.c_str());
}

void reportSpecialCase(HWND owner) {
    MessageBoxA(owner, "A special case could not be handled.", "Special case", MB_OK);
}

int run(HINSTANCE instance, int showCommand) {
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = MainWindow::procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(101));
    windowClass.hIconSm = windowClass.hIcon;
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_SCROLLBAR + 1);
    windowClass.lpszClassName = mainWindowClass;
    if (!RegisterClassExA(&windowClass)) return 2;

    if (!loadSystemLibrary("riched20.dll")) return 2;

    static MainWindow mainWindow;
    HWND window = CreateWindowExA(WS_EX_APPWINDOW, mainWindowClass, mainWindowClass,
                                  WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 640, 480,
                                  nullptr, nullptr, instance, &mainWindow);
    if (!window) return 2;
    ShowWindow(window, showCommand);
    UpdateWindow(window);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        try {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        } catch (...) {
            reportSpecialCase(mainWindow.window);
        }
    }
    return static_cast<int>(message.wParam);
}

}  // namespace kalko
