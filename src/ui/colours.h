// Colour operations for button faces and embossed drawing. A colour is the
// platform's 0x00BBGGRR word; -1 (noColour) stands for "not given".
#pragma once

#include <cstdint>

namespace kalko {

using Colour = std::uint32_t;
constexpr Colour noColour = 0xFFFFFFFF;
constexpr Colour black = 0x000000;
constexpr Colour white = 0xFFFFFF;

// Each channel halved.
constexpr Colour darkShade(Colour c) { return (c >> 1) & 0x7F7F7F; }

// Each channel half way to full intensity.
constexpr Colour lightShade(Colour c) {
    Colour result = 0;
    for (int shift = 0; shift < 24; shift += 8) result |= ((((c >> shift) & 0xFF) + 255) / 2) << shift;
    return result;
}

constexpr Colour inverseColour(Colour c) { return c ^ 0xFFFFFF; }

// Black on a bright face, white on a dark one.
constexpr Colour contrastColour(Colour c) {
    const Colour sum = (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF);
    return sum > 382 ? black : white;
}

}  // namespace kalko

namespace kalko {

// A button's caption and glyph colour: the stored one, else the inverse of the
// face (buttons with the inverted-text flag) or the contrast colour.
constexpr Colour buttonTextColour(Colour stored, Colour face, bool inverted) {
    if (stored != noColour) return stored;
    return inverted ? inverseColour(face) : contrastColour(face);
}

}  // namespace kalko
