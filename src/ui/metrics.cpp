/*
 * Keeps one scale, spacing unit and button size for the whole process, and derives button parts,
 * widths and units by integer division.
 */
#include "ui/metrics.h"

#include <algorithm>

namespace kalko {

namespace {

Scale current;
int spacing = 2;
int size = 20;

}  // namespace

void setScale(Scale scale) { current = scale; }
Scale scale() { return current; }

void setSpacingUnit(int unit) { spacing = unit + (unit & 1); }
int spacingUnit() { return spacing; }
int spacingPixels() { return current.even(spacing); }

void setButtonSize(int s) { size = std::max(s, 12); }
int buttonSize() { return size; }
int buttonPixels() { return current(size); }

ButtonGeometry buttonGeometry(int s) {
    ButtonGeometry g;
    g.size = s;
    g.corner = s / 5;
    g.bevel = (s / 5 + 1) / 2;
    g.margin = (s / 5 + 2) / 4;
    g.fontHeight = s - g.bevel - 2 * g.margin - 1;
    return g;
}

int buttonWidth(int units, int s, int gap) { return ((units + 2) * s + units * gap) / 2; }

int contentWidth(int width, const ButtonGeometry& geometry) { return width - geometry.bevel - 1; }

// With S 20 and gap 2 the content width is 17 and the font height 15. A caption 40 wide overflows
// by 23, so 34 / 15 + 1 gives 3 units. The cap of 254 stays below FitCaption.
int unitsToFit(int captionWidth, const ButtonGeometry& geometry, int gap) {
    const int overflow = captionWidth - contentWidth(buttonWidth(0, geometry.size, gap), geometry);
    if (overflow <= 0 || geometry.fontHeight <= 0) return 0;
    return std::min(3 * overflow / 2 / geometry.fontHeight + 1, 254);
}

}  // namespace kalko
