// The output format dialog: the options of one output format, edited in
// copies and written back into the format's word on "Ok".
#pragma once

#include <windows.h>

#include <functional>

#include "numbers/output_formats.h"

namespace kalko {

constexpr const char* formatDialogClass = "Format";  // also the window's title

// Opens the dialog on word `index` (0 to 6) of the table, centred on the
// owner's client area and owned by the window above it, or brings the open
// one to the front: there is one at a time, and a second call changes
// nothing. Answers the dialog's window, or none when it cannot be made.
// "Ok" or Enter writes the choices into the word; "Cancel", Escape and
// closing change nothing; either way `closed` hears the dialog's window once
// it is gone. The table must outlive the dialog.
HWND openFormatDialog(FormatTable& table, int index, HWND owner, std::function<void(HWND)> closed);

// The open dialog's window, or none.
HWND openFormatDialogWindow();

}  // namespace kalko
