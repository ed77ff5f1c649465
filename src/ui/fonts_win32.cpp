/*
 * Measures text and supplies the fonts for windows, buttons and labels. The window versions select
 * the window's font into a temporary device context, while the others measure with whatever font
 * the given one holds. Fonts made for buttons and labels belong to the caller; guiFont keeps its
 * scaled copies itself.
 */
#include "ui/fonts_win32.h"

#include <map>

#include "ui/dpi_win32.h"
#include "ui/label_fonts.h"
#include "ui/metrics.h"

namespace kalko {

int fontHeight(HDC dc) {
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    return metrics.tmHeight;
}

int charWidth(HDC dc, bool widest) {
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    return widest ? metrics.tmMaxCharWidth : metrics.tmAveCharWidth;
}

// Falls back to the system font, unlike componentFont, which falls back to guiFont.
HFONT windowFont(HWND window) {
    auto font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

// The caller must not delete the result: it is a stock object or belongs to the map below.
HFONT guiFont() {
    const auto stock = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const int dpi = scale().dpi();
    const int made = screenDpi();
    if (dpi == made) return stock;
    // One font per DPI, kept for the run: windows of the old one keep
    // drawing with it until they are made again.
    static std::map<int, GdiObject<HFONT>> fonts;
    // Adds an empty entry for a new DPI. If making the font fails, the entry stays empty and the
    // next call tries again.
    GdiObject<HFONT>& font = fonts[dpi];
    if (!font) {
        LOGFONTA record = {};
        if (!GetObjectA(stock, sizeof record, &record)) return stock;
        // Scaling keeps the sign, which tells character height from cell height: -12 made for 96
        // DPI becomes -18 at 144. A width of 0 stays 0, leaving the choice to the font mapper.
        record.lfHeight = MulDiv(record.lfHeight, dpi, made);
        record.lfWidth = MulDiv(record.lfWidth, dpi, made);
        font = GdiObject<HFONT>(CreateFontIndirectA(&record));
    }
    return font ? font.get() : stock;
}

TextMetrics textMetrics(HWND window) {
    WindowDC dc(window);
    // A window's device context does not start with the font set by WM_SETFONT, so it has to be
    // selected before measuring.
    SelectedObject font(dc.get(), windowFont(window));
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc.get(), &metrics);
    return {metrics.tmAveCharWidth, metrics.tmMaxCharWidth, metrics.tmHeight};
}

Size textExtent(HDC dc, std::string_view text) {
    if (text.empty()) return {};
    SIZE size = {};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    return {size.cx, size.cy};
}

Size textExtent(HWND window, std::string_view text) {
    if (text.empty()) return {};
    WindowDC dc(window);
    SelectedObject font(dc.get(), windowFont(window));
    return textExtent(dc.get(), text);
}

GdiObject<HFONT> buttonFont(int height) {
    return GdiObject<HFONT>(CreateFontA(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH,
                                        nullptr));
}

// Reads the height and character set of the font now selected, so the caller must select the
// label's base font first.
GdiObject<HFONT> labelFont(HDC dc, std::uint32_t sizeCode) {
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    const LabelFontChoice choice = labelFontChoice(sizeCode, metrics.tmHeight);
    if (!choice.own) return GdiObject<HFONT>();
    return GdiObject<HFONT>(CreateFontA(choice.height, 0, 0, 0, choice.weight, FALSE, FALSE, FALSE, metrics.tmCharSet,
                                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, VARIABLE_PITCH,
                                        nullptr));
}

}  // namespace kalko
