/*
 * Creates and draws a window that shows one centred line of text. The constructor chooses the font
 * and measures the caption on the parent's device context, so that the window can be made at its
 * final size at once. From then on handleMessage does the drawing itself and leaves only the
 * messages it does not handle to its base.
 */
#include "ui/label_win32.h"

#include <string>

#include "ui/fonts_win32.h"
#include "ui/label_fonts.h"

namespace kalko {

namespace {

LRESULT CALLBACK labelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
PrivateClass labelClass = {"Kalko2.Label", "STATIC", false, labelProcedure};
LRESULT CALLBACK labelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return dispatchToComponent(labelClass, window, message, wParam, lParam);
}

}  // namespace

void Label::registerClass() { ensureRegistered(labelClass); }

Label::Label(std::uint16_t id, const char* text, std::uint32_t flags, HWND parent, Colour textColour)
    : Component(id, text, flags), colour_(textColour) {
    setKeyboardStop(!(flags & NeverKeepsFocus));
    const HFONT parentFont = componentFont(parent);
    Size extent;
    {
        // The parent's font is selected before labelFont is called, because that call gets only
        // this device context and the size code to work from.
        WindowDC dc(parent);
        SelectedObject base(dc.get(), parentFont);
        font_ = labelFont(dc.get(), flags & LabelSizeMask);
        SelectedObject own(dc.get(), font_.get());
        extent = textExtent(dc.get(), caption());
    }
    createWindow(labelClass, 0, WS_CHILD | WS_VISIBLE, parent, extent);
    // WM_SETFONT does not pass ownership, so font_ has to live as long as the window uses it. Size
    // code 0 leaves font_ empty and sends nothing.
    if (font_ && window()) SendMessageA(window(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    rebuildTooltip();
}

void Label::paint() {
    PaintDC paintDC(window());
    const HDC dc = paintDC.get();
    RECT client;
    GetClientRect(window(), &client);
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageA(GetParent(window()), WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(dc),
                                                             reinterpret_cast<LPARAM>(window())));
    FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    SelectedObject font(dc, componentFont(window()));
    // The parent may have set a text colour in this device context while it answered
    // WM_CTLCOLORSTATIC, so the colour is read or replaced only after that message.
    const COLORREF previousColour = colour_ == noColour ? GetTextColor(dc) : SetTextColor(dc, colour_);
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const std::string shown(caption());
    DrawTextA(dc, shown.c_str(), static_cast<int>(shown.size()), &client,
              DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    SetBkMode(dc, previousMode);
    SetTextColor(dc, previousColour);
}

LRESULT Label::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        paint();
        paintLabel();
        return 0;
    // Reports the background as erased, since paint fills the whole client area; erasing first
    // would only flicker.
    case WM_ERASEBKGND: return 1;
    case WM_SETTEXT: {
        const LRESULT result = callBase(message, wParam, lParam);
        InvalidateRect(window(), nullptr, FALSE);
        return result;
    }
    default: return Component::handleMessage(message, wParam, lParam);
    }
}

}  // namespace kalko
