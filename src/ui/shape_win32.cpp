/*
 * Fills the polygons of a glyph through GDI, either overlaid on one grid or side by side as a row.
 * Both glyph functions go through drawPolygons, which takes scale and origin from Shape::fit,
 * selects a brush for each polygon and passes it to drawPolygon. The null pen leaves the outline
 * undrawn.
 */
#include "ui/shape_win32.h"

#include "ui/platform/handles_win32.h"

namespace kalko {

namespace {

void drawPolygons(HDC dc, const Shape::Glyph& glyph, const Rect& rect, Colour colour, bool asRow) {
    const Shape::Fit fitted = Shape::fit(glyph, rect, asRow);
    SelectedObject pen(dc, GetStockObject(NULL_PEN));
    GdiObject<HBRUSH> common(glyph.hasColours() ? nullptr : CreateSolidBrush(colour));
    int x = fitted.origin.x;
    for (std::uint32_t i = 0; i < glyph.count(); ++i) {
        const Shape::Polygon& polygon = glyph.polygon(i);
        const Shape::GridPoint offset = glyph.offset(i);
        // Must stay declared before the selection below: destruction runs in reverse order, so the
        // selection ends before the brush goes.
        GdiObject<HBRUSH> own(glyph.hasColours() ? CreateSolidBrush(glyph.colour(i)) : nullptr);
        SelectedObject brush(dc, own ? own.get() : common.get());
        drawPolygon(dc, polygon, x + offset.x * fitted.scale, fitted.origin.y + offset.y * fitted.scale,
                    fitted.scale);
        // The same step as in Glyph::advance, times the scale: at scale 2, offset 0 and maxX 4
        // move x by 10.
        if (asRow) x += fitted.scale * (offset.x + polygon.maxX() + 1);
    }
}

}  // namespace

void drawPolygon(HDC dc, const Shape::Polygon& polygon, int x0, int y0, int scale) {
    if (polygon.count() < 3) return;  // an empty letter of the logo only takes room
    POINT points[Shape::maxPoints];
    for (std::uint32_t i = 0; i < polygon.count(); ++i) {
        points[i] = {x0 + scale * polygon.points()[i].x, y0 + scale * polygon.points()[i].y};
    }
    Polygon(dc, points, static_cast<int>(polygon.count()));
}

void drawGlyph(HDC dc, const Shape::Glyph& glyph, const Rect& rect, Colour colour) {
    drawPolygons(dc, glyph, rect, colour, false);
}

void drawGlyphRow(HDC dc, const Shape::Glyph& glyph, const Rect& rect, Colour colour) {
    drawPolygons(dc, glyph, rect, colour, true);
}

}  // namespace kalko
