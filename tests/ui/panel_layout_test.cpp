/*
 * Follows the steps of laying out a panel, each tested alone on plain rectangles. stackChildren
 * turns child sizes into origins and a client size, placementArea trims a client rectangle,
 * distributeChildren cuts an area into one slot per child, and slotPosition sets a child inside
 * its slot. The flags choose the axis, the gaps, the margins and the alignment.
 */
#include "ui/panel_layout.h"

#include <gtest/gtest.h>

namespace kalko {
namespace {

// The widths add up to 71 and the heights to 64, while the largest are 31 and 24, so a mix-up of
// sum and maximum or of the two axes shows in the results.
const std::vector<Size> three = {{20, 20}, {31, 20}, {20, 24}};

TEST(PanelLayout, VerticalStackWithGapsAndMargins) {
    const std::uint32_t flags = PanelVertical | PanelGapVertical | PanelMarginLeft | PanelMarginRight |
                                PanelMarginTop | PanelMarginBottom;
    // Down the panel: 2, then 2 + 20 + 2 = 24, then 24 + 20 + 2 = 46, ending at 46 + 24 + 2 = 72.
    // Across it, the widest child and both margins give 2 + 31 + 2 = 35.
    const StackLayout layout = stackChildren(three, flags, 2, 0);
    EXPECT_EQ(layout.origins, (std::vector<Point>{{2, 2}, {2, 24}, {2, 46}}));
    EXPECT_EQ(layout.client, (Size{35, 72}));
}

TEST(PanelLayout, HorizontalStackWithCaptionInset) {
    // The inset of 13 applies on all four sides, but a margin only where its flag is set. So x
    // starts at 13 and y at 13 + 2 = 15.
    const StackLayout layout = stackChildren(three, PanelGapHorizontal | PanelMarginTop, 2, 13);
    EXPECT_EQ(layout.origins, (std::vector<Point>{{13, 15}, {35, 15}, {68, 15}}));
    EXPECT_EQ(layout.client, (Size{88 + 13, 13 + 2 + 24 + 13}));
}

TEST(PanelLayout, EmptyPanelHoldsItsMargins) {
    // Without children no gap is counted: 2 + 2 across, and 2 down because the bottom margin is
    // not set.
    const StackLayout layout = stackChildren({}, PanelMarginLeft | PanelMarginRight | PanelMarginTop, 2, 0);
    EXPECT_EQ(layout.client, (Size{4, 2}));
}

TEST(PanelLayout, PlaceActsWithExactlyOneOfTheTwoAxisFlags) {
    EXPECT_TRUE(panelActsOnPlace(PanelVertical));
    EXPECT_TRUE(panelActsOnPlace(PanelStretch));
    EXPECT_FALSE(panelActsOnPlace(PanelVertical | PanelStretch));
    EXPECT_FALSE(panelActsOnPlace(0));
}

TEST(PanelLayout, AreaLosesTheInsetAndTheCrossMargins) {
    const Rect client = {0, 0, 100, 50};
    const std::uint32_t margins = PanelMarginLeft | PanelMarginRight | PanelMarginTop | PanelMarginBottom;
    // The inset comes off every side, the margins only across the stacking axis. The vertical
    // panel gets 5 + 2 = 7 on the left but just 5 on top.
    EXPECT_EQ(placementArea(client, PanelVertical | margins, 2, 5), (Rect{7, 5, 93, 45}));
    EXPECT_EQ(placementArea(client, margins, 2, 0), (Rect{0, 2, 100, 48}));
}

struct Distribution {
    std::uint32_t flags;
    std::vector<int> starts;
};

TEST(PanelLayout, DistributionAlongAHorizontalPanel) {
    // 71 pixels of children in 150: 79 free.
    const Rect area = {10, 0, 160, 30};
    // Right alignment starts at 160 - (71 + 2 * 2) = 85. Justified gaps are 79 / 2 = 39.5, and the
    // starts are rounded, not the gaps: 69.5 becomes 70 and the third stays at 140, ending at 160.
    // Gaps rounded to 40 would push it to 141.
    const Distribution cases[] = {
        {AlignLeft | PanelGapHorizontal, {10, 32, 65}},
        {AlignRight | PanelGapHorizontal, {85, 107, 140}},
        {AlignLeft | AlignRight, {10, 70, 140}},          // justified: equal gaps, none outside
        {AlignLeft | AlignRight | PanelGapHorizontal, {10, 70, 140}},
        {0, {23, 70, 127}},                               // gap 26.33, half a gap at each end
    };
    for (const Distribution& c : cases) {
        SCOPED_TRACE(c.flags);
        const std::vector<Rect> slots = distributeChildren(three, area, c.flags, 2);
        // A wrong count must stop the test here, since the loop indexes three slots.
        ASSERT_EQ(slots.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(slots[i].left, c.starts[i]) << i;
            EXPECT_EQ(slots[i].width(), three[i].width) << i;
            // A slot spans the whole area across the panel, whatever the child's own height.
            EXPECT_EQ(slots[i].top, 0);
            EXPECT_EQ(slots[i].bottom, 30);
        }
    }
}

TEST(PanelLayout, JustifiedEqualGapsAndNoOuterGap) {
    // The free 40 pixels split evenly into two gaps of 20. With an odd remainder, rounding could
    // make the gaps differ by one.
    const std::vector<Size> same = {{20, 10}, {20, 10}, {20, 10}};
    const std::vector<Rect> slots = distributeChildren(same, {0, 0, 100, 10}, AlignLeft | AlignRight, 2);
    EXPECT_EQ(slots[0].left, 0);
    EXPECT_EQ(slots[1].left - slots[0].right, slots[2].left - slots[1].right);
    EXPECT_EQ(slots[2].right, 100);
}

TEST(PanelLayout, DistributionDownAVerticalPanel) {
    const Rect area = {2, 0, 40, 100};
    // Bottom alignment starts at 100 - (64 + 2 * 2) = 32. The next check has no gap flag, so the
    // third child follows directly at 20 + 20 = 40.
    EXPECT_EQ(distributeChildren(three, area, PanelVertical | AlignBottom | PanelGapVertical, 2)[0],
              (Rect{2, 32, 40, 52}));
    EXPECT_EQ(distributeChildren(three, area, PanelVertical | AlignTop, 2)[2], (Rect{2, 40, 40, 64}));
    // A lone justified child is centred.
    EXPECT_EQ(distributeChildren({{10, 20}}, area, PanelVertical | AlignTop | AlignBottom, 2)[0],
              (Rect{2, 40, 40, 60}));
}

TEST(PanelLayout, SlotPositionByTheChildsOwnAlignment) {
    const Rect slot = {10, 20, 110, 60};  // 100 x 40
    const Size item = {30, 10};
    // The last argument says which axis obeys the child's alignment: true the horizontal, false
    // the vertical. The other axis is centred and its flags are ignored. Centred values are 10 +
    // (100 - 30) / 2 = 45 and 20 + (40 - 10) / 2 = 35.
    EXPECT_EQ(slotPosition(slot, item, 0, true), (Point{45, 35}));
    EXPECT_EQ(slotPosition(slot, item, AlignLeft, true), (Point{10, 35}));
    EXPECT_EQ(slotPosition(slot, item, AlignRight | AlignTop, true), (Point{80, 35}));
    EXPECT_EQ(slotPosition(slot, item, AlignTop | AlignLeft, false), (Point{45, 20}));
    EXPECT_EQ(slotPosition(slot, item, AlignBottom, false), (Point{45, 50}));
}

}  // namespace
}  // namespace kalko
