// The toolkit's two process-wide metrics and what follows from them.
//
// The application sets the spacing unit (the gap between panel children and
// the panel margins) and the button size S (the height of every `Button`):
//     setSpacingUnit(2); setButtonSize(settings' "Button Size");
// Buttons read them when they are created; a change of S takes effect for
// buttons made afterwards (the button font follows S on its own).
#pragma once

#include <cstdint>

namespace kalko {

// Always even: an odd request is rounded up by one.
void setSpacingUnit(int unit);
int spacingUnit();

// At least 12 pixels.
void setButtonSize(int size);
int buttonSize();

// The parts of a button of size S (integer divisions throughout).
struct ButtonGeometry {
    int size = 0;        // S: the height, and the width of a button of 0 units
    int corner = 0;      // r: diameter of the rounded corners, S / 5
    int bevel = 0;       // b: depth of the light and dark edges, (S / 5 + 1) / 2
    int margin = 0;      // t: inner margin above and below the content, (S / 5 + 2) / 4
    int fontHeight = 0;  // caption font height, S - b - 2t - 1
};
ButtonGeometry buttonGeometry(int size);

// Width units of a button that fits its caption.
constexpr std::uint8_t FitCaption = 255;

// ((u + 2) x S + u x spacing) / 2: 0 units make a square button.
int buttonWidth(int units, int size, int spacing);

// The width left for the content when a button is `width` wide (released):
// from 1 to width - bevel.
int contentWidth(int width, const ButtonGeometry& geometry);

// The units a button of 0 units takes for a caption `captionWidth` wide in
// the button font: 0 when it fits, else 3e / 2 / (font height) + 1 for an
// overflow of e pixels (at most 254).
int unitsToFit(int captionWidth, const ButtonGeometry& geometry, int spacing);

}  // namespace kalko
