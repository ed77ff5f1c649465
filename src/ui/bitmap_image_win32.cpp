/*
 * Shows a bitmap resource as a child window. The constructor loads the bitmap, settles the
 * window's size from the requested one and the bitmap's own, and creates the window. From then on
 * messages arrive through bitmapProcedure, and painting stretches the bitmap over whatever client
 * area the window has.
 */
#include "ui/bitmap_image_win32.h"

#include "ui/metrics.h"
#include "ui/placement_win32.h"

namespace kalko {

namespace {

// Declared ahead because the class record and the procedure refer to each other.
LRESULT CALLBACK bitmapProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
PrivateClass bitmapClass = {"Kalko2.BitMapImage", "STATIC", false, bitmapProcedure};
LRESULT CALLBACK bitmapProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return dispatchToComponent(bitmapClass, window, message, wParam, lParam);
}

}  // namespace

void BitMapImage::registerClass() { ensureRegistered(bitmapClass); }

BitMapImage::BitMapImage(std::uint16_t id, const char* text, std::uint32_t flags, HWND parent, int width,
                         int height)
    : Component(id, text, flags),
      bitmap_(LoadBitmapA(toolkitInstance(), MAKEINTRESOURCEA(id))) {
    setKeyboardStop(!(flags & NeverKeepsFocus));
    BITMAP info = {};
    if (bitmap_ && GetObjectA(bitmap_.get(), sizeof info, &info)) bitmapSize_ = {info.bmWidth, info.bmHeight};
    // A zero size must not reach the ratio divisions. For an 80 x 160 bitmap and a requested
    // height of 100, the width becomes 100 × 80 / 160 = 50.
    if (bitmapSize_.width > 0 && bitmapSize_.height > 0) {
        if (width == 0 && height == 0) {
            width = bitmapSize_.width;
            height = bitmapSize_.height;
        } else if (width == 0) {
            width = height * bitmapSize_.width / bitmapSize_.height;
        } else if (height == 0) {
            height = width * bitmapSize_.height / bitmapSize_.width;
        }
    }
    // Sizes are at 96 DPI, as the bitmap's own is.
    width = scale()(width);
    height = scale()(height);
    DWORD style = WS_CHILD | WS_VISIBLE;
    if (flags & DialogFrame) style |= WS_DLGFRAME;
    createWindow(bitmapClass, flags & SunkenEdge ? WS_EX_CLIENTEDGE : 0, style, parent, {width, height});
    if (window()) setWindowSize(window(), width, height, ClientSize);
    rebuildTooltip();
}

void BitMapImage::paint() {
    PaintDC paintDC(window());
    RECT client;
    GetClientRect(window(), &client);
    // Without a bitmap the area still has to be filled here, since WM_ERASEBKGND draws nothing.
    if (!bitmap_) {
        FillRect(paintDC.get(), &client, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    MemoryDC source(CreateCompatibleDC(paintDC.get()));
    SelectedObject picture(source.get(), bitmap_.get());
    // Shown larger than drawn, the picture is averaged rather than its
    // pixels repeated.
    const bool ownSize = client.right == bitmapSize_.width && client.bottom == bitmapSize_.height;
    SetStretchBltMode(paintDC.get(), ownSize ? COLORONCOLOR : HALFTONE);
    // HALFTONE needs the brush origin set again after the mode is chosen, or the brush pattern can
    // come out misaligned.
    if (!ownSize) SetBrushOrgEx(paintDC.get(), 0, 0, nullptr);
    StretchBlt(paintDC.get(), 0, 0, client.right, client.bottom, source.get(), 0, 0, bitmapSize_.width,
               bitmapSize_.height, SRCCOPY);
}

LRESULT BitMapImage::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        paint();
        paintLabel();
        return 0;
    // Reports the background as erased: paint covers the whole client area, and a background drawn
    // first would only flicker.
    case WM_ERASEBKGND: return 1;
    default: return Component::handleMessage(message, wParam, lParam);
    }
}

}  // namespace kalko
