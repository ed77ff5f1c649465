// Text measuring and the toolkit's fonts.
//
//   GdiObject<HFONT> font = buttonFont(buttonGeometry(buttonPixels()).fontHeight);
//   Size caption = textExtent(window, "Sum");   // in the window's current font
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "ui/geometry.h"
#include "ui/platform/handles_win32.h"

namespace kalko {

struct TextMetrics {
    int averageWidth = 0;
    int maximumWidth = 0;
    int height = 0;
};

int fontHeight(HDC dc);
int charWidth(HDC dc, bool widest);
// Of the window's current font (WM_GETFONT; the system font when it has none).
TextMetrics textMetrics(HWND window);
// An empty text measures 0 by 0.
Size textExtent(HWND window, std::string_view text);
Size textExtent(HDC dc, std::string_view text);

// Bold, proof quality, no face name: the caption font of buttons.
GdiObject<HFONT> buttonFont(int height);
// The font of a label's size code over the device context's current font;
// none for size code 0, which keeps the current font.
GdiObject<HFONT> labelFont(HDC dc, std::uint32_t sizeCode);

// The font a window draws with: its own (WM_GETFONT), else the system font.
HFONT windowFont(HWND window);

// The default GUI font at the toolkit's scale: the stock one where the
// scale is the screen's DPI, which the stock fonts are made for, else a copy
// of it scaled to the toolkit's DPI; owned by the toolkit.
HFONT guiFont();

}  // namespace kalko
