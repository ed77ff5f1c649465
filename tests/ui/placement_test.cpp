/*
 * Checks where a window ends up when it is aligned by a code, pushed back into an area or cut down
 * to it. Rectangles are written left, top, right, bottom. Alignment runs in work-area coordinates,
 * so those tests convert the window on the way in and the result on the way out; the others
 * compare directly in screen coordinates.
 */
#include "ui/placement.h"

#include <gtest/gtest.h>

namespace kalko {
namespace {

// The desktop work area of a 1024 x 768 screen with a 30 pixel bar on top.
constexpr Rect workArea = {0, 30, 1024, 768};

// In work-area coordinates, as a window placed in mode 1 is.
Rect toWorkArea(const Rect& screen) { return screen.movedBy(-workArea.left, -workArea.top); }
Rect toScreen(const Rect& inWorkArea) { return inWorkArea.movedBy(workArea.left, workArea.top); }
// The area seen from its own corner: {0, 0, 1024, 738}.
const Rect frame = toWorkArea(workArea);

TEST(PlaceByCode, CentredInTheWorkArea) {
    const Rect window = {10, 40, 410, 340};
    // Code 15 centres both axes: (1024 - 400) / 2 = 312 across, and (738 - 300) / 2 = 219 down,
    // which is 249 on the screen.
    const Rect placed = toScreen(alignByCode(toWorkArea(window), frame, 15));
    EXPECT_EQ(placed, (Rect{312, 249, 712, 549}));
}

TEST(PlaceByCode, EachCodeAlignsOnlyItsAxes) {
    const Rect window = {100, 200, 500, 500};
    struct Case {
        unsigned code;
        Point corner;  // screen coordinates
    };
    // Bits 1 and 2 mean left and right, 4 and 8 top and bottom; both bits of a pair centre that
    // axis, and a pair without bits keeps its coordinate. So 6 is right and top: 1024 - 400 = 624,
    // and 30.
    const Case cases[] = {
        {0, {100, 200}},  {1, {0, 200}},     {2, {624, 200}},   {3, {312, 200}},  {4, {100, 30}},
        {8, {100, 468}},  {9, {0, 468}},     {12, {100, 249}},  {6, {624, 30}},   {10, {624, 468}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(toScreen(alignByCode(toWorkArea(window), frame, c.code)), window.movedTo(c.corner));
    }
}

TEST(PlaceByCode, BottomLeftTouchesBothEdges) {
    const Rect placed = toScreen(alignByCode(toWorkArea({300, 300, 700, 600}), frame, 9));
    EXPECT_EQ(placed.left, workArea.left);
    EXPECT_EQ(placed.bottom, workArea.bottom);
    EXPECT_EQ(placed.size(), (Size{400, 300}));
}

TEST(KeepInWorkArea, MovesBackByTheExcess) {
    // 50 beyond the right edge and 10 above the top.
    EXPECT_EQ(keepInside({674, 20, 1074, 320}, workArea), (Rect{624, 30, 1024, 330}));
    // The bottom is 32 too low, so the window rises by 32 and keeps its size.
    EXPECT_EQ(keepInside({100, 500, 500, 800}, workArea), (Rect{100, 468, 500, 768}));
}

TEST(KeepInWorkArea, InsideStaysAndTheLeftTopEdgesWin) {
    EXPECT_EQ(keepInside({10, 40, 410, 340}, workArea), (Rect{10, 40, 410, 340}));
    // Wider and taller than the work area: left and top edges on the area's.
    EXPECT_EQ(keepInside({200, 100, 1300, 900}, workArea), (Rect{0, 30, 1100, 830}));
    // The size of 1100 x 950 is kept, so right and bottom stick out.
    EXPECT_EQ(keepInside({-300, -50, 800, 900}, workArea), (Rect{0, 30, 1100, 980}));
}

TEST(KeepInWorkArea, FittingCutsAWindowDownToTheArea) {
    EXPECT_EQ(fitInside({10, 40, 410, 340}, workArea), (Rect{10, 40, 410, 340}));
    EXPECT_EQ(fitInside({674, 20, 1074, 320}, workArea), (Rect{624, 30, 1024, 330}));
    // Unlike keepInside, this shortens a side that is longer than the area's.
    EXPECT_EQ(fitInside({200, 100, 1300, 1726}, workArea), (Rect{0, 30, 1024, 768}));
    // Far outside but small enough, so it only moves and stays 400 x 300.
    EXPECT_EQ(fitInside({-32767, -32767, -32367, -32467}, workArea), (Rect{0, 30, 400, 330}));
    EXPECT_EQ(fitInside({30000, 30000, 32767, 32767}, workArea), (Rect{0, 30, 1024, 768}));
}

TEST(KeepInWorkArea, LyingWithinTheScreen) {
    const Rect screen = {0, 0, 1024, 768};
    EXPECT_TRUE(liesWithin({0, 0, 1024, 768}, screen));
    EXPECT_TRUE(liesWithin({10, 700, 410, 768}, screen));
    // The edges count as inside: a bottom of 768 passes, 769 does not.
    EXPECT_FALSE(liesWithin({10, 700, 410, 769}, screen));
    EXPECT_FALSE(liesWithin({-1, 0, 400, 300}, screen));
    EXPECT_FALSE(liesWithin({2000, 2000, 2400, 2300}, screen));
}

TEST(ClientOffset, FromTheFrameOfAnEmptyWindow) {
    // The width of 8 is two side borders of 4. The bottom border is as thick, which leaves 27 - 4
    // = 23 above the client area.
    EXPECT_EQ(clientOffsetFromFrame({8, 27}), (Point{4, 23}));
}

}  // namespace
}  // namespace kalko
