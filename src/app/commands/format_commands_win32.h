// What the main window asks of the output format dialog.
#pragma once

#include <windows.h>

namespace kalko {

class MainWindow;

// The dialog on output format `index` (0 to 6), owned by the work area
// window; answers its window, which becomes the auxiliary window.
HWND editFormat(MainWindow& mainWindow, int index);

}  // namespace kalko
