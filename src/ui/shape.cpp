/*
 * Finds the largest whole-number scale at which a glyph fits a rectangle, and the origin that
 * centres it.
 */
#include "ui/shape.h"

namespace kalko::Shape {

Fit fit(const Glyph& glyph, const Rect& rect, bool asRow) {
    const int across = (asRow ? glyph.advance() : glyph.width()) + 1;
    const int down = glyph.height() + 1;
    const int width = rect.width();
    const int height = rect.height();
    // A glyph of 10 by 8 cells in 35 by 24 pixels gets scale 3 and a left margin of (35 - 30 + 1)
    // / 2 = 3.
    int scale = width / across < height / down ? width / across : height / down;
    if (width / across == 0 || height / down == 0) scale = 1;
    return {scale, {rect.left + (width - across * scale + 1) / 2, rect.top + (height - down * scale + 1) / 2}};
}

}  // namespace kalko::Shape
