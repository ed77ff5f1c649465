#include "ui/side_label.h"

#include <gtest/gtest.h>

namespace kalko {
namespace {

// A control of 40 x 20 at (100, 50); captions are measured in the parent's font.
constexpr Rect control = {100, 50, 140, 70};

struct Case {
    std::uint32_t code;
    Size caption;
    Rect grown;
    Point label;
};

TEST(SideLabel, GrowShrinkAndPaintPosition) {
    const Case cases[] = {
        // Beside the control, one gap (half the caption height) away.
        {LabelLeftTop, {30, 16}, {62, 50, 140, 70}, {62, 50}},
        {LabelLeftBottom, {30, 16}, {62, 50, 140, 70}, {62, 54}},
        {LabelLeftCentre, {30, 16}, {62, 50, 140, 70}, {62, 52}},
        {LabelRightTop, {30, 16}, {100, 50, 178, 70}, {148, 50}},
        // A caption taller than the control stretches the rectangle.
        {LabelLeftTop, {30, 30}, {55, 50, 140, 80}, {55, 50}},
        {LabelRightBottom, {30, 30}, {100, 40, 185, 70}, {155, 40}},
        {LabelRightCentre, {30, 30}, {100, 45, 185, 75}, {155, 45}},
        // Above and below, touching.
        {LabelAboveLeft, {30, 16}, {100, 34, 140, 70}, {100, 34}},
        {LabelAboveRight, {30, 16}, {100, 34, 140, 70}, {110, 34}},
        {LabelBelowCentre, {30, 16}, {100, 50, 140, 86}, {105, 70}},
        // A caption wider than the control widens the rectangle.
        {LabelAboveLeft, {60, 16}, {100, 34, 160, 70}, {100, 34}},
        {LabelAboveRight, {60, 16}, {80, 34, 140, 70}, {80, 34}},
        {LabelAboveCentre, {60, 16}, {90, 34, 150, 70}, {90, 34}},
        {LabelBelowCentre, {61, 16}, {90, 50, 151, 86}, {90, 70}},
        // No label.
        {0, {60, 16}, control, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code << std::dec << " caption " << c.caption.width);
        EXPECT_EQ(growByLabel(control, c.code, c.caption), c.grown);
        EXPECT_EQ(shrinkByLabel(c.grown, c.code, c.caption, control.size()), control);
        if (c.code) {
            EXPECT_EQ(labelOrigin(control, c.code, c.caption), c.label);
        }
    }
}

TEST(SideLabel, CentredAboveWidensTheSlotSymmetrically) {
    const Rect grown = growByLabel(control, LabelAboveCentre | 0x10000, {80, 16});
    EXPECT_EQ(control.left - grown.left, grown.right - control.right);
    EXPECT_EQ(grown.width(), 80);
}

}  // namespace
}  // namespace kalko
