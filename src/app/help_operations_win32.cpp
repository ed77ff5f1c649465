// Stand-ins that change nothing, each to be replaced by the operation of help
// and About.
#include "app/help_operations_win32.h"

namespace kalko {

void showHelp(MainWindow&) {}
void showOnlineHelp(MainWindow&) {}
HWND openAboutBox(MainWindow&) { return nullptr; }

}  // namespace kalko
