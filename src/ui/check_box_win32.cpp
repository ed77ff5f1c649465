/*
 * Wraps the platform's automatic check box and mirrors its state in the CheckBoxChecked flag and,
 * when bound, in bits of the caller's word. The control toggles itself; handleMessage lets it
 * finish with a click or key, then takeChange compares it with the flag and passes on a
 * difference. setChecked works the other way, from the program to flag and control, and leaves the
 * bound word as it was.
 */
#include "ui/check_box_win32.h"

#include "ui/fonts_win32.h"

namespace kalko {

namespace {

LRESULT CALLBACK checkBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
PrivateClass checkBoxClass = {"Kalko2.CheckBox", "BUTTON", true, checkBoxProcedure};
LRESULT CALLBACK checkBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return dispatchToComponent(checkBoxClass, window, message, wParam, lParam);
}

constexpr DWORD checkBoxStyle = 0x50010003;  // auto check box, tab stop, child, visible

}  // namespace

Size checkControlSize(HWND parent, std::string_view caption) {
    WindowDC dc(parent);
    SelectedObject font(dc.get(), componentFont(parent));
    const int height = fontHeight(dc.get());
    const Size extent = textExtent(dc.get(), caption);
    // A caption 60 wide and 13 high gives 60 + 39 / 2 = 79 by 13.
    return {extent.width + height * 3 / 2, height};
}

void CheckBox::registerClass() { ensureRegistered(checkBoxClass); }

CheckBox::CheckBox(std::uint16_t id, const char* text, std::uint32_t flags, HWND parent, Callback change,
                   std::uint32_t* bound, std::uint32_t mask)
    : Component(id, text, flags), change_(std::move(change)), bound_(bound), mask_(mask) {
    setKeyboardStop(!(flags & NeverKeepsFocus));
    // The word is only read here. When just some of the mask bits are set, they stay that way
    // until the user changes the box.
    if (bound_ && (*bound_ & mask_)) setFlag(CheckBoxChecked, true);
    const DWORD style = checkBoxStyle | ((flags & LabelMask) <= LabelLeftCentre ? BS_LEFTTEXT : 0);
    createWindow(checkBoxClass, 0, style, parent, checkControlSize(parent, caption()));
    if (window()) SendMessageA(window(), BM_SETCHECK, checked() ? BST_CHECKED : BST_UNCHECKED, 0);
    rebuildTooltip();
}

void CheckBox::setChecked(bool on) {
    setFlag(CheckBoxChecked, on);
    SendMessageA(window(), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CheckBox::takeChange() {
    const bool now = SendMessageA(window(), BM_GETCHECK, 0, 0) == BST_CHECKED;
    // A release outside the box or a key that toggles nothing also leads here, and must not be
    // reported as a change.
    if (now == checked()) return;
    // Word and flag are updated before the callback, which can read the new state from either.
    // With mask 0x0100, clearing the box turns 0x0103 into 0x0003.
    if (bound_) *bound_ = now ? *bound_ | mask_ : *bound_ & ~mask_;
    setFlag(CheckBoxChecked, now);
    notify(change_, now ? 1 : 0);
}

LRESULT CheckBox::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONUP:
    case WM_KEYUP:
    case BM_CLICK: {
        // The platform control toggles itself on these; the change is read after it.
        const LRESULT result = callBase(message, wParam, lParam);
        takeChange();
        return result;
    }
    default: return Component::handleMessage(message, wParam, lParam);
    }
}

}  // namespace kalko
