/*
 * Computes panel layouts on plain sizes and rectangles, without touching a window. stackChildren
 * gives the natural layout and the client size it needs. For a panel put into a given space,
 * placementArea trims the client rectangle, distributeChildren cuts the result into one slot per
 * child in the same order, and slotPosition finds an item's corner within a slot.
 */
#include "ui/panel_layout.h"

#include <algorithm>

namespace kalko {

// Two children of 30 x 10 and 20 x 10 in a vertical panel with PanelGapVertical, spacing 4 and no
// inset or margins start at y 0 and 14 and need a client size of 30 x 24.
StackLayout stackChildren(const std::vector<Size>& children, std::uint32_t flags, int spacing, int inset) {
    const bool vertical = flags & PanelVertical;
    StackLayout layout;
    int x = inset + (flags & PanelMarginLeft ? spacing : 0);
    int y = inset + (flags & PanelMarginTop ? spacing : 0);
    int across = 0;
    bool first = true;
    for (const Size& child : children) {
        if (vertical) {
            if (!first && (flags & PanelGapVertical)) y += spacing;
            layout.origins.push_back({x, y});
            across = std::max(across, child.width);
            y += child.height;
        } else {
            if (!first && (flags & PanelGapHorizontal)) x += spacing;
            layout.origins.push_back({x, y});
            across = std::max(across, child.height);
            x += child.width;
        }
        first = false;
    }
    if (vertical) {
        x += across;
    } else {
        y += across;
    }
    if (flags & PanelMarginRight) x += spacing;
    if (flags & PanelMarginBottom) y += spacing;
    layout.client = {x + inset, y + inset};
    return layout;
}

bool panelActsOnPlace(std::uint32_t flags) { return ((flags & PanelVertical) != 0) != ((flags & PanelStretch) != 0); }

Rect placementArea(const Rect& client, std::uint32_t flags, int spacing, int inset) {
    Rect area = {client.left + inset, client.top + inset, client.right - inset, client.bottom - inset};
    if (flags & PanelVertical) {
        if (flags & PanelMarginLeft) area.left += spacing;
        if (flags & PanelMarginRight) area.right -= spacing;
    } else {
        if (flags & PanelMarginTop) area.top += spacing;
        if (flags & PanelMarginBottom) area.bottom -= spacing;
    }
    return area;
}

std::vector<Rect> distributeChildren(const std::vector<Size>& children, const Rect& area, std::uint32_t flags,
                                     int spacing) {
    const bool vertical = flags & PanelVertical;
    const int n = static_cast<int>(children.size());
    int total = 0;
    for (const Size& child : children) total += vertical ? child.height : child.width;
    const int nearEdge = vertical ? area.top : area.left;
    const int farEdge = vertical ? area.bottom : area.right;
    // Shifting the vertical bits down makes top and bottom the same 1 and 2 as left and right, so
    // the branches below serve both axes. Value 1 enters none of them and keeps the near edge and
    // the fixed gap.
    const unsigned alignment = vertical ? (flags >> 2) & 3 : flags & 3;
    const int between = flags & (vertical ? PanelGapVertical : PanelGapHorizontal) ? spacing : 0;
    // Negative when the children are longer than the area; justified and spread children then
    // overlap.
    const double freeSpace = farEdge - nearEdge - total;

    double position = nearEdge;
    double gap = between;
    if (alignment == 2) {
        position = farEdge - total - (n - 1) * between;
    } else if (alignment == 3 && n > 1) {
        gap = freeSpace / (n - 1);
    } else if (alignment != 1 && n > 0) {  // spread, and a lone justified child, which is centred
        // Children of 20 and 30 in an area from 0 to 100 leave 50 free, so the gap is 25 and the
        // slots start at 12.5 and 57.5, rounded to 13 and 58.
        gap = freeSpace / n;
        position = nearEdge + gap / 2;
    }

    std::vector<Rect> slots;
    for (const Size& child : children) {
        // Only the slot's start is rounded; position keeps its fraction, so rounding errors do not
        // add up along the row.
        const int start = static_cast<int>(position + 0.5);
        const int length = vertical ? child.height : child.width;
        slots.push_back(vertical ? Rect{area.left, start, area.right, start + length}
                                 : Rect{start, area.top, start + length, area.bottom});
        position += length + gap;
    }
    return slots;
}

// Having both alignment bits set centres the item just as having neither does.
Point slotPosition(const Rect& slot, Size item, std::uint32_t flags, bool parentVertical) {
    const int freeWidth = slot.width() - item.width;
    const int freeHeight = slot.height() - item.height;
    int dx = freeWidth / 2;
    int dy = freeHeight / 2;
    if (parentVertical) {
        const std::uint32_t alignment = flags & 3;
        dx = alignment == AlignLeft ? 0 : alignment == AlignRight ? freeWidth : freeWidth / 2;
    } else {
        const std::uint32_t alignment = flags & 0xC;
        dy = alignment == AlignTop ? 0 : alignment == AlignBottom ? freeHeight : freeHeight / 2;
    }
    return {slot.left + dx, slot.top + dy};
}

}  // namespace kalko
