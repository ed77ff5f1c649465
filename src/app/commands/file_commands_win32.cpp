// The main window's commands for the work area's files and font: the File
// menu and "&Font".
#include "app/commands/file_commands_win32.h"

#include "app/window/main_window_win32.h"
#include "app/work_area/sheet_recalculation_win32.h"
#include "app/work_area/work_area_files_win32.h"

namespace kalko {

// The functions here share their names with the ones they call, and the argument type picks the
// overload: a MainWindow comes here, a window or WorkArea goes on to the real work. Without a work
// area the command does nothing.
void clearWorkArea(MainWindow& mainWindow) {
    if (WorkArea* workArea = mainWindow.workArea()) clearWorkArea(workArea->window);
}

void recalculateAll(MainWindow& mainWindow) {
    if (WorkArea* workArea = mainWindow.workArea()) recalculateAll(*workArea);
}

void readDefaultFile(MainWindow& mainWindow) {
    WorkArea* workArea = mainWindow.workArea();
    if (!workArea) return;
    // A default file that is not there yet is no error; the save tells when
    // it cannot be made.
    const FileResult result = readDefaultFile(*workArea, mainWindow.settings());
    // Only these two problems end quietly; success and every other problem go on to
    // reportFileResult.
    if (result.problem == FileProblem::NotFound || result.problem == FileProblem::FolderNotFound) return;
    reportFileResult(mainWindow.window(), FileAction::Read, defaultFilePath(*workArea, mainWindow.settings()), result);
}

void saveDefaultFile(MainWindow& mainWindow) {
    WorkArea* workArea = mainWindow.workArea();
    if (!workArea) return;
    // The save runs while the arguments are evaluated, so it is finished before reportFileResult
    // starts. Unlike the read, its result is passed on whatever it is, a missing folder included.
    reportFileResult(mainWindow.window(), FileAction::Save, defaultFilePath(*workArea, mainWindow.settings()),
                     saveDefaultFile(*workArea, mainWindow.settings()));
}

bool saveAtExit(MainWindow& mainWindow, bool canGoBack) {
    WorkArea* workArea = mainWindow.workArea();
    // With no work area there is nothing to save, which counts as success and so does not hold up
    // closing.
    return !workArea || saveAtExit(mainWindow.window(), *workArea, mainWindow.settings(), canGoBack);
}

void selectDefaultFile(MainWindow& mainWindow) { selectDefaultFile(mainWindow.window(), mainWindow.settings()); }

void readFromFile(MainWindow& mainWindow) {
    if (WorkArea* workArea = mainWindow.workArea()) readFromFile(mainWindow.window(), *workArea, mainWindow.settings());
}

void saveAsFile(MainWindow& mainWindow) {
    if (WorkArea* workArea = mainWindow.workArea()) saveAsFile(mainWindow.window(), *workArea, mainWindow.settings());
}

void chooseFont(MainWindow& mainWindow) {
    if (WorkArea* workArea = mainWindow.workArea()) chooseFont(workArea->window, mainWindow.settings());
}

}  // namespace kalko
