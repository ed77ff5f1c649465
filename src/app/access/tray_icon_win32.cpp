#include "app/access/tray_icon_win32.h"

#include <shellapi.h>

#include <cstring>

#include "app/commands/command_table.h"
#include "app/window/main_window_win32.h"
#include "app/window/num_lock_win32.h"
#include "app/settings/settings_store.h"
#include "resource.h"

namespace kalko {

namespace {

// The first form of the record, which every shell understands.
constexpr DWORD notifyIconDataSize = 88;
constexpr WORD trayIconResource = IDI_KALKO2_TRAY;

}  // namespace

bool setTrayIcon(HWND window, HMENU commandMenu, bool show) {
    NOTIFYICONDATAA data = {};
    data.cbSize = notifyIconDataSize;
    data.hWnd = window;
    data.uID = trayIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = MSG_TRAY_NOTIFY;
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
    data.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(trayIconResource));
    std::strcpy(data.szTip, shortcutDescription);
    if (!Shell_NotifyIconA(show ? NIM_ADD : NIM_DELETE, &data)) return false;
    if (commandMenu) {
        if (show) {
            AppendMenuA(commandMenu, MF_STRING, cmd::Terminate, terminateItem().caption.c_str());
        } else {
            DeleteMenu(commandMenu, cmd::Terminate, MF_BYCOMMAND);
        }
    }
    return true;
}

void toggleTrayIcon(HWND window, HMENU commandMenu, SettingsStore& settings) {
    const bool on = !settings.readFlag(setting::TrayIcon);
    if (!setTrayIcon(window, commandMenu, on)) return;
    settings.writeFlag(setting::TrayIcon, on);
    if (commandMenu) CheckMenuItem(commandMenu, cmd::TrayIcon, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

void removeTrayIcon(HWND window, HMENU commandMenu, SettingsStore& settings) {
    toggleTrayIcon(window, commandMenu, settings);
    if (!IsWindowVisible(window)) PostMessageA(window, WM_CLOSE, 0, 0);
}

void onTrayNotify(HWND window, HMENU trayMenu, const SettingsStore& settings, WPARAM iconId, LPARAM mouseMessage) {
    const bool showing = IsWindowVisible(window) && !IsIconic(window);
    const TrayAction action = trayAction(static_cast<unsigned>(iconId), static_cast<unsigned>(mouseMessage), showing);
    switch (action) {
    case TrayAction::Show:
    case TrayAction::Hide:
        showMainWindow(window, action == TrayAction::Show);
        applyNumLock(settings);
        break;
    case TrayAction::PopUpMenu: {
        POINT cursor;
        GetCursorPos(&cursor);
        // Without the foreground the menu would stay open after a click elsewhere.
        SetForegroundWindow(window);
        TrackPopupMenu(trayMenu, TPM_CENTERALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y + 8, 0, window, nullptr);
        PostMessageA(window, WM_NULL, 0, 0);
        break;
    }
    case TrayAction::None: break;
    }
}

}  // namespace kalko
