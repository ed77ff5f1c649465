// The main window's side of the output format dialog.
#include "app/format_dialog_operations_win32.h"

#include "app/format_dialog_win32.h"
#include "app/main_window_win32.h"
#include "app/settings_store.h"

namespace kalko {

// The callback holds the main window by reference, so that must outlive the dialog. It clears the
// auxiliary window only if it is still this dialog, and looks up the work area again because it
// may have gone.
HWND editFormat(MainWindow& mainWindow, int index) {
    if (!mainWindow.workArea()) return nullptr;
    return openFormatDialog(mainWindow.settings().formatTable(), index, mainWindow.workArea()->window,
                            [&mainWindow](HWND dialog) {
                                if (mainWindow.auxWindow() == dialog) mainWindow.setAuxWindow(nullptr);
                                if (mainWindow.workArea()) SetFocus(mainWindow.workArea()->window);
                            });
}

}  // namespace kalko
