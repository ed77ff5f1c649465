// The hot key selection dialog: the user presses the key combination that the
// program's shortcuts are to carry.
#pragma once

#include <windows.h>

namespace kalko {

class SettingsStore;

// Opens the dialog over the work area (its parent; the main window above it
// is the owner that hears of a change), or brings the open one to the front:
// there is one at a time. Answers the dialog's window, or none when it cannot
// be made. "OK" or Enter stores a changed key and posts MSG_HOTKEY_CHANGED to
// the owner; "Cancel" or Escape stores nothing; either closes the dialog and
// gives the focus back to the work area.
HWND openHotKeyDialog(HWND workArea, SettingsStore& settings);

}  // namespace kalko
