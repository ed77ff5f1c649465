// A window that shows the toolkit: every glyph on buttons at two sizes,
// captioned buttons of several faces (one pressed, one with the focus), the
// embossed logo, and a panel of each control kind with side labels. Run it by
// hand under Wine and look at it; it closes after the time given in seconds
// as its argument (default: stays until closed).
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "numbers/fpu.h"
#include "ui/platform/special_case_win32.h"
#include "ui/toolkit_win32.h"

namespace kalko {
namespace {

// Owns the top-level panels and holds the values that the check boxes, radio buttons and font
// selector are given pointers to, so it has to outlive them. The starting word has the bit of
// "Group digits" set and that of "Leading zero" clear; the starting unit equals the value given to
// "Radians".
struct Showcase {
    std::vector<std::unique_ptr<Component>> parts;
    std::uint32_t word = 0x0100;
    std::uint32_t unit = 1;
    std::string font;
};
// Points at a local of WinMain and is null until the window exists. The window procedure already
// runs during creation, so it must not use this.
Showcase* showcase = nullptr;

constexpr Rect logoStrip = {12, 8, 420, 44};

LRESULT CALLBACK showcaseProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return guardMessage(window, [&]() -> LRESULT {
        switch (message) {
        case WM_PAINT: {
            PaintDC dc(window);
            const Colour caption = GetSysColor(COLOR_ACTIVECAPTION);
            // The order makes the relief: the strip is filled first, the dark logo is drawn one
            // pixel to the right and down, and the light one goes over it, leaving the dark edge
            // showing as a shadow.
            fillRect(dc.get(), logoStrip, caption);
            drawGlyphRow(dc.get(), Shape::logo, logoStrip.movedBy(1, 1), darkShade(caption));
            drawGlyphRow(dc.get(), Shape::logo, {logoStrip.left, logoStrip.top, logoStrip.right - 1,
                                                 logoStrip.bottom - 1}, lightShade(caption));
            return 0;
        }
        // Destroying the window sends WM_DESTROY, which posts the quit message that ends the loop
        // in WinMain.
        case WM_TIMER: DestroyWindow(window); return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcA(window, message, wParam, lParam);
        }
    });
}

const Shape::Glyph* const glyphs[] = {
    &Shape::leftArrow,  &Shape::rightArrow,    &Shape::clearSign,     &Shape::undoArrow,
    &Shape::redoArrow,  &Shape::enterArrow,    &Shape::closeGlyph,    &Shape::minimiseGlyph,
    &Shape::maximiseGlyph, &Shape::restoreGlyph, &Shape::menuGlyph,
};

// Hands a component over to the showcase and gives back a plain pointer for further use. The
// pointer is taken before the move, which empties the unique_ptr, and stays good until WinMain
// clears the parts.
template <class C>
C* keep(std::unique_ptr<C> part) {
    C* raw = part.get();
    showcase->parts.push_back(std::move(part));
    return raw;
}

// The button size is a setting of the toolkit and not an argument of Button, so it has to be set
// before the row's buttons are made. It stays in force for whatever is built next.
Panel* glyphRow(HWND window, int size, int y) {
    setButtonSize(size);
    auto* row = keep(std::make_unique<Panel>(0, nullptr, PanelGapHorizontal | 0x780000 | SunkenEdge, window));
    for (const Shape::Glyph* glyph : glyphs) {
        // A glyph that brings its own colours gets no face colour; the others share one.
        const Colour face = glyph->hasColours() ? noColour : 0x00007F;
        row->add(std::make_unique<Button>(0, ": glyph", 0, row->window(), Callback(), glyph, 0, face));
    }
    // The panel can take its natural size only once its buttons are in it. The move below passes
    // SWP_NOSIZE and so keeps that size.
    row->naturalSize();
    SetWindowPos(row->window(), nullptr, 12, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return row;
}

// Builds from the top down at fixed heights: the small glyphs at 56, the large ones at 90, the
// faces at 142 and the controls at 190. A larger button size or a further row means moving those
// below it by hand.
void build(HWND window) {
    setSpacingUnit(2);
    glyphRow(window, 20, 56);
    glyphRow(window, 40, 90);

    setButtonSize(28);
    auto* faces = keep(std::make_unique<Panel>(0, nullptr, PanelGapHorizontal | 0x780000 | SunkenEdge, window));
    const HWND in = faces->window();
    faces->add(std::make_unique<Button>(0, "7", ButtonRepeats, in, Callback(), nullptr, 0, 0xFF7F00));
    faces->add(std::make_unique<Button>(0, "+: Addition operator", 0, in, Callback(), nullptr, 0, 0x007F00));
    faces->add(std::make_unique<Button>(0, "'16: Output in base 16", 0, in, Callback(), nullptr, 1, 0x007F7F));
    faces->add(std::make_unique<Button>(0, "asinh: inverse hyperbolic sine", 0, in, Callback(), nullptr,
                                        FitCaption, 0x7F0000));
    // The captions of these two give the channel value of their grey faces, 0x80 and 0x7F, which
    // lie on either side of the middle.
    faces->add(std::make_unique<Button>(0, "128", 0, in, Callback(), nullptr, 1, 0x808080));
    faces->add(std::make_unique<Button>(0, "127", 0, in, Callback(), nullptr, 1, 0x7F7F7F));
    faces->add(std::make_unique<Button>(0, "Undo", ButtonInvertedText, in, Callback(), nullptr, FitCaption,
                                        0x00007F));
    auto* pressed = faces->add(std::make_unique<Button>(0, "Down", 0, in, Callback(), nullptr, FitCaption));
    auto* focused = faces->add(std::make_unique<Button>(0, "Focus", 0, in, Callback(), nullptr, FitCaption));
    faces->naturalSize();
    SetWindowPos(faces->window(), nullptr, 12, 142, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // A space key pressed with no key-up to follow leaves the button down, so the pressed look can
    // be seen. The message goes straight to the button, which needs no focus for it.
    SendMessageA(pressed->window(), WM_KEYDOWN, VK_SPACE, 0);

    auto* controls = keep(std::make_unique<Panel>(0, "Controls", PanelVertical | PanelGapVertical | 0x780000, window));
    const HWND box = controls->window();
    controls->add(std::make_unique<Label>(0, "A label twice as high", 0x20, box, 0x800000));
    auto* checks = controls->add(std::make_unique<Panel>(0, nullptr, PanelGapHorizontal, box));
    // Both check boxes work on the same word, each with its own bit.
    checks->add(std::make_unique<CheckBox>(0, "Group digits", 0, checks->window(), Callback(), &showcase->word,
                                           0x0100));
    checks->add(std::make_unique<CheckBox>(0, "Leading zero", LabelRightCentre, checks->window(), Callback(),
                                           &showcase->word, 0x0001));
    auto* radios = controls->add(std::make_unique<Panel>(0, "Angle", PanelGapHorizontal | 0x780000, box));
    for (const char* name : {"Degrees", "Radians", "Grads"}) {
        // Being static, the value lives on between the passes and gives the three buttons 0, 1 and
        // 2. A second call of build would go on from 3.
        static std::uint32_t value = 0;
        radios->add(std::make_unique<RadioButton>(0, name, 0, radios->window(), Callback(), &showcase->unit, value++));
    }
    auto* selectors = controls->add(std::make_unique<Panel>(0, nullptr, PanelGapHorizontal | 0x780000, box));
    selectors->add(std::make_unique<Selector>(0, "Digits", LabelAboveCentre | SelectorCombo | SelectorRange,
                                              selectors->window(), Callback(), nullptr, 4, 6, 1, 12, 5));
    auto* list = selectors->add(std::make_unique<Selector>(0, "Font", LabelAboveLeft, selectors->window(), Callback(),
                                                           &showcase->font, 12, 4));
    for (const char* name : {"Courier", "Arial", "Times", "Symbol"}) list->addItem(name);
    list->select(1);
    selectors->add(std::make_unique<Selector>(0, "Base", LabelAboveRight | SelectorRange, selectors->window(),
                                              Callback(), nullptr, 3, 1, 2, 36, 16));
    controls->add(std::make_unique<TextArea>(0, "Name: the file's name", LabelLeftCentre, box, "WorkArea.rtf", 0, 16, 1));
    controls->add(std::make_unique<TextArea>(0, "Notes", LabelLeftTop, box, "two\r\nlines", 0, 16, 3));
    // The low byte is the key and the high byte the modifiers, as a hot key control packs them:
    // here Ctrl+Alt+K.
    controls->add(std::make_unique<HotKeyField>(0, "Hot key", LabelAboveCentre, box,
                                                MAKEWORD('K', HOTKEYF_CONTROL | HOTKEYF_ALT)));
    auto* images = controls->add(std::make_unique<Panel>(0, nullptr, PanelGapHorizontal, box));
    // Bitmap 301 is shown twice, here with the short argument list and below with two further
    // arguments and a caption.
    images->add(std::make_unique<BitMapImage>(301, nullptr, SunkenEdge, images->window()));
    images->add(std::make_unique<BitMapImage>(301, "Half", LabelBelowCentre | DialogFrame, images->window(), 0, 80));
    controls->naturalSize();
    SetWindowPos(controls->window(), nullptr, 12, 190, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // Set after the panels are filled and placed; nothing later in this function moves the focus.
    SetFocus(focused->window());
    // The layout moved every window without repainting.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

}  // namespace
}  // namespace kalko

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR arguments, int) {
    using namespace kalko;
    initFloatingPoint();
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = showcaseProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    // A window class takes a system colour in place of a brush as its index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = "Toolkit showcase";
    if (!RegisterClassExA(&windowClass)) return 1;
    // WS_CLIPCHILDREN keeps the window's own painting of background and logo off the controls.
    const HWND window = CreateWindowExA(0, "Toolkit showcase", "Toolkit", WS_POPUP | WS_VISIBLE | WS_BORDER | WS_CLIPCHILDREN, 0, 0,
                                        900, 760, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    Showcase parts;
    // Must come before build, since keep and the controls' value pointers go through it.
    showcase = &parts;
    MSG message = {};
    try {
        registerToolkitClasses();
        build(window);
    } catch (...) {
        // The handler does not leave WinMain: the parts finished before the exception stay, and
        // the timer and the message loop still follow.
        std::fputs("toolkit_showcase: the window could not be built\n", stderr);
        reportSpecialCase(window);
    }
    // No argument, or one that is not a number, gives 0 and so no timer. An argument of 5 closes
    // the window after 5000 milliseconds.
    const int seconds = std::atoi(arguments);
    if (seconds > 0) SetTimer(window, 1, 1000 * seconds, nullptr);
    // GetMessageA gives 0 for the quit message and -1 for an error, and the comparison ends the
    // loop on both.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // The components go after the loop, when no more messages are dispatched to their windows.
    parts.parts.clear();
    return 0;
}
