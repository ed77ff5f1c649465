// The toolkit's process-wide metrics and what follows from them.
//
// The application sets the spacing unit (the gap between panel children and
// the panel margins) and the button size S (the height of every `Button`),
// both as lengths at 96 DPI, and the scale of the display it draws on:
//     setScale(Scale(windowDpi(mainWindow)));
//     setSpacingUnit(2); setButtonSize(settings' "Button Size");
// Every length the toolkit measures in pixels goes through the scale:
// spacingPixels() and buttonPixels() are the two metrics on the screen.
// Buttons read them when they are created; a change takes effect for
// buttons made afterwards (the button font follows S on its own).
#pragma once

#include <cstdint>

namespace kalko {

// Pixels at a display's DPI for lengths given at 96 DPI, rounded to the
// nearest pixel; at 96 DPI every length stays as it is.
class Scale {
public:
    static constexpr int baseDpi = 96;
    constexpr Scale() = default;
    // A DPI that cannot be (0 or less) counts as 96.
    constexpr explicit Scale(int dpi) : dpi_(dpi > 0 ? dpi : baseDpi) {}
    constexpr int dpi() const { return dpi_; }
    constexpr int operator()(int length) const {
        // Halves round away from 0: an offset and its opposite stay opposite.
        const long long scaled = static_cast<long long>(length) * dpi_;
        const long long half = baseDpi / 2;
        return static_cast<int>((scaled >= 0 ? scaled + half : scaled - half) / baseDpi);
    }
    // Scaled to an even length, the nearest one (half up); an odd length
    // counts as the even one above it.
    constexpr int even(int length) const { return 2 * (*this)((length + 1) / 2); }

private:
    int dpi_ = baseDpi;
};

void setScale(Scale scale);
Scale scale();

// Always even: an odd request is rounded up by one. At 96 DPI.
void setSpacingUnit(int unit);
int spacingUnit();
// The spacing unit on the display: scaled, and still even.
int spacingPixels();

// At least 12 pixels at 96 DPI.
void setButtonSize(int size);
int buttonSize();
// S on the display.
int buttonPixels();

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
