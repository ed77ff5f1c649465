// The arithmetic of window placement: aligning a rectangle inside a frame by a
// four-bit position code, and keeping a rectangle inside the desktop work
// area. The platform edge (placement_win32.h) gathers the rectangles from the
// windows and moves them; everything here works on plain rectangles.
#pragma once

#include "ui/geometry.h"

namespace kalko {

// Position code bits: 1 left edge, 2 right edge (both: centred across);
// 4 top edge, 8 bottom edge (both: centred down). An axis without a bit keeps
// the window where it is.
constexpr unsigned PositionLeft = 1;
constexpr unsigned PositionRight = 2;
constexpr unsigned PositionTop = 4;
constexpr unsigned PositionBottom = 8;

// `window` and `frame` in the same coordinates; the result keeps the size.
Rect alignByCode(const Rect& window, const Rect& frame, unsigned code);

// Moves `window`, keeping its size, inside `area`: first back from the right
// and bottom edges, then from the left and top, so that a window larger than
// the area ends on its left and top edges.
Rect keepInside(const Rect& window, const Rect& area);

// As keepInside, after cutting the window down to the area's size where it
// is wider or higher: all of it then lies inside.
Rect fitInside(const Rect& window, const Rect& area);

// Whether all of `window` lies within `screen`.
bool liesWithin(const Rect& window, const Rect& screen);

// Where the client area starts within the outer rectangle, for a window whose
// outer rectangle is empty, from the extra size of its frame.
Point clientOffsetFromFrame(Size frame);

}  // namespace kalko
