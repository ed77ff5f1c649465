// What the main window asks of the work area's files and font: the commands
// of the File menu and "&Font".
#pragma once

namespace kalko {

class MainWindow;

// File menu.
void clearWorkArea(MainWindow& mainWindow);
void recalculateAll(MainWindow& mainWindow);
void readDefaultFile(MainWindow& mainWindow);
void saveDefaultFile(MainWindow& mainWindow);
void selectDefaultFile(MainWindow& mainWindow);
void readFromFile(MainWindow& mainWindow);
void saveAsFile(MainWindow& mainWindow);
// The default file saved as the program closes: false when it could not be
// saved and the user chose to go back to the sheet (only when `canGoBack`).
bool saveAtExit(MainWindow& mainWindow, bool canGoBack);

// Preferences, "&Font".
void chooseFont(MainWindow& mainWindow);

}  // namespace kalko
