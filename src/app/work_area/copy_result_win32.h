// "Copy Result": the current line's result on the clipboard as plain text.
#pragma once

#include <windows.h>

#include <string_view>

namespace kalko {

struct WorkArea;

// Copies the result of the line under the caret without group marks. A line
// that does not show the result Enter would write is evaluated first, exactly
// as Enter does; an error is shown in the line and copies nothing.
void copyResult(WorkArea& workArea);

// Puts the text on the clipboard as CF_UNICODETEXT and CF_TEXT, in place of
// what it held; false, and the clipboard as it was, when it cannot be had.
bool putOnClipboard(HWND owner, std::string_view text);

}  // namespace kalko
