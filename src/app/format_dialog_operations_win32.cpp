// A stand-in that changes nothing, to be replaced by the output format dialog.
#include "app/format_dialog_operations_win32.h"

namespace kalko {

HWND editFormat(MainWindow&, int) { return nullptr; }

}  // namespace kalko
