// The Help commands of the main window; About is about_box_win32's.
#include "app/commands/help_commands_win32.h"

#include "app/help/help_topic.h"
#include "app/help/help_win32.h"
#include "app/window/main_window_win32.h"

namespace kalko {

void showHelp(MainWindow& mainWindow) { showHelp(mainWindow.window(), helpFileTopic); }

void showOnlineHelp(MainWindow& mainWindow) { showHelp(mainWindow.window(), onlineHelpTopic); }


}  // namespace kalko
