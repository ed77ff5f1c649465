// What the main window asks of the access methods that have no operation of
// their own yet.
#pragma once

#include <windows.h>

namespace kalko {

class MainWindow;

// The hot key dialog's window; the main window keeps it as its auxiliary
// window.
HWND openHotKeyDialog(MainWindow& mainWindow);

}  // namespace kalko
