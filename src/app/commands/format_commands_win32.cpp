// The main window's side of the output format dialog.
#include "app/commands/format_commands_win32.h"

#include "app/dialogs/format_dialog_win32.h"
#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"

namespace kalko {

HWND editFormat(MainWindow& mainWindow, int index) {
    if (!mainWindow.workArea()) return nullptr;
    return openFormatDialog(mainWindow.settings().formatTable(), index, mainWindow.workArea()->window,
                            [&mainWindow](HWND dialog) {
                                // The callback holds mainWindow by reference, so the main window
                                // must outlive the dialog. The auxiliary window is cleared only if
                                // it is still this dialog, so another one set meanwhile is kept.
                                if (mainWindow.auxWindow() == dialog) mainWindow.setAuxWindow(nullptr);
                                if (mainWindow.workArea()) SetFocus(mainWindow.workArea()->window);
                            });
}

}  // namespace kalko
