/*
 * Draws a push button and tracks its presses without the platform button's own handling. Mouse,
 * keyboard and timer messages meet in handleMessage; they change the ButtonPressed flag through
 * setPressed, which invalidates the window so that paint shows the new state. The action is
 * notified on release for an ordinary button, and on the press and each timer tick for a repeating
 * one. Losing the focus or the mouse capture stops the timer and raises the button without a
 * notification.
 */
#include "ui/button_win32.h"

#include <algorithm>
#include <map>
#include <string>

#include "ui/fonts_win32.h"
#include "ui/metrics.h"
#include "ui/shape_win32.h"

namespace kalko {

namespace {

// Declared ahead because the class record and the procedure refer to each other.
LRESULT CALLBACK buttonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
PrivateClass buttonClass = {"Kalko2.Button", "BUTTON", true, buttonProcedure};
LRESULT CALLBACK buttonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return dispatchToComponent(buttonClass, window, message, wParam, lParam);
}

// Timer ids belong to their window, so all buttons can share this one.
constexpr UINT_PTR repeatTimer = 1;

// The face of buttons without their own, as the system had it at start-up.
Colour systemFace() {
    // Read at the first call and kept, so a later change of the system colours does not reach
    // these buttons.
    static const Colour face = GetSysColor(COLOR_BTNFACE);
    return face;
}

// A failed query leaves the value at 0, which callers take as a setting like any other.
UINT keyboardSetting(UINT which) {
    UINT value = 0;
    SystemParametersInfoA(which, 0, &value, 0);
    return value;
}

// A rounded rectangle covering [left, right) x [top, bottom) in one colour.
void fillRounded(HDC dc, int left, int top, int right, int bottom, int corner, Colour colour) {
    // Brush and pen are declared before their selections and so destroyed after them; GDI does not
    // delete a pen or brush that is still selected. The pen has the fill's colour, or an outline
    // would show.
    GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, colour));
    SelectedObject keepBrush(dc, brush.get());
    SelectedObject keepPen(dc, pen.get());
    RoundRect(dc, left, top, right, bottom, corner, corner);
}

bool isActivationKey(WPARAM key) { return key == VK_RETURN || key == VK_SPACE; }

}  // namespace

HFONT buttonFontFor(int height) {
    // One font per height, kept for the run: a size change makes the next one,
    // and buttons of the old size keep drawing until their panels are rebuilt.
    static std::map<int, GdiObject<HFONT>> fonts;
    // A new height gets an empty entry here, filled by the next line. Adding heights does not move
    // the entries, and their fonts stay valid.
    GdiObject<HFONT>& font = fonts[height];
    if (!font) font = buttonFont(height);
    return font.get();
}

HFONT currentButtonFont() { return buttonFontFor(buttonGeometry(buttonPixels()).fontHeight); }

void Button::registerClass() { ensureRegistered(buttonClass); }

// A button starts released, whatever the flags passed in. Fitting takes two steps, because
// captionWidth needs a window to measure with: the window is made at 0 units, the caption is
// measured in it, and the units found then set the final width.
Button::Button(std::uint16_t id, const char* text, std::uint32_t flags, HWND parent, Callback action,
               const Shape::Glyph* glyph, std::uint8_t widthUnits, Colour face, Colour textColour)
    : Component(id, text, flags & ~ButtonPressed), action_(std::move(action)), glyph_(glyph),
      widthUnits_(widthUnits), face_(face), text_(textColour) {
    setKeyboardStop(!(flags & NeverKeepsFocus));
    const int size = buttonPixels();
    const bool fit = widthUnits == FitCaption;
    createWindow(buttonClass, 0, WS_CHILD | WS_VISIBLE, parent,
                 {buttonWidth(fit ? 0 : widthUnits, size, spacingPixels()), size});
    if (fit) widthUnits_ = unitsToFit(captionWidth(), buttonGeometry(size), spacingPixels());
    setWidthUnits(widthUnits_);
    rebuildTooltip();
}

