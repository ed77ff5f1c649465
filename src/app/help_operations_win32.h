// What the main window asks of help and About.
#pragma once

#include <windows.h>

namespace kalko {

class MainWindow;

void showHelp(MainWindow& mainWindow);
void showOnlineHelp(MainWindow& mainWindow);
// The About box's window; the main window keeps it as its auxiliary window.
HWND openAboutBox(MainWindow& mainWindow);

}  // namespace kalko
