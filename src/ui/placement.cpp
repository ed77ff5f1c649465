/*
 * Computes window positions on plain rectangles, with no calls to the system. Alignment treats the
 * two axes separately through one helper, and the fitting function first cuts the size and then
 * leaves the move to keepInside.
 */
#include "ui/placement.h"

#include <algorithm>

namespace kalko {

namespace {

// One axis: the near and far bits, the window's edges and the frame's.
int alignedStart(unsigned bits, int start, int length, int frameStart, int frameEnd) {
    switch (bits) {
    case 1: return frameStart;
    case 2: return frameEnd - length;
    // Centres: a length of 40 in a frame from 0 to 100 starts at 30.
    case 3: return (frameStart + frameEnd - length) / 2;
    default: return start;
    }
}

}  // namespace

Rect alignByCode(const Rect& window, const Rect& frame, unsigned code) {
    const int left = alignedStart(code & 3, window.left, window.width(), frame.left, frame.right);
    const int top = alignedStart((code >> 2) & 3, window.top, window.height(), frame.top, frame.bottom);
    return window.movedTo({left, top});
}

Rect keepInside(const Rect& window, const Rect& area) {
    int dx = 0;
    int dy = 0;
    if (window.right > area.right) dx = area.right - window.right;
    if (window.bottom > area.bottom) dy = area.bottom - window.bottom;
    // Tested with the shift so far included, so the left and top edges win when the window is too
    // large.
    if (window.left + dx < area.left) dx = area.left - window.left;
    if (window.top + dy < area.top) dy = area.top - window.top;
    return window.movedBy(dx, dy);
}

Rect fitInside(const Rect& window, const Rect& area) {
    const Rect cut = {window.left, window.top, window.left + std::min(window.width(), area.width()),
                      window.top + std::min(window.height(), area.height())};
    return keepInside(cut, area);
}

bool liesWithin(const Rect& window, const Rect& screen) {
    return window.left >= screen.left && window.top >= screen.top && window.right <= screen.right &&
           window.bottom <= screen.bottom;
}

// Takes the bottom border to be as thick as a side one and gives the rest of the height to the
// top. A frame of 16 by 39 yields (8, 31).
Point clientOffsetFromFrame(Size frame) { return {frame.width / 2, frame.height - frame.width / 2}; }

}  // namespace kalko
