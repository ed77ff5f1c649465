/*
 * Checks how small grid-drawn glyphs are scaled into a rectangle, and how label texts are split
 * and matched. Shape::fit takes a glyph's extent plus one spare cell, finds the largest whole
 * scale that fits both ways, and centres the result. The glyph tests pin the extents, advances and
 * colours of the built-in shapes. The text tests cover the split into caption and tooltip and the
 * comparison by whole text or prefix.
 */
#include "ui/shape.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/text_parts.h"

namespace kalko {
namespace {

TEST(Shape, FitCentresOnWholeCells) {
    // The left arrow is 6 x 6: 7 cells each way.
    EXPECT_EQ(Shape::leftArrow.width(), 6);
    EXPECT_EQ(Shape::leftArrow.height(), 6);
    // 20 / 7 gives scale 2, so 14 pixels are used and half of the remaining 6 lies before the
    // glyph. The same rectangle moved by (10, 5) must move only the origin.
    EXPECT_EQ(Shape::fit(Shape::leftArrow, {0, 0, 20, 20}), (Shape::Fit{2, {3, 3}}));
    EXPECT_EQ(Shape::fit(Shape::leftArrow, {10, 5, 30, 25}), (Shape::Fit{2, {13, 8}}));
    // The smaller side decides the scale.
    EXPECT_EQ(Shape::fit(Shape::leftArrow, {0, 0, 40, 15}), (Shape::Fit{2, {13, 1}}));
}

TEST(Shape, RectangleSmallerThanTheCellsDrawsAtScale1) {
    // 5 / 7 is 0 in whole numbers, and scale 0 would collapse the glyph to a point, so the scale
    // never drops below 1, not even for an empty rectangle.
    EXPECT_EQ(Shape::fit(Shape::leftArrow, {0, 0, 5, 20}).scale, 1);
    // Across, 7 cells do not fit in 5 pixels, yet the origin stays on the left edge instead of
    // going negative. Down, half of 20 - 7 = 13 is rounded up to 7.
    EXPECT_EQ(Shape::fit(Shape::leftArrow, {0, 0, 5, 20}).origin, (Point{0, 7}));
    EXPECT_EQ(Shape::fit(Shape::leftArrow, {0, 0, 0, 0}).scale, 1);
}

TEST(Shape, TooManyPoints) {
    std::vector<Shape::GridPoint> points(33, Shape::GridPoint{1, 2});
    try {
        Shape::Polygon polygon(points.data(), 33);
        // Reached only if the constructor accepts the points.
        FAIL() << "33 points were taken";
    } catch (const Shape::TooManyPointsException& e) {
        EXPECT_EQ(e.count, 33u);
    }
    // The limit itself is still accepted: 32 points pass where 33 throw.
    const Shape::Polygon most(points.data(), 32);
    EXPECT_EQ(most.count(), 32u);
}

TEST(Shape, GlyphExtentsAndAdvance) {
    struct Case {
        const char* name;
        const Shape::Glyph& glyph;
        int width, height, advance;
        bool coloured;
    };
    // For the uncoloured glyphs the advance is the width plus one. Among the coloured ones it runs
    // from 7 to 35 at the same width of 6, so it cannot be derived from the width.
    const Case cases[] = {
        {"right arrow", Shape::rightArrow, 6, 6, 7, false},
        {"clear", Shape::clearSign, 7, 8, 8, false},
        {"undo", Shape::undoArrow, 7, 4, 8, false},
        {"redo", Shape::redoArrow, 7, 4, 8, false},
        {"enter", Shape::enterArrow, 6, 5, 7, false},
        {"close", Shape::closeGlyph, 6, 6, 7, true},
        {"minimise", Shape::minimiseGlyph, 6, 6, 7, true},
        {"maximise", Shape::maximiseGlyph, 6, 6, 14, true},
        {"restore", Shape::restoreGlyph, 6, 6, 24, true},
        {"menu", Shape::menuGlyph, 6, 5, 35, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.glyph.width(), c.width);
        EXPECT_EQ(c.glyph.height(), c.height);
        EXPECT_EQ(c.glyph.advance(), c.advance);
        EXPECT_EQ(c.glyph.hasColours(), c.coloured);
    }
    EXPECT_EQ(Shape::closeGlyph.colour(0), 0x0000FFu);
    EXPECT_EQ(Shape::restoreGlyph.colour(0), 0x80FFFFu);
    EXPECT_EQ(Shape::restoreGlyph.offset(1).y, 2);
}

TEST(Shape, LogoIsNineLettersInARow) {
    EXPECT_EQ(Shape::logo.count(), 9u);
    EXPECT_EQ(Shape::logo.height(), 5);
    EXPECT_FALSE(Shape::logo.hasColours());
    // The three empty letters leave a gap between the word and the digit.
    const Shape::Fit row = Shape::fit(Shape::logo, {0, 0, 300, 30}, true);
    // In row mode the advance takes the place of the width. The height of 5 plus the spare cell
    // allows 30 / 6 = 5, and the smaller of the two scales wins.
    EXPECT_EQ(row.scale, 300 / (Shape::logo.advance() + 1) < 5 ? 300 / (Shape::logo.advance() + 1) : 5);
}

// The text splits at the first colon followed by a blank. Without one, all of it is the caption
// and the tooltip is empty. Neither part is trimmed, so a caption can be a single blank.
TEST(TextParts, CaptionAndTooltip) {
    EXPECT_EQ(captionPart("Sum: add all values"), "Sum");
    EXPECT_EQ(tooltipPart("Sum: add all values"), "add all values");
    EXPECT_EQ(captionPart("Sum"), "Sum");
    EXPECT_EQ(tooltipPart("Sum"), "");
    EXPECT_EQ(captionPart(": Enter (evaluate)"), "");
    EXPECT_EQ(tooltipPart(": Enter (evaluate)"), "Enter (evaluate)");
    EXPECT_EQ(captionPart("a:b: c"), "a:b");  // only colon and blank split
    EXPECT_EQ(captionPart(" : Space"), " ");
}

// The third argument accepts a prefix instead of the whole text, the fourth ignores case. The
// first three checks use nearly the same pair, so each flag is seen to matter. A text shorter than
// the prefix does not match.
TEST(TextParts, Matching) {
    EXPECT_TRUE(textMatches("M: Maximize the window", "m: maximize", true, true));
    EXPECT_FALSE(textMatches("M: Maximize the window", "m: maximize", true, false));
    EXPECT_FALSE(textMatches("M: Maximize the window", "M: Maximize", false, false));
    EXPECT_TRUE(textMatches("Sum", "SUM", false, true));
    EXPECT_FALSE(textMatches("Su", "Sum", true, false));
    // An empty prefix matches every non-empty text, and nothing matches an empty text.
    EXPECT_TRUE(textMatches("x", "", true, false));
    EXPECT_FALSE(textMatches("", "", true, false));
    EXPECT_FALSE(textMatches("", "", false, true));
}

}  // namespace
}  // namespace kalko
