/*
 * Runs the main window from creation to the end of the message loop. The class is registered
 * first; create then passes the object through CreateWindowExA to procedure, which ties it to the
 * window and sends later messages on to handle. The settings supply the starting state and take it
 * back on closing, while the check marks of the command menu hold live state that startup and
 * shutdown read. The menus must therefore exist before panels are opened or the tray icon is set.
 */
#include "app/main_window_win32.h"

#include <cstdint>
#include <cstring>

#include "app/num_lock_win32.h"
#include "app/platform_family_win32.h"
#include "app/shortcuts_win32.h"
#include "app/tray_icon_win32.h"
#include "app/command_effects.h"
#include "app/panel_operations_win32.h"
#include "app/settings_store.h"
#include "app/special_case_win32.h"
#include "app/work_area_format_win32.h"
#include "resource.h"

namespace kalko {

namespace {

constexpr DWORD baseStyle = WS_POPUP | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// The primary monitor's desktop without the taskbar; the rectangle stays all zero if the system
// call fails.
RECT desktopWorkArea() {
    RECT area = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

}  // namespace

// The branches exclude each other and maximised is tested first: with ClosedMaximised set, even a
// minimised show command gives a maximised window. With the tray icon on, the window is created
// hidden.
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
    // Comes before the focus calls, because a disabled window cannot take the focus.
    EnableWindow(window, show);
    if (!show) {
        ShowWindow(window, SW_HIDE);
        return;
    }
    // SW_SHOW would leave a minimised window minimised.
    ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
    SetFocus(window);
    SetForegroundWindow(window);
}

MainWindow::MainWindow(SettingsStore& settings) : settings_(settings) {}

// window_ is null again once WM_NCDESTROY has passed, so a window that was already closed is not
// destroyed twice. Otherwise onDestroy runs from here, while the members it uses still exist.
MainWindow::~MainWindow() {
    if (window_) DestroyWindow(window_);
}

bool MainWindow::registerClass(HINSTANCE instance) {
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_KALKO2));
    windowClass.hIconSm = windowClass.hIcon;
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    // The class expects a system colour's index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_SCROLLBAR + 1);
    windowClass.lpszClassName = mainWindowClass;
    return RegisterClassExA(&windowClass) != 0;
}

// The setting holds left, top, right and bottom as 32-bit integers, so it must be at least 16
// bytes long. 100, 50, 400, 250 gives a window of 300 by 200 at (100, 50). onCreate runs inside
// CreateWindowExA, and its failure makes the result null.
HWND MainWindow::create(HINSTANCE instance, int showCommand) {
    std::int32_t rect[4];
    std::memcpy(rect, settings_.readBinary(setting::WindowRect).data(), sizeof rect);
    normalRect_ = RECT{rect[0], rect[1], rect[2], rect[3]};
    return CreateWindowExA(mainWindowExtendedStyle(settings_), mainWindowClass, mainWindowClass,
                           mainWindowStyle(settings_, showCommand), normalRect_.left, normalRect_.top,
                           normalRect_.right - normalRect_.left, normalRect_.bottom - normalRect_.top, nullptr,
                           nullptr, instance, this);
}

// Looked up by position in the current command menu, so don't keep the handle across
// rebuildCommandMenu.
HMENU MainWindow::buttonsMenu() const { return GetSubMenu(commandMenu_.get(), buttonsMenuPosition); }

HMENU MainWindow::helpMenu() const { return GetSubMenu(commandMenu_.get(), helpMenuPosition); }

// A new menu needs its checks set again. Those of the button panels matter most, since togglePanel
// reads them to tell open from closed; checkOpenPanels sets them for panels already open.
void MainWindow::rebuildCommandMenu() {
    commandMenu_ = createMenu(kalko::commandMenu({.ntFamily = isNtFamily(), .quickLaunch = quickLaunchFolder().has_value()}));
    syncChecks(commandMenu_.get(), settings_);
}

// Takes screen coordinates. The chosen item comes back to this window as WM_COMMAND with a zero
// lParam.
void MainWindow::popUpMenu(HMENU menu, POINT screen, UINT alignment) {
    if (!menu) return;
    TrackPopupMenu(menu, TPM_RIGHTBUTTON | alignment, screen.x, screen.y, 0, window_, nullptr);
}

