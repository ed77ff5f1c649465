// The arithmetic of a `Panel`: stacking its children at their natural sizes,
// and distributing them along the panel's axis when the panel is placed in a
// slot. Sizes are the children's labelled sizes (control plus side label).
#pragma once

#include <cstdint>
#include <vector>

#include "ui/geometry.h"

namespace kalko {

// Panel flag bits (the alignment bits 0x0003 / 0x000C of a panel choose the
// distribution along its own axis when it is placed: near, far, both =
// justified, neither = spread with half gaps at the ends).
constexpr std::uint32_t PanelStretch = 0x8000;       // toggles which axis `place` stretches
constexpr std::uint32_t PanelVertical = 0x10000;     // children top to bottom, else left to right
constexpr std::uint32_t PanelGapVertical = 0x20000;  // one spacing unit between children, vertical panels
constexpr std::uint32_t PanelGapHorizontal = 0x40000;
constexpr std::uint32_t PanelMarginLeft = 0x80000;
constexpr std::uint32_t PanelMarginRight = 0x100000;
constexpr std::uint32_t PanelMarginTop = 0x200000;
constexpr std::uint32_t PanelMarginBottom = 0x400000;
constexpr std::uint32_t PanelNoCaptionFrame = 0x800000;

// Alignment bits shared by all components.
constexpr std::uint32_t AlignLeft = 0x0001, AlignRight = 0x0002, AlignTop = 0x0004, AlignBottom = 0x0008;

struct StackLayout {
    std::vector<Point> origins;  // each child's labelled top-left corner in the panel's client area
    Size client;                 // the panel's client size
};

// `inset` is the caption frame's line height, or 0.
StackLayout stackChildren(const std::vector<Size>& children, std::uint32_t flags, int spacing, int inset);

// A panel acts on `place` only with exactly one of PanelVertical and PanelStretch.
bool panelActsOnPlace(std::uint32_t flags);

// The area the children share: the client rectangle less the inset and the
// margins across the axis.
Rect placementArea(const Rect& client, std::uint32_t flags, int spacing, int inset);

// Each child's slot in `area`: across the whole area, its own length along
// the axis, spread by the panel's alignment bits.
std::vector<Rect> distributeChildren(const std::vector<Size>& children, const Rect& area, std::uint32_t flags,
                                     int spacing);

// Where a component of labelled size `item` goes in a slot: centred across
// the parent's axis, along it by its own alignment bits (0x0003 in a vertical
// parent, 0x000C in a horizontal one).
Point slotPosition(const Rect& slot, Size item, std::uint32_t flags, bool parentVertical);

}  // namespace kalko
