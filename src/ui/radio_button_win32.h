// A `RadioButton`, optionally bound to a word of the caller's. Put each group
// in a panel of its own: Tab leaves a group as a whole.
//
//   RadioButton(0, "Degrees", 0, group->window(), {}, &unit, 0);   // checked when unit == 0
//   RadioButton(0, "On", RadioWhenAnyBit, group->window(), {}, &flagsWord, 0x10);
//
// The caption is drawn by the control, left of the button for a left-side
// label code, else right of it. Without RadioWhenAnyBit / RadioWhenNoBit it is checked when the bound word
// equals the value; with them, when the word has any / none of the value's
// bits. When the user checks it, the word takes the value (or has the bits set
// / cleared), then the callback hears 1, or the parent gets WM_COMMAND.
#pragma once

#include <cstdint>

#include "ui/component_win32.h"

namespace kalko {

constexpr std::uint32_t RadioChecked = 0x8000;  // state, also the initial state
constexpr std::uint32_t RadioWhenAnyBit = 0x10000;
constexpr std::uint32_t RadioWhenNoBit = 0x20000;

class RadioButton : public Component {
public:
    RadioButton(std::uint16_t id, const char* text, std::uint32_t flags, HWND parent, Callback change = {},
                std::uint32_t* bound = nullptr, std::uint32_t value = 0);

    static void registerClass();

    int kind() const override { return RadioButtonKind; }
    bool checked() const { return flags() & RadioChecked; }
    // Sets the button and the stored state without telling anyone.
    void setChecked(bool on);

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The label code only chooses the side of the box the caption is on.
    std::uint32_t sideLabelCode() const override { return 0; }

private:
    bool boundSaysChecked() const;
    void takeChange();

    Callback change_;
    std::uint32_t* bound_;  // not owned
    std::uint32_t value_;
};

}  // namespace kalko
