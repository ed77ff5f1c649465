// The messages waiting for this thread, handled as the program's message loop
// would: posted closings, changes and repaints happen here.
#pragma once

#include <windows.h>

namespace kalko {

// Every waiting message (only those of `window` when given) is translated and
// dispatched. A WM_QUIT that a closing main window posted is taken and
// dropped: no later test's loop would run.
inline void pump(HWND window = nullptr) {
    MSG message;
    while (PeekMessageA(&message, window, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace kalko
