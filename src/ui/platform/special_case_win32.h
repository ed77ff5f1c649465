// The last resort for an exception that escapes the handling of a message.
// The i686 toolchain cannot unwind through the system's own frames, so every
// window procedure of the program catches at its own boundary.
#pragma once

#include <windows.h>

namespace kalko {

// "A special case could not be handled.", titled "Special case".
void reportSpecialCase(HWND owner);

// Runs handler() and answers what it answers; an exception is reported over
// the root owner of the window whose message threw, and the message answers
// `failed`. The root owner is the main window wherever the exception rose, as
// in the message loop's own report, and it outlives a dialog that closes.
template <class Handler>
LRESULT guardMessage(HWND window, Handler&& handler, LRESULT failed = 0) noexcept {
    try {
        return handler();
    } catch (...) {
        reportSpecialCase(GetAncestor(window, GA_ROOTOWNER));
        return failed;
    }
}

}  // namespace kalko
