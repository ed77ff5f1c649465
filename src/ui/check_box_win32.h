// A `CheckBox`, optionally bound to bits of a word of the caller's:
//
//   CheckBox(0, "Group digits", 0, panel->window(), {}, &formatWord, 0x0100);
//
// The caption is drawn by the control, left of the box when the side-label
// code is a left one or 0, else right of it; no separate side label is drawn.
// It starts checked with CheckBoxChecked or when any bit of the mask is set in
// the bound word. When the user changes it, the mask bits are set or cleared
// in the word, then the callback hears the new state (1 or 0), or the parent
// gets WM_COMMAND with the state in the high word.
#pragma once

#include <cstdint>

#include "ui/component_win32.h"

namespace kalko {

constexpr std::uint32_t CheckBoxChecked = 0x8000;  // state, also the initial state

class CheckBox : public Component {
public:
    CheckBox(std::uint16_t id, const char* text, std::uint32_t flags, HWND parent, Callback change = {},
             std::uint32_t* bound = nullptr, std::uint32_t mask = 0);

    static void registerClass();

    int kind() const override { return CheckBoxKind; }
    bool checked() const { return flags() & CheckBoxChecked; }
    // Sets the box and the stored state without telling anyone.
    void setChecked(bool on);

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The label code only chooses the side of the box the caption is on.
    std::uint32_t sideLabelCode() const override { return 0; }

private:
    void takeChange();

    Callback change_;
    std::uint32_t* bound_;  // not owned
    std::uint32_t mask_;
};

// Width and height of a check box or radio button for a caption in the
// parent's font: the caption plus one and a half times its height for the box.
Size checkControlSize(HWND parent, std::string_view caption);

}  // namespace kalko
