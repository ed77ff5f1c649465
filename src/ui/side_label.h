// The geometry of a side label: a component's caption drawn next to its
// control, outside the control's window, in the parent's client area.
//
// The label code is the component's flags & 0x7800 (0 is no label). Its two
// high bits name the side (0x0800.. left, 0x2800.. above, 0x4800.. right,
// 0x6800.. below), its two low bits the alignment along that side when the
// caption is larger than the control (1 top or left edges, 2 bottom or right
// edges, 3 centred). Left and right labels stand half the caption height
// away from the control; labels above and below touch it.
#pragma once

#include <cstdint>

#include "ui/geometry.h"

namespace kalko {

constexpr std::uint32_t LabelMask = 0x7800;
constexpr std::uint32_t LabelLeftTop = 0x0800, LabelLeftBottom = 0x1000, LabelLeftCentre = 0x1800;
constexpr std::uint32_t LabelAboveLeft = 0x2800, LabelAboveRight = 0x3000, LabelAboveCentre = 0x3800;
constexpr std::uint32_t LabelRightTop = 0x4800, LabelRightBottom = 0x5000, LabelRightCentre = 0x5800;
constexpr std::uint32_t LabelBelowLeft = 0x6800, LabelBelowRight = 0x7000, LabelBelowCentre = 0x7800;

// `caption` is the caption's extent in the parent's font; `code` may carry
// other flag bits.
Rect growByLabel(const Rect& control, std::uint32_t code, Size caption);

// The inverse of growByLabel for a control of size `control`.
Rect shrinkByLabel(const Rect& labelled, std::uint32_t code, Size caption, Size control);

// Where the caption's top-left corner goes for a control at `control`.
Point labelOrigin(const Rect& control, std::uint32_t code, Size caption);

}  // namespace kalko
