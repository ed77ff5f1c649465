// A `Label`: its caption centred on one line, in its colour, in the font of
// its size code (flags & 0x70, label_fonts.h: 0 the parent's font, 0x10 one
// and a half times as high and so on), sized to the caption.
//
//   Label(0, "Output format", 0x20, panel->window());          // twice as high, bold
//   Label(0, "Ready", 0, panel->window(), 0x0000FF);           // red
#pragma once

#include "ui/colours.h"
#include "ui/component_win32.h"

namespace kalko {

class Label : public Component {
public:
    Label(std::uint16_t id, const char* text, std::uint32_t flags, HWND parent, Colour textColour = noColour);

    static void registerClass();

    int kind() const override { return LabelKind; }
    Colour textColour() const { return colour_; }

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paint();

    Colour colour_;            // noColour: the device context's own
    GdiObject<HFONT> font_;    // owned; none for size code 0 (the parent's font)
};

}  // namespace kalko
