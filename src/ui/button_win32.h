// A `Button`: drawn by the toolkit (rounded bevel, face, dark and light
// shades, focus outline), showing its caption or a glyph.
//
//   Button(id, "+: Addition operator", 0, panel->window(), {}, nullptr, 0, 0x007F00);
//   Button(0, ": Erase previous character", ButtonRepeats, parent, {}, &Shape::leftArrow, 0, 0x00007F);
//
// Height S (metrics.h); width ((u + 2) x S + u x spacing) / 2 for u width
// units, u = FitCaption (255) taking the fewest units that fit the caption.
// An ordinary button notifies NotifyClicked (3) when released inside itself
// (mouse) or on Enter/Space up; a repeating one (ButtonRepeats) notifies
// NotifyPressed (2) on the press and, held with the mouse, on every repeat.
// Face colour noColour is the system button face; text colour noColour is
// derived: contrast of the face, or its inverse with ButtonInvertedText.
#pragma once

#include <cstdint>

#include "ui/colours.h"
#include "ui/component_win32.h"
#include "ui/metrics.h"
#include "ui/shape.h"

namespace kalko {

constexpr std::uint32_t ButtonPressed = 0x8000;        // state
constexpr std::uint32_t ButtonRepeats = 0x10000;
constexpr std::uint32_t ButtonInvertedText = 0x20000;

constexpr int NotifyPressed = 2;
constexpr int NotifyClicked = 3;

class Button : public Component {
public:
    Button(std::uint16_t id, const char* text, std::uint32_t flags, HWND parent, Callback action = {},
           const Shape::Glyph* glyph = nullptr, std::uint8_t widthUnits = 0, Colour face = noColour,
           Colour textColour = noColour);

    static void registerClass();

    int kind() const override { return ButtonKind; }

    const Shape::Glyph* glyph() const { return glyph_; }
    void setGlyph(const Shape::Glyph* glyph);
    // The units the button is wide (after fitting, the units found).
    int widthUnits() const { return widthUnits_; }
    // Resizes the button to `units` width units (at most 254).
    void setWidthUnits(int units);
    // The caption's width in the button font.
    int captionWidth() const;
    // The content width left beside the caption: client width - bevel - caption - 1.
    int freeWidth() const;
    bool pressed() const { return flags() & ButtonPressed; }
    Colour faceColour() const;
    Colour textColour() const;

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // From the button's own height, which is S when it was made.
    ButtonGeometry geometry() const;
    void paint();
    void setPressed(bool on);
    void stopRepeating();
    void onMouseDown();
    void onMouseUp(LPARAM lParam);

    Callback action_;
    const Shape::Glyph* glyph_;  // not owned: the glyph set is static
    int widthUnits_;
    Colour face_;
    Colour text_;
};

// The caption font of buttons at the current button size, and for a caption
// font height; owned by the toolkit.
HFONT currentButtonFont();
HFONT buttonFontFor(int height);

}  // namespace kalko
