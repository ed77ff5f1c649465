// The About box: the program's bitmap, its name and version, and "Close".
// One at a time; Enter, Escape and Close close it; it is dragged by its body.
#pragma once

#include <windows.h>

namespace kalko {

class MainWindow;

// Creates the box centred on the work area, or brings the open one to the
// front; answers its window, which the main window keeps as its auxiliary
// window. None when it cannot be made.
HWND openAboutBox(MainWindow& mainWindow);

// The open box's window, or none.
HWND aboutBoxWindow();

}  // namespace kalko
