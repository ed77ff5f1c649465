// Drawing the glyphs of shape.h. Glyphs with a colour table draw in their own
// colours, the others in `colour`.
//
//   drawGlyph(dc, Shape::leftArrow, contentRect, textColour);
//   drawGlyphRow(dc, Shape::logo, stripRect, darkShade(captionColour));
#pragma once

#include <windows.h>

#include "ui/shape.h"

namespace kalko {

// Fills the polygon at (x0 + scale x px, y0 + scale x py) with the selected brush.
void drawPolygon(HDC dc, const Shape::Polygon& polygon, int x0, int y0, int scale);
// Fitted and centred in the rectangle.
void drawGlyph(HDC dc, const Shape::Glyph& glyph, const Rect& rect, Colour colour);
// The polygons side by side, fitted by the glyph's advance.
void drawGlyphRow(HDC dc, const Shape::Glyph& glyph, const Rect& rect, Colour colour);

}  // namespace kalko
