/*
 * Checks the arithmetic that places the main window's parts: the smallest outer size, the
 * positions for a given inner size, and the free strip between the two top panels. The inputs are
 * plain sizes from parts(), so no window is needed. Rectangles are given as left, top, right and
 * bottom.
 */
#include "app/window/main_window_layout.h"

#include <gtest/gtest.h>

namespace kalko {
namespace {

MainWindowParts parts(std::vector<Size> panels = {}) {
    MainWindowParts made;
    made.menuPanel = {70, 26};
    made.controlPanel = {70, 26};
    made.lineHeight = 24;
    made.openPanels = std::move(panels);
    made.frame = {4, 4};
    return made;
}

TEST(MainWindowLayout, MinimumSize) {
    MinimumSize none = minimumSize(parts());
    EXPECT_EQ(none.outer, (Size{70 + 70 + 8, 24 + 26 + 8}));
    EXPECT_EQ(none.columnWidth, 0);

    MainWindowParts noWorkArea = parts();
    noWorkArea.lineHeight = 0;
    EXPECT_EQ(minimumSize(noWorkArea).outer.height, 26 + 26 + 8) << "the menu panel stands for a line";

    MinimumSize two = minimumSize(parts({{120, 100}, {150, 80}}));
    // The widest panel sets the column, 150, and the heights add up, 100 + 80 = 180. That gives
    // 226 by 212 with the frame on both sides and 2 taken off.
    EXPECT_EQ(two.outer, (Size{150 + 70 + 8 - 2, 180 + 26 + 8 - 2}));
    EXPECT_EQ(two.columnWidth, 150);

    MainWindowParts tall = parts({{150, 500}, {150, 500}});
    tall.largest = {1024, 738};
    // Uncapped, the height would be 1000 + 26 + 8 - 2 = 1032. The cap applies to the outer size
    // alone, so the column keeps its 150 even at a width of 200.
    EXPECT_EQ(minimumSize(tall).outer, (Size{150 + 70 + 8 - 2, 738})) << "no higher than the desktop";
    tall.largest = {200, 738};
    EXPECT_EQ(minimumSize(tall).outer.width, 200);
    EXPECT_EQ(minimumSize(tall).columnWidth, 150);
}

TEST(MainWindowLayout, PanelsStackInTheColumnAndTheWorkAreaFillsTheRest) {
    const MainWindowLayout layout = layOutMainWindow(parts({{120, 100}, {150, 80}}), {500, 400}, false);
    EXPECT_EQ(layout.menuPanel, (Point{0, 0}));
    EXPECT_EQ(layout.controlPanel, (Point{430, 0}));
    ASSERT_EQ(layout.openPanels.size(), 2u);
    EXPECT_EQ(layout.openPanels[0], (Point{0, 26}));
    EXPECT_EQ(layout.openPanels[1], (Point{0, 126}));
    EXPECT_EQ(layout.workArea, (Rect{150, 26, 500, 400}));

    const MainWindowLayout hidden = layOutMainWindow(parts({{120, 100}}), {500, 400}, true);
    EXPECT_TRUE(hidden.openPanels.empty());
    EXPECT_EQ(hidden.workArea, (Rect{0, 26, 500, 400})) << "hidden panels leave the left edge to the work area";
    EXPECT_EQ(minimumSize(parts({{120, 100}})).columnWidth, 120) << "but still count for the minimum";

    EXPECT_EQ(layOutMainWindow(parts(), {500, 400}, false).workArea, (Rect{0, 26, 500, 400}));
}

TEST(MainWindowLayout, CaptionStripBetweenTheTopPanels) {
    EXPECT_EQ(captionStrip(parts(), {500, 400}), (Rect{70, 0, 430, 26}));
    EXPECT_EQ(captionStrip(parts(), {140, 400}), Rect{}) << "the panels meet";
    // The control panel would start at 120 - 70 = 50, left of the menu panel's end at 70. The
    // result is the empty rectangle, not one of negative width.
    EXPECT_EQ(captionStrip(parts(), {120, 400}), Rect{});
}

}  // namespace
}  // namespace kalko
