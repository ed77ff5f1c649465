// The program's icon in the notification area, and its mouse handling.
#pragma once

#include <windows.h>

#include "app/access/access_methods.h"

namespace kalko {

class SettingsStore;

// Adds (show) or removes the main window's icon, whose mouse messages reach
// the window as MSG_TRAY_NOTIFY. Only when the shell agrees
// does the command menu change: adding appends "&Terminate\tAlt+T", removing
// takes it out again. Answers whether the shell agreed.
bool setTrayIcon(HWND window, HMENU commandMenu, bool show);

// The command "&Tray icon (status area)": adds or removes the icon; only when
// that succeeds do the flag TrayIcon and the item's check mark follow.
void toggleTrayIcon(HWND window, HMENU commandMenu, SettingsStore& settings);

// "Remove tray icon" of the tray menu: as the toggle, and a program whose
// window is hidden then ends, since nothing would be left to reach it by.
void removeTrayIcon(HWND window, HMENU commandMenu, SettingsStore& settings);

// A mouse message from the icon: a click toggles the window, a double click
// shows it (both then apply the NumLock rule), the right button pops up the
// tray menu below the cursor.
void onTrayNotify(HWND window, HMENU trayMenu, const SettingsStore& settings, WPARAM iconId, LPARAM mouseMessage);

}  // namespace kalko