void MainWindow::popUpCommandMenu() {
    const int half = settings_.readInt(setting::ButtonSize) / 2;
    POINT corner = {half, half};
    ClientToScreen(window_, &corner);
    popUpMenu(commandMenu_.get(), corner);
}

ShortcutContext MainWindow::shortcutContext() const {
    return {settings_, commandMenu_.get(), workArea_ ? workArea_->window : window_, isNtFamily()};
}

void MainWindow::closeAuxWindow() {
    // The auxiliary window may have closed by itself, leaving an old handle here. It is cleared
    // because WM_SETFOCUS passes the focus to whatever auxWindow_ holds.
    if (IsWindow(auxWindow_)) DestroyWindow(auxWindow_);
    auxWindow_ = nullptr;
    if (workArea_) SetFocus(workArea_->window);
}

void MainWindow::show(bool visible) {
    showMainWindow(window_, visible);
    applyNumLock(settings_);
}

void MainWindow::layoutMainWindow() {
    // Position messages can arrive before onCreate has made the work area.
    if (!workArea_) return;
    RECT client;
    GetClientRect(window_, &client);
    MoveWindow(workArea_->window, 0, 0, client.right, client.bottom, TRUE);
}

void MainWindow::rebuildPanels() {
    layoutMainWindow();
    RedrawWindow(window_, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void MainWindow::setButtonSize(int) { rebuildPanels(); }

// The low two bits place the window horizontally and the next two vertically: 1 is the near edge,
// 2 the far edge, 3 the centre, and 0 leaves that direction alone. Code 6 is binary 0110, so 2
// gives the right edge and 1 the top.
void MainWindow::placeAtPosition(int code) {
    const RECT area = desktopWorkArea();
    RECT outer;
    GetWindowRect(window_, &outer);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    int left = outer.left;
    int top = outer.top;
    switch (code & 3) {
    case 1: left = area.left; break;
    case 2: left = area.right - width; break;
    case 3: left = (area.left + area.right - width) / 2; break;
    default: break;
    }
    switch (code >> 2 & 3) {
    case 1: top = area.top; break;
    case 2: top = area.bottom - height; break;
    case 3: top = (area.top + area.bottom - height) / 2; break;
    default: break;
    }
    MoveWindow(window_, left, top, width, height, FALSE);
}

LRESULT MainWindow::onCreate() {
    rebuildCommandMenu();
    trayMenu_ = createMenu(kalko::trayMenu());

    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window_, GWLP_HINSTANCE));
    workArea_ = createWorkArea(window_, instance, settings_);
    // Answering -1 to WM_CREATE makes the system destroy the window and CreateWindowExA return
    // null.
    if (!workArea_) return -1;
    const LOGFONTA font = storedFont(settings_);
    applyFont(workArea_->window, &font);

    openPanelsFromList(*this, settings_.readString(setting::ButtonPanels));
    if (isChecked(commandMenu_.get(), cmd::ReadDefaultAtStartup)) readDefaultFile(*this);
    layoutMainWindow();
    // Placed after the panels, because opening one may shift the window to keep it on the screen.
    if (const int code = positionCode(settings_)) placeAtPosition(code);
    if (settings_.readFlag(setting::TrayIcon) && !setTrayIcon(window_, commandMenu_.get(), true)) {
        // With the flag left on, onClose would hide the window with no icon to bring it back.
        settings_.writeFlag(setting::TrayIcon, false);
    }
    return 0;
}

// An ordinary close has a zero lParam and only hides the window while the tray icon is on; a
// nonzero lParam really ends it. The two flags are read from the window, so they are written
// before it is destroyed.
void MainWindow::onClose(LPARAM lParam) {
    if (lParam == 0 && settings_.readFlag(setting::TrayIcon)) {
        show(false);
        return;
    }
    settings_.writeFlag(setting::ClosedMaximised, IsZoomed(window_) != 0);
    settings_.writeFlag(setting::ClosedMinimised, IsIconic(window_) != 0);
    DestroyWindow(window_);
}

