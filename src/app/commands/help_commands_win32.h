// What the main window asks of help and About.
#pragma once

#include <windows.h>

#include "app/dialogs/about_box_win32.h"

namespace kalko {

class MainWindow;

void showHelp(MainWindow& mainWindow);
void showOnlineHelp(MainWindow& mainWindow);

}  // namespace kalko