void Button::setWidthUnits(int units) {
    // The limit is 254 because 255 is FitCaption, a request and not a width.
    widthUnits_ = std::clamp(units, 0, 254);
    if (!window()) return;
    RECT client;
    GetClientRect(window(), &client);
    // The constructor asks for no border, so the client height serves as the window height and
    // stays as it is.
    SetWindowPos(window(), nullptr, 0, 0, buttonWidth(widthUnits_, geometry().size, spacingPixels()), client.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The height of the window decides, so that a button made at another size keeps matching
// proportions and font. The current button size stands in while there is no window or its height
// is 0.
ButtonGeometry Button::geometry() const {
    RECT client = {};
    if (!window() || !GetClientRect(window(), &client) || client.bottom <= 0) return buttonGeometry(buttonPixels());
    return buttonGeometry(client.bottom);
}

// Measures with the font that paint selects, so the width agrees with the drawn text. Gives 0 for
// an empty caption or before the window exists.
int Button::captionWidth() const {
    const std::string_view shown = caption();
    if (shown.empty() || !window()) return 0;
    WindowDC dc(window());
    SelectedObject font(dc.get(), buttonFontFor(geometry().fontHeight));
    return textExtent(dc.get(), shown).width;
}

int Button::freeWidth() const {
    RECT client = {};
    GetClientRect(window(), &client);
    return client.right - geometry().bevel - captionWidth() - 1;
}

void Button::setGlyph(const Shape::Glyph* glyph) {
    glyph_ = glyph;
    InvalidateRect(window(), nullptr, FALSE);
}

Colour Button::faceColour() const { return face_ == noColour ? systemFace() : face_; }

Colour Button::textColour() const {
    return buttonTextColour(text_, faceColour(), (flags() & ButtonInvertedText) != 0);
}

// An unchanged state returns early, so callers may release a button that is already up without
// causing a repaint.
void Button::setPressed(bool on) {
    if (pressed() == on) return;
    setFlag(ButtonPressed, on);
    InvalidateRect(window(), nullptr, FALSE);
}

void Button::stopRepeating() { KillTimer(window(), repeatTimer); }

void Button::paint() {
    PaintDC paintDC(window());
    const HDC dc = paintDC.get();
    RECT client;
    GetClientRect(window(), &client);
    const int w = client.right;
    const int h = client.bottom;
    const ButtonGeometry g = geometry();
    const int r = g.corner, b = g.bevel, t = g.margin;
    const Colour face = faceColour();

    // The bevel is what three stacked layers leave uncovered. With a bevel of 2, a released button
    // shows one pixel of light shade at the left and top and two of dark shade at the right and
    // bottom.
    fillRounded(dc, 0, 0, w, h, r, darkShade(face));
    Rect content;
    if (pressed()) {
        fillRounded(dc, b, b, w, h, r, lightShade(face));
        fillRounded(dc, b, b, w - 1, h - 1, r, face);
        // Pressed, the content lies bevel - 1 pixels further right and down than when released, so
        // it moves with the face.
        content = {b, t + b, w - 1, h - t - 1};
    } else {
        fillRounded(dc, 0, 0, w - b, h - b, r, lightShade(face));
        fillRounded(dc, 1, 1, w - b, h - b, r, face);
        content = {1, t + 1, w - b, h - t - b};
    }

    const Colour ink = textColour();
    // A glyph takes the place of the caption, which is then not drawn.
    if (glyph_) {
        drawGlyph(dc, *glyph_, content, ink);
    } else if (!caption().empty()) {
        const std::string shown(caption());
        SelectedObject font(dc, buttonFontFor(g.fontHeight));
        const COLORREF previousColour = SetTextColor(dc, ink);
        const int previousMode = SetBkMode(dc, TRANSPARENT);
        RECT area = toRECT(content);
        // DT_NOPREFIX draws an ampersand as itself and not as an underline mark.
        DrawTextA(dc, shown.c_str(), static_cast<int>(shown.size()), &area,
                  DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
        SetBkMode(dc, previousMode);
        SetTextColor(dc, previousColour);
    }

    if (GetFocus() == window()) {
        GdiObject<HPEN> dots(CreatePen(PS_DOT, 1, contrastColour(face)));
        SelectedObject pen(dc, dots.get());
        SelectedObject brush(dc, GetStockObject(NULL_BRUSH));
        // Transparent mode lets the face show through the gaps of the dotted outline, and the null
        // brush keeps its inside from being filled.
        const int mode = SetBkMode(dc, TRANSPARENT);
        RoundRect(dc, content.left, content.top, content.right, content.bottom, r, r);
        SetBkMode(dc, mode);
    }
}

void Button::onMouseDown() {
    setPressed(true);
    // Paints the pressed look at once, before the action runs.
    UpdateWindow(window());
    // With the capture, the release reaches this button even when the pointer has left it.
    SetCapture(window());
    if (flags() & ButtonRepeats) {
        SetTimer(window(), repeatTimer, 1000 - 250 * keyboardSetting(SPI_GETKEYBOARDDELAY), nullptr);
        notify(action_, NotifyPressed);
    }
}

void Button::onMouseUp(LPARAM lParam) {
    setPressed(false);
    stopRepeating();
    const bool captured = GetCapture() == window();
    RECT client;
    GetClientRect(window(), &client);
    // Under capture the pointer may be left of or above the button. The cast to short keeps such
    // positions negative: 65531 becomes -5, which PtInRect rejects.
    const POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    // Decided before ReleaseCapture, which gives up the capture tested here. A repeating button
    // has already notified on the press.
    const bool click = captured && !(flags() & ButtonRepeats) && PtInRect(&client, at);
    if (captured) ReleaseCapture();
    // Comes last, when the button is up and the mouse is free for whatever the action opens.
    if (click) notify(action_, NotifyClicked);
}

LRESULT Button::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = this->window();
    switch (message) {
    case WM_PAINT:
        paint();
        paintLabel();
        return 0;
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double click and has to count as a press too.
    case WM_LBUTTONDBLCLK: onMouseDown(); return 0;
    case WM_LBUTTONUP: onMouseUp(lParam); return 0;
    case WM_TIMER:
        if (wParam != repeatTimer) return 0;
        // Setting the same id again replaces the first delay by the repeat interval: 1000 / 2 =
        // 500 ms at speed 0, 1000 / 33 = 30 ms at speed 31.
        SetTimer(window, repeatTimer, 1000 / (keyboardSetting(SPI_GETKEYBOARDSPEED) + 2), nullptr);
        notify(action_, NotifyPressed);
        return 0;
    case WM_KEYDOWN:
        if (isActivationKey(wParam)) {
            // A held key sends further WM_KEYDOWN messages; they are dropped, so the keyboard
            // notifies once per press.
            if (pressed()) return 0;
            setPressed(true);
            if (flags() & ButtonRepeats) notify(action_, NotifyPressed);
            return 0;
        }
        if (wParam == VK_TAB) {
            moveFocus(GetKeyState(VK_SHIFT) < 0);
            return 0;
        }
        if (wParam == VK_ESCAPE) SendMessageA(GetParent(window), WM_KEYDOWN, wParam, lParam);
        return 0;
    case WM_KEYUP:
        // The pressed test ignores a key that went down in another window, or whose press ended
        // when the focus left.
        if (isActivationKey(wParam) && pressed()) {
            setPressed(false);
            if (!(flags() & ButtonRepeats)) notify(action_, NotifyClicked);
        }
        return 0;
    case WM_RBUTTONDOWN: {
        POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const HWND parentWindow = GetParent(window);
        // The parent expects the position in its own client coordinates.
        MapWindowPoints(window, parentWindow, &at, 1);
        return SendMessageA(parentWindow, WM_RBUTTONDOWN, wParam, MAKELPARAM(at.x, at.y));
    }
    case WM_SETFOCUS:
        if (flags() & NeverKeepsFocus) {
            SetFocus(GetParent(window));
            return 0;
        }
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_KILLFOCUS:
        stopRepeating();
        setPressed(false);
        // Needed even when setPressed changed nothing, to remove the focus outline.
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_CAPTURECHANGED:
        // Taken away (a message box, another window): the press is over.
        if (reinterpret_cast<HWND>(lParam) != window) {
            stopRepeating();
            setPressed(false);
        }
        return 0;
    case WM_SETTEXT:
    case WM_ENABLE: {
        // The default handling stores the new text or state first; the repaint then shows it.
        const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
        InvalidateRect(window, nullptr, FALSE);
        return result;
    }
    case WM_GETDLGCODE: return DLGC_BUTTON;
    // Named here because the default branch bypasses Component, which must still see the window's
    // end.
    case WM_DESTROY: return Component::handleMessage(message, wParam, lParam);
    default:
        // Everything the platform button would paint or track stays with the
        // default handling: this button draws and tracks itself.
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace kalko
