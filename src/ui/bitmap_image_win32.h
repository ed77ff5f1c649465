// A `BitMapImage`: the bitmap resource whose number is the id, stretched over
// the window.
//
//   BitMapImage(301, nullptr, SunkenEdge, parent);          // its own size, 80 x 160
//   BitMapImage(301, nullptr, 0, parent, 0, 100);           // 100 high, width to match
#pragma once

#include "ui/component_win32.h"

namespace kalko {

class BitMapImage : public Component {
public:
    // A width or height of 0 follows the bitmap's aspect ratio; both 0 are
    // the bitmap's own size.
    BitMapImage(std::uint16_t id, const char* text, std::uint32_t flags, HWND parent, int width = 0,
                int height = 0);

    static void registerClass();

    int kind() const override { return BitMapImageKind; }
    HBITMAP bitmap() const { return bitmap_.get(); }

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paint();

    GdiObject<HBITMAP> bitmap_;  // owned
    Size bitmapSize_;
};

}  // namespace kalko
