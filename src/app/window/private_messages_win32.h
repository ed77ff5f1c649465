// The private messages of the program's own windows, in one list so that no
// two share a number. The numbers stay as they are: tests and a second start
// of the program send them. The toolkit's own message, MSG_STORE_VALUE
// (WM_USER + 257), stays with the toolkit, which sees nothing of the program.
#pragma once

#include <windows.h>

#include "ui/component_win32.h"

namespace kalko {

// To the main window.
// Posted by the hot key dialog: wParam the new hot key, lParam the old one.
constexpr UINT MSG_HOTKEY_CHANGED = WM_USER + 261;
// The tray icon's callback: wParam the icon id, lParam the mouse message.
constexpr UINT MSG_TRAY_NOTIFY = WM_USER + 262;
// Asked by a second start of the program: 1 when starting again is to close
// this one (the flag ToggleStartup), else 0.
constexpr UINT MSG_QUERY_TOGGLE_MODE = WM_USER + 264;
// Posted to itself on activation: puts the windows it owns back above it once
// the activation is complete (the system may lift the owner over them).
constexpr UINT MSG_KEEP_OWNED_ABOVE = WM_USER + 266;

// To the work area, posted after a paste, so that the pasted text takes the
// work-area font once it is in place.
constexpr UINT MSG_REFRESH_FONT = WM_USER + 258;  // 1282

// Posted by the format and hot key dialogs to themselves: closing waits for
// the end of the handler that asked for it, so that no control is destroyed
// inside its own handler.
constexpr UINT MSG_CLOSE_DIALOG = WM_USER + 1;

constexpr bool allDistinct() {
    const UINT messages[] = {MSG_STORE_VALUE, MSG_HOTKEY_CHANGED, MSG_TRAY_NOTIFY, MSG_QUERY_TOGGLE_MODE,
                             MSG_KEEP_OWNED_ABOVE, MSG_REFRESH_FONT, MSG_CLOSE_DIALOG};
    for (const UINT& a : messages)
        for (const UINT& b : messages)
            if (&a != &b && a == b) return false;
    return true;
}
static_assert(allDistinct());

}  // namespace kalko
