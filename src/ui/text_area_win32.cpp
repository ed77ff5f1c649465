/*
 * Wraps a rich-edit window as a component: it creates the window, sizes it by the parent's font
 * and moves text in and out with window messages. The text lives in the window alone, so value and
 * setValue need the window that the constructor creates. MSG_STORE_VALUE makes handleMessage parse
 * the text into the bound numbers; other messages go on to Component.
 */
#include "ui/text_area_win32.h"

#include <cstdlib>
#include <vector>

#include "ui/fonts_win32.h"
#include "ui/placement_win32.h"
#include "ui/platform/system_library_win32.h"

namespace kalko {

namespace {

// Declared ahead because the class record and the procedure refer to each other.
LRESULT CALLBACK textAreaProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
PrivateClass textAreaClass = {"Kalko2.TextArea", "RichEdit20A", false, textAreaProcedure};
LRESULT CALLBACK textAreaProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return dispatchToComponent(textAreaClass, window, message, wParam, lParam);
}

constexpr DWORD baseStyle = 0x50010000;       // child, visible, tab stop
constexpr DWORD multiLineStyle = 0x201044;    // multi-line, wants Enter, scrolls down, vertical scroll bar
constexpr std::uint32_t optionMask = TextReadOnly | TextUpperCase | TextLowerCase | TextDigitsOnly;

// RichEdit20A exists only once riched20.dll is loaded, so this must run before the class is
// registered. The static loads it on the first call and keeps the handle.
void loadRichEdit() {
    static const HMODULE library = loadSystemLibrary("riched20.dll");
    (void)library;
}

}  // namespace

void TextArea::registerClass() {
    loadRichEdit();
    ensureRegistered(textAreaClass);
}

TextArea::TextArea(std::uint16_t id, const char* text, std::uint32_t flags, HWND parent, const char* initial,
                   std::uint32_t options, int columns, int rows)
    : Component(id, text, flags) {
    setKeyboardStop(!(flags & NeverKeepsFocus));
    registerClass();
    DWORD style = baseStyle | (options & optionMask);
    // A single line takes no horizontal scroll bar even if the options ask for one; zero or
    // negative rows count as 1.
    if (rows < 2) {
        style |= ES_AUTOHSCROLL;
        rows = 1;
    } else {
        style |= multiLineStyle | (options & TextHorizontalScroll);
    }
    const TextMetrics metrics = [&] {
        WindowDC dc(parent);
        SelectedObject font(dc.get(), componentFont(parent));
        TEXTMETRICA tm = {};
        GetTextMetricsA(dc.get(), &tm);
        return TextMetrics{tm.tmAveCharWidth, tm.tmMaxCharWidth, tm.tmHeight};
    }();
    // The size of the text itself: the edge comes on top.
    const Size area = {columns * metrics.averageWidth, rows * metrics.height + 1};
    createWindow(textAreaClass, WS_EX_CLIENTEDGE, style, parent, area);
    // Makes the client area the wanted size, without the edge: 8 columns of 7 pixels and 1 row of
    // 16 give 56 by 17.
    if (window()) setWindowSize(window(), area.width, area.height, ClientSize);
    setValue(initial);
    rebuildTooltip();
}

std::string TextArea::value() const {
    const auto length = static_cast<int>(SendMessageA(window(), WM_GETTEXTLENGTH, 0, 0));
    // One more than the length, for the terminating null; a negative length counts as 0.
    std::vector<char> buffer(static_cast<std::size_t>(length < 0 ? 0 : length) + 1);
    SendMessageA(window(), WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    return std::string(buffer.data());
}

void TextArea::setValue(const char* text) {
    SendMessageA(window(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

void TextArea::bindInteger(long* target) { integer_ = target; }
void TextArea::bindDouble(double* target) { real_ = target; }

void TextArea::storeValue() {
    const std::string text = value();
    // Text that does not start with a number stores 0, and "12abc" stores 12. Both targets may be
    // bound at once.
    if (integer_) *integer_ = std::strtol(text.c_str(), nullptr, 10);
    if (real_) *real_ = std::strtod(text.c_str(), nullptr);
}

LRESULT TextArea::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == MSG_STORE_VALUE) {
        storeValue();
        return 0;
    }
    return Component::handleMessage(message, wParam, lParam);
}

}  // namespace kalko
