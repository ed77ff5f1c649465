// A stand-in that changes nothing, to be replaced by the hot key dialog.
#include "app/access_operations_win32.h"

namespace kalko {

HWND openHotKeyDialog(MainWindow&) { return nullptr; }

}  // namespace kalko