// The file and the panel list are saved while the work area and panels still exist; closeAuxWindow
// also gives the focus to the work area, so the reset comes last.
void MainWindow::onDestroy() {
    closeAuxWindow();
    if (settings_.readFlag(setting::TrayIcon)) setTrayIcon(window_, commandMenu_.get(), false);
    if (isChecked(commandMenu_.get(), cmd::SaveDefaultAtExit)) saveDefaultFile(*this);
    settings_.writeString(setting::ButtonPanels, panelListText(*this));
    workArea_.reset();
    PostQuitMessage(0);
}

// DefWindowProcA is not called for this message, so no WM_SIZE or WM_MOVE follows and the layout
// has to happen here. A maximised window is laid out too, but normalRect_ keeps its last normal
// rectangle.
void MainWindow::onWindowPosChanged() {
    if (IsIconic(window_)) return;
    if (!IsZoomed(window_)) GetWindowRect(window_, &normalRect_);
    layoutMainWindow();
    InvalidateRect(window_, nullptr, TRUE);
}

void MainWindow::onGetMinMaxInfo(MINMAXINFO& info) {
    // Maximised, the frame lies just outside the desktop work area.
    const RECT area = desktopWorkArea();
    // With a frame of 4, fx is 3: a desktop area 1920 wide from 0 gives a left edge of -3 and a
    // width of 1926.
    const int fx = GetSystemMetrics(SM_CXFRAME) - 1;
    const int fy = GetSystemMetrics(SM_CYFRAME) - 1;
    info.ptMaxPosition = {area.left - fx, area.top - fy};
    info.ptMaxSize = {area.right - area.left + 2 * fx, area.bottom - area.top + 2 * fy};
    info.ptMaxTrackSize = info.ptMaxSize;
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return onCreate();
    case WM_CLOSE: onClose(lParam); return 0;
    case WM_DESTROY: onDestroy(); return 0;
    case WM_WINDOWPOSCHANGED: onWindowPosChanged(); return 0;
    case WM_GETMINMAXINFO: onGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
    case WM_GETHOTKEY: return 0;
    case WM_SETFOCUS:
        if (auxWindow_) {
            SetFocus(auxWindow_);
        } else if (workArea_) {
            SetFocus(workArea_->window);
        }
        return 0;
    case WM_NCHITTEST: {
        // Any part of the client area left uncovered drags the window.
        const LRESULT hit = DefWindowProcA(window_, message, wParam, lParam);
        return hit == HTCLIENT ? HTCAPTION : hit;
    }
    case WM_SYSKEYDOWN: popUpCommandMenu(); return 0;
    case WM_SYSKEYUP:
        // Other keys released while Alt is down go on to DefWindowProcA.
        if (wParam != VK_MENU) break;
        popUpCommandMenu();
        return 0;
    case WM_COMMAND:
        // Menu items and accelerators have a zero lParam; a control's notification carries its
        // window there and is ignored.
        if (lParam == 0) dispatchCommand(*this, LOWORD(wParam));
        return 0;
    case MSG_HOTKEY_CHANGED: recreateShortcuts(shortcutContext()); return 0;
    case MSG_TRAY_NOTIFY: onTrayNotify(window_, trayMenu_.get(), settings_, wParam, lParam); return 0;
    case MSG_QUERY_TOGGLE_MODE: return settings_.readFlag(setting::ToggleStartup) ? 1 : 0;
    default: break;
    }
    return DefWindowProcA(window_, message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // The first message that carries the object. Earlier ones, such as WM_GETMINMAXINFO, find no
    // pointer and get the default handling. window_ is set here because CreateWindowExA has not
    // returned yet when onCreate needs it.
    if (message == WM_NCCREATE) {
        self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (!self) return DefWindowProcA(window, message, wParam, lParam);
    // The window's last message: both links are cut, so that the destructor sees no window.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        return DefWindowProcA(window, message, wParam, lParam);
    }
    return guardMessage(window, [&] { return self->handle(message, wParam, lParam); });
}

}  // namespace kalko
