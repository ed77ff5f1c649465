/*
 * Works out where a caption goes beside its control and how much room the two need together. The
 * side and alignment are decoded from the label code in one place, so growByLabel, which finds the
 * joint rectangle, and labelOrigin, which places the text, agree. shrinkByLabel reuses growByLabel
 * to get from the joint rectangle back to the control.
 */
#include "ui/side_label.h"

namespace kalko {

namespace {

enum class Side { Left, Above, Right, Below };
enum Alignment { Near = 1, Far = 2, Centred = 3 };

// The order of Side must match these two bits: 0x5800 gives 2, Right, and its alignment bits give
// 3, Centred.
Side sideOf(std::uint32_t code) { return static_cast<Side>((code >> 13) & 3); }
int alignmentOf(std::uint32_t code) {
    const int alignment = static_cast<int>((code >> 11) & 3);
    // A side without alignment bits, such as 0x2000, counts as centred.
    return alignment == 0 ? Centred : alignment;
}
bool horizontalSide(Side side) { return side == Side::Left || side == Side::Right; }

}  // namespace

Rect growByLabel(const Rect& control, std::uint32_t code, Size caption) {
    if ((code & LabelMask) == 0) return control;
    const Side side = sideOf(code);
    const int alignment = alignmentOf(code);
    const int gap = caption.height / 2;
    Rect r = control;
    switch (side) {
    case Side::Left: r.left -= gap + caption.width; break;
    case Side::Right: r.right += gap + caption.width; break;
    case Side::Above: r.top -= caption.height; break;
    case Side::Below: r.bottom += caption.height; break;
    }
    if (!horizontalSide(side) && caption.width > control.width()) {
        if (alignment == Centred) {
            // For a control 50 wide and a caption 81 wide, 15 pixels go left and the odd one
            // right. labelOrigin gets the same -15, as (50 - 81) / 2 rounds towards zero.
            r.left -= (caption.width - control.width()) / 2;
            r.right = r.left + caption.width;
        } else if (alignment == Near) {
            r.right = r.left + caption.width;
        } else {
            r.left = r.right - caption.width;
        }
    }
    if (horizontalSide(side) && caption.height > control.height()) {
        if (alignment == Centred) {
            r.top -= (caption.height - control.height()) / 2;
            r.bottom = r.top + caption.height;
        } else if (alignment == Near) {
            r.bottom = r.top + caption.height;
        } else {
            r.top = r.bottom - caption.height;
        }
    }
    return r;
}

Rect shrinkByLabel(const Rect& labelled, std::uint32_t code, Size caption, Size control) {
    // Grows a trial control at (0, 0) to learn how far the label reaches left and up. With a 40 by
    // 16 caption on the left, grown.left is -48, so a joint rectangle starting at 10 puts the
    // control at 58.
    const Rect at = {0, 0, control.width, control.height};
    const Rect grown = growByLabel(at, code, caption);
    return at.movedBy(labelled.left - grown.left, labelled.top - grown.top);
}

Point labelOrigin(const Rect& control, std::uint32_t code, Size caption) {
    // Code 0 is not singled out here and reads as left, centred, so callers must check for a label
    // first.
    const Side side = sideOf(code);
    const int alignment = alignmentOf(code);
    const int gap = caption.height / 2;
    Point p;
    if (horizontalSide(side)) {
        p.x = side == Side::Left ? control.left - (gap + caption.width) : control.right + gap;
        p.y = alignment == Near  ? control.top
              : alignment == Far ? control.bottom - caption.height
                                 : control.top + (control.height() - caption.height) / 2;
    } else {
        p.y = side == Side::Above ? control.top - caption.height : control.bottom;
        p.x = alignment == Near  ? control.left
              : alignment == Far ? control.right - caption.width
                                 : control.left + (control.width() - caption.width) / 2;
    }
    return p;
}

}  // namespace kalko
