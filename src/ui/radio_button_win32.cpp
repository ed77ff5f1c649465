/*
 * Keeps three records of a choice in step: the native button's check mark, the RadioChecked flag
 * and, if given, the caller's bound word. The constructor works out the state from the flag and
 * the word, then pushes it to the button. User actions run the other way: the base procedure
 * handles the message first, then takeChange compares the button with the flag, and a new check
 * goes to the word and then to notify.
 */
#include "ui/radio_button_win32.h"

#include "ui/check_box_win32.h"

namespace kalko {

namespace {

LRESULT CALLBACK radioButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
PrivateClass radioButtonClass = {"Kalko2.RadioButton", "BUTTON", true, radioButtonProcedure};
LRESULT CALLBACK radioButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return dispatchToComponent(radioButtonClass, window, message, wParam, lParam);
}

constexpr DWORD radioButtonStyle = 0x50000009;  // auto radio button, child, visible

bool labelOnTheLeft(std::uint32_t flags) {
    const std::uint32_t code = flags & LabelMask;
    return code != 0 && code <= LabelLeftCentre;
}

}  // namespace

void RadioButton::registerClass() { ensureRegistered(radioButtonClass); }

RadioButton::RadioButton(std::uint16_t id, const char* text, std::uint32_t flags, HWND parent, Callback change,
                         std::uint32_t* bound, std::uint32_t value)
    : Component(id, text, flags), change_(std::move(change)), bound_(bound), value_(value) {
    setKeyboardStop(!(flags & NeverKeepsFocus));
    // The word can add the initial check but not remove it: RadioChecked passed in the flags stays
    // set even when the word disagrees.
    if (boundSaysChecked()) setFlag(RadioChecked, true);
    const DWORD style = radioButtonStyle | (labelOnTheLeft(flags) ? BS_LEFTTEXT : 0);
    createWindow(radioButtonClass, 0, style, parent, checkControlSize(parent, caption()));
    if (window()) SendMessageA(window(), BM_SETCHECK, checked() ? BST_CHECKED : BST_UNCHECKED, 0);
    rebuildTooltip();
}

bool RadioButton::boundSaysChecked() const {
    if (!bound_) return false;
    // With the word 0x13 and the value 0x10 this gives true, the no-bit test false and plain
    // equality false. If both flags are set, this one wins, here and in takeChange.
    if (flags() & RadioWhenAnyBit) return (*bound_ & value_) != 0;
    if (flags() & RadioWhenNoBit) return (*bound_ & value_) == 0;
    return *bound_ == value_;
}

void RadioButton::setChecked(bool on) {
    setFlag(RadioChecked, on);
    SendMessageA(window(), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

void RadioButton::takeChange() {
    const bool now = SendMessageA(window(), BM_GETCHECK, 0, 0) == BST_CHECKED;
    if (now == checked()) return;
    setFlag(RadioChecked, now);
    if (!now) return;  // unchecked by the group's new choice, which does the telling
    if (bound_) {
        if (flags() & RadioWhenAnyBit) {
            *bound_ |= value_;
        } else if (flags() & RadioWhenNoBit) {
            *bound_ &= ~value_;
        } else {
            *bound_ = value_;
        }
    }
    notify(change_, 1);
}

LRESULT RadioButton::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONUP:
    case WM_KEYUP:
    // BM_CLICK makes the control send itself a button-up, so takeChange runs twice; the second run
    // finds no difference and returns.
    case BM_CLICK: {
        const LRESULT result = callBase(message, wParam, lParam);
        takeChange();
        return result;
    }
    case BM_SETCHECK: {
        // The group unchecks its other members so, and their state follows
        // quietly; a button checked by a click tells in takeChange.
        const LRESULT result = callBase(message, wParam, lParam);
        // A check is not recorded here, because takeChange recognises a click by the flag still
        // being clear; setting it now would silence the word and the callback.
        if (wParam == BST_UNCHECKED) setFlag(RadioChecked, false);
        return result;
    }
    default: return Component::handleMessage(message, wParam, lParam);
    }
}

}  // namespace kalko
