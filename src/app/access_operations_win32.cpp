// Stand-ins that change nothing, each to be replaced by the operation of the
// access methods.
#include "app/access_operations_win32.h"

namespace kalko {

int makeShortcut(MainWindow&, CommandId, int) { return 1; }
bool setTrayIcon(MainWindow&, bool) { return false; }
void onTrayNotify(MainWindow&, WPARAM, LPARAM) {}
HWND openHotKeyDialog(MainWindow&) { return nullptr; }
void recreateShortcuts(MainWindow&) {}
void applyNumLock(const SettingsStore&) {}
bool quickLaunchFolderExists() { return false; }

}  // namespace kalko
