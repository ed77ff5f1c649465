#include "app/window/main_window_win32.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "app/window/num_lock_win32.h"
#include "ui/platform/platform_family_win32.h"
#include "app/access/shortcuts_win32.h"
#include "app/access/tray_icon_win32.h"
#include "app/commands/command_effects.h"
#include "app/commands/file_commands_win32.h"
#include "app/commands/panel_commands_win32.h"
#include "app/settings/settings_store.h"
#include "app/work_area/work_area_format_win32.h"
#include "resource.h"
#include "ui/platform/handles_win32.h"
#include "ui/toolkit_win32.h"
#include "ui/placement_win32.h"

namespace kalko {

namespace {

constexpr DWORD baseStyle = WS_POPUP | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr TopLevelClass mainClass = {mainWindowClass, COLOR_SCROLLBAR, IDI_KALKO2};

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

// The window goes while the whole object stands: its WM_DESTROY needs it.
MainWindow::~MainWindow() {
    if (window()) DestroyWindow(window());
}

bool MainWindow::registerClass(HINSTANCE instance) { return TopLevelWindow::registerClass(instance, mainClass); }

HWND MainWindow::create(HINSTANCE instance, int showCommand) {
    std::int32_t rect[4];
    std::memcpy(rect, settings_.readBinary(setting::WindowRect).data(), sizeof rect);
    // A rectangle left on a screen that is gone would start the window where
    // nobody can reach it.
    Rect start = {rect[0], rect[1], rect[2], rect[3]};
    // The first start's size is one at 96 DPI, grown with the primary
    // screen (where the default corner lies); a stored one is the user's.
    if (std::memcmp(rect, SettingsStore().readBinary(setting::WindowRect).data(), sizeof rect) == 0) {
        const Scale first(screenDpi());
        start = {start.left, start.top, start.left + first(start.width()), start.top + first(start.height())};
    }
    if (!liesWithin(start, virtualScreen())) start = fitInside(start, desktopWorkArea());
    normalRect_ = RECT{start.left, start.top, start.right, start.bottom};
    return createWindow(instance, mainClass,
                        {mainWindowClass, mainWindowStyle(settings_, showCommand), mainWindowExtendedStyle(settings_),
                         nullptr, normalRect_});
}

HMENU MainWindow::buttonsMenu() const { return GetSubMenu(commandMenu_.get(), buttonsMenuPosition); }

HMENU MainWindow::helpMenu() const { return GetSubMenu(commandMenu_.get(), helpMenuPosition); }

void MainWindow::rebuildCommandMenu() {
    commandMenu_ = createMenu(kalko::commandMenu({.ntFamily = isNtFamily(), .quickLaunch = quickLaunchFolder().has_value()}));
    syncChecks(commandMenu_.get(), settings_);
    checkOpenPanels(*this);
}

void MainWindow::popUpMenu(HMENU menu, POINT screen, UINT alignment) {
    if (!menu) return;
    TrackPopupMenu(menu, TPM_RIGHTBUTTON | alignment, screen.x, screen.y, 0, window(), nullptr);
}

void MainWindow::popUpCommandMenu() {
    const int half = buttonPixels() / 2;
    POINT corner = {half, half};
    ClientToScreen(menuPanel_ ? menuPanel_->window() : window(), &corner);
    popUpMenu(commandMenu_.get(), corner);
}

ShortcutContext MainWindow::shortcutContext() const {
    return {settings_, commandMenu_.get(), workArea_ ? workArea_->window : window(), isNtFamily()};
}

void MainWindow::closeAuxWindow() {
    if (IsWindow(auxWindow_)) DestroyWindow(auxWindow_);
    auxWindow_ = nullptr;
    if (workArea_) SetFocus(workArea_->window);
}

void MainWindow::show(bool visible) {
    showMainWindow(window(), visible);
    applyNumLock(settings_);
}

LRESULT MainWindow::onCreate() {
    registerToolkitClasses();
    setScale(Scale(windowDpi(window())));
    kalko::setButtonSize(20);
    rebuildCommandMenu();
    trayMenu_ = createMenu(kalko::trayMenu());

    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window(), GWLP_HINSTANCE));
    workArea_ = createWorkArea(window(), instance, settings_);
    if (!workArea_) return -1;
    const LOGFONTA font = storedFont(settings_);
    applyFont(workArea_->window, &font);

    setSpacingUnit(2);
    kalko::setButtonSize(settings_.readInt(setting::ButtonSize));
    createTopPanels();
    openStoredPanels();
    layoutMainWindow();
    if (const int code = positionCode(settings_)) placeAtPosition(code);
    if (!IsZoomed(window()) && !IsIconic(window())) keepOnScreen(window(), false);
    // Read once the work area has its size: the control lays out what it
    // reads for its width, and at none it takes the square of the lines.
    if (isChecked(commandMenu_.get(), cmd::ReadDefaultAtStartup)) readDefaultFile(*this);
    if (settings_.readFlag(setting::TrayIcon) && !setTrayIcon(window(), commandMenu_.get(), true)) {
        settings_.writeFlag(setting::TrayIcon, false);
    }
    return 0;
}

