// What the main window asks of the access methods: shortcuts, the tray icon,
// the hot key dialog and NumLock.
#pragma once

#include <windows.h>

#include "app/command_ids.h"

namespace kalko {

class MainWindow;
class SettingsStore;

// Mode 0 from the menu, 1 after a hot key change; answers 1 when the folder
// cannot be found or the id is no shortcut command, else 0.
int makeShortcut(MainWindow& mainWindow, CommandId id, int mode);
// Adds or removes the tray icon; on success the command menu follows
// (appendTerminateItem, rebuildCommandMenu). Answers success.
bool setTrayIcon(MainWindow& mainWindow, bool show);
void onTrayNotify(MainWindow& mainWindow, WPARAM iconId, LPARAM mouseMessage);
// The dialog's window; the main window keeps it as its auxiliary window.
HWND openHotKeyDialog(MainWindow& mainWindow);
void recreateShortcuts(MainWindow& mainWindow);
void applyNumLock(const SettingsStore& settings);
// Whether the quick launch folder exists: only then is its item offered.
bool quickLaunchFolderExists();

}  // namespace kalko
