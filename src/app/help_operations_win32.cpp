// The Help commands of the main window; About is about_box_win32's.
#include "app/help_operations_win32.h"

#include "app/help_topic.h"
#include "app/help_win32.h"
#include "app/main_window_win32.h"

namespace kalko {

void showHelp(MainWindow& mainWindow) { showHelp(mainWindow.window(), helpFileTopic); }

void showOnlineHelp(MainWindow& mainWindow) { showHelp(mainWindow.window(), onlineHelpTopic); }


}  // namespace kalko