void MainWindow::openStoredPanels() {
    // Panels below the desktop's bottom edge could never be reached: the
    // stored list is opened up to the first panel that no longer fits.
    const int room = desktopWorkArea().height();
    std::string_view list = settings_.readString(setting::ButtonPanels);
    while (!list.empty()) {
        const std::size_t end = std::min(list.find('\n'), list.size());
        const std::string_view name = list.substr(0, end);
        list.remove_prefix(std::min(end + 1, list.size()));
        const std::size_t before = openPanels_.size();
        togglePanel(*this, name, 0, nullptr);
        if (before == 0 || openPanels_.size() == before) continue;
        MainWindowParts now = parts();
        now.largest = {};
        if (kalko::minimumSize(now).outer.height <= room) continue;
        togglePanel(*this, name, 0, nullptr);
        break;
    }
}

void MainWindow::onClose(LPARAM lParam) {
    if (lParam == 0 && settings_.readFlag(setting::TrayIcon)) {
        show(false);
        return;
    }
    // Saved while the window can still stay: a sheet that cannot be saved is
    // not lost unless the user says so.
    if (isChecked(commandMenu_.get(), cmd::SaveDefaultAtExit) && !saveAtExit(*this, true)) return;
    settings_.writeFlag(setting::ClosedMaximised, IsZoomed(window()) != 0);
    settings_.writeFlag(setting::ClosedMinimised, IsIconic(window()) != 0);
    DestroyWindow(window());
}

void MainWindow::onDestroy() {
    closeAuxWindow();
    if (settings_.readFlag(setting::TrayIcon)) setTrayIcon(window(), commandMenu_.get(), false);
    if (isChecked(commandMenu_.get(), cmd::SaveDefaultAtExit)) saveAtExit(*this, false);
    settings_.writeString(setting::ButtonPanels, panelListText(*this));
    openPanels_.clear();
    destroyTopPanels();
    workArea_.reset();
    PostQuitMessage(0);
}

void MainWindow::onWindowPosChanged() {
    if (IsIconic(window())) return;
    const bool maximised = IsZoomed(window()) != 0;
    showMaximised(maximised);
    if (!maximised) GetWindowRect(window(), &normalRect_);
    layoutMainWindow();
    // The erase paints over the panels' buttons: they must paint again too.
    RedrawWindow(window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void MainWindow::onGetMinMaxInfo(MINMAXINFO& info) {
    // Maximised, the frame lies just outside the desktop work area.
    const Rect area = desktopWorkArea();
    const Size frame = frameSize();
    const int fx = frame.width - 1;
    const int fy = frame.height - 1;
    info.ptMaxPosition = {area.left - fx, area.top - fy};
    info.ptMaxSize = {area.right - area.left + 2 * fx, area.bottom - area.top + 2 * fy};
    info.ptMaxTrackSize = info.ptMaxSize;
    if (const std::optional<MinimumSize> minimum = minimumSize()) {
        info.ptMinTrackSize = {minimum->outer.width, minimum->outer.height};
    }
}

LRESULT MainWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return onCreate();
    case WM_CLOSE: onClose(lParam); return 0;
    case WM_DESTROY: onDestroy(); return 0;
    case WM_WINDOWPOSCHANGED: onWindowPosChanged(); return 0;
    case MSG_KEEP_OWNED_ABOVE: keepOwnedWindowsAbove(window()); return 0;
    case WM_GETMINMAXINFO: onGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
    case WM_GETHOTKEY: return 0;
    case WM_DPICHANGED: onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_ACTIVATE: {
        // The logo changes shade with the activation.
        const Rect strip = captionStrip();
        const RECT area = {strip.left, strip.top, strip.right, strip.bottom};
        InvalidateRect(window(), &area, FALSE);
        if (const WindowDC dc(window()); dc.get()) paintCaptionStrip(dc.get());
        if (LOWORD(wParam) != WA_INACTIVE) PostMessageA(window(), MSG_KEEP_OWNED_ABOVE, 0, 0);
        // The default handling gives the activated window the focus.
        break;
    }
    case WM_PAINT: {
        // The guard ends the paint even when drawing throws: a region left
        // invalid would ask for the paint, and its report, again and again.
        const PaintDC dc(window());
        if (dc.get()) paintCaptionStrip(dc.get());
        return 0;
    }
    case WM_SETFOCUS:
        // An auxiliary window that closed itself is forgotten here.
        if (auxWindow_ && !IsWindow(auxWindow_)) auxWindow_ = nullptr;
        if (auxWindow_) {
            SetFocus(auxWindow_);
        } else if (workArea_) {
            SetFocus(workArea_->window);
        }
        return 0;
    case WM_NCHITTEST: return dragByClientArea(window(), wParam, lParam);
    case WM_SYSKEYDOWN: popUpCommandMenu(); return 0;
    case WM_SYSKEYUP:
        if (wParam != VK_MENU) break;
        popUpCommandMenu();
        return 0;
    case WM_COMMAND:
        if (lParam == 0) {
            dispatchCommand(*this, LOWORD(wParam));
        } else {
            onControlCommand(wParam, lParam);
        }
        return 0;
    case MSG_HOTKEY_CHANGED: recreateShortcuts(shortcutContext()); return 0;
    case MSG_TRAY_NOTIFY: onTrayNotify(window(), trayMenu_.get(), settings_, wParam, lParam); return 0;
    case MSG_QUERY_TOGGLE_MODE: return settings_.readFlag(setting::ToggleStartup) ? 1 : 0;
    default: break;
    }
    return TopLevelWindow::handleMessage(message, wParam, lParam);
}

}  // namespace kalko
