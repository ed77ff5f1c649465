// The main window's commands for the work area's files and font, and
// (stand-ins that change nothing until the panels are built) for the
// button panels.
#include "app/panel_operations_win32.h"

#include "app/main_window_win32.h"
#include "app/work_area_files_win32.h"

namespace kalko {

namespace {

HWND workAreaWindow(const MainWindow& mainWindow) {
    return mainWindow.workArea() ? mainWindow.workArea()->window : nullptr;
}

}  // namespace

void clearWorkArea(MainWindow& mainWindow) {
    if (HWND workArea = workAreaWindow(mainWindow)) clearWorkArea(workArea);
}

void readDefaultFile(MainWindow& mainWindow) {
    if (HWND workArea = workAreaWindow(mainWindow)) readDefaultFile(workArea, mainWindow.settings());
}

void saveDefaultFile(MainWindow& mainWindow) {
    if (HWND workArea = workAreaWindow(mainWindow)) saveDefaultFile(workArea, mainWindow.settings());
}

void chooseDefaultFile(MainWindow& mainWindow) { selectDefaultFile(mainWindow.window(), mainWindow.settings()); }

void readFromFile(MainWindow& mainWindow) {
    if (HWND workArea = workAreaWindow(mainWindow)) readFromFile(mainWindow.window(), workArea, mainWindow.settings());
}

void saveToFile(MainWindow& mainWindow) {
    if (HWND workArea = workAreaWindow(mainWindow)) saveAsFile(mainWindow.window(), workArea, mainWindow.settings());
}

void chooseFont(MainWindow& mainWindow) {
    if (HWND workArea = workAreaWindow(mainWindow)) chooseFont(workArea, mainWindow.settings());
}

void togglePanel(MainWindow&, std::string_view, CommandId, const Category*) {}
void insertEntry(MainWindow&, const Category*, std::string_view) {}
void handlePanelButton(MainWindow&, std::string_view, Button&) {}
void openPanelsFromList(MainWindow&, std::string_view) {}
std::string panelListText(const MainWindow&) { return {}; }

}  // namespace kalko
