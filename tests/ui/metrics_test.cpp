/*
 * Pins the arithmetic that turns a button size, a spacing unit and a DPI into pixels, and the font
 * each size code picks for a label. Size, spacing and scale are state shared by the whole process,
 * so a test that sets them saves the old values first and puts them back last. The other tests
 * pass their numbers as arguments and depend on no order.
 */
#include "ui/metrics.h"

#include <gtest/gtest.h>

#include "ui/label_fonts.h"

namespace kalko {
namespace {

TEST(Metrics, SpacingIsEvenAndButtonsAtLeast12) {
    const int keptSpacing = spacingUnit();
    const int keptSize = buttonSize();
    setSpacingUnit(3);
    // An odd unit goes up to the next even number, 3 to 4, while 2 stays.
    EXPECT_EQ(spacingUnit(), 4);
    setSpacingUnit(2);
    EXPECT_EQ(spacingUnit(), 2);
    setButtonSize(5);
    EXPECT_EQ(buttonSize(), 12);
    setButtonSize(24);
    EXPECT_EQ(buttonSize(), 24);
    setSpacingUnit(keptSpacing);
    setButtonSize(keptSize);
}

TEST(Metrics, LengthsAt96DpiScaleToTheNearestPixel) {
    struct Case {
        int dpi, length, pixels, even;
    };
    // The even column is not the pixels column rounded: 10 at 120 DPI is 12.5, so 13 pixels, but
    // 12 even. It agrees with scaling half the length and doubling: 5 becomes 6.25, then 6, then
    // 12. Length 1 counts as 2 there, hence 4 at 144 DPI.
    const Case cases[] = {
        {96, 20, 20, 20},  {96, 2, 2, 2},     {96, 10, 10, 10},  // unchanged at 96 DPI
        {144, 20, 30, 30}, {144, 1, 2, 4},    {144, 2, 3, 4},    {144, 10, 15, 16},  // halves round up
        {120, 20, 25, 26}, {120, 2, 3, 2},    {120, 10, 13, 12},
        {192, 20, 40, 40}, {192, 2, 4, 4},
        {0, 20, 20, 20},  // a DPI that cannot be counts as 96
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " DPI, " << c.length);
        EXPECT_EQ(Scale(c.dpi)(c.length), c.pixels);
        EXPECT_EQ(Scale(c.dpi).even(c.length), c.even);
    }
    // Offsets the other way round alike.
    EXPECT_EQ(Scale(144)(-1), -2);
}

TEST(Metrics, TheMetricsOnTheDisplayFollowTheScaleAndStayAt96AsSet) {
    const Scale keptScale = scale();
    const int keptSpacing = spacingUnit();
    const int keptSize = buttonSize();
    setSpacingUnit(2);
    setButtonSize(20);
    setScale(Scale(144));
    EXPECT_EQ(buttonPixels(), 30);
    EXPECT_EQ(spacingPixels(), 4);  // even, so that units and gaps still line up
    EXPECT_EQ(buttonSize(), 20);
    EXPECT_EQ(spacingUnit(), 2);
    // A default Scale is 96 DPI, so pixels equal the set values again.
    setScale(Scale());
    EXPECT_EQ(buttonPixels(), 20);
    EXPECT_EQ(spacingPixels(), 2);
    setScale(keptScale);
    setSpacingUnit(keptSpacing);
    setButtonSize(keptSize);
}

TEST(Metrics, ButtonGeometryFromSize) {
    struct Case {
        int size, corner, bevel, margin, fontHeight;
    };
    // In these rows the corner is a fifth of the size and the bevel a tenth, both cut to whole
    // pixels. The font takes what two margins, one bevel and one more pixel leave: 30 - 4 - 3 - 1
    // = 22.
    const Case cases[] = {
        {12, 2, 1, 1, 8}, {20, 4, 2, 1, 15}, {24, 4, 2, 1, 19}, {30, 6, 3, 2, 22}, {40, 8, 4, 2, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const ButtonGeometry g = buttonGeometry(c.size);
        EXPECT_EQ(g.corner, c.corner);
        EXPECT_EQ(g.bevel, c.bevel);
        EXPECT_EQ(g.margin, c.margin);
        EXPECT_EQ(g.fontHeight, c.fontHeight);
    }
}

TEST(Metrics, ButtonWidthByUnits) {
    EXPECT_EQ(buttonWidth(0, 20, 2), 20);  // square
    // Each unit adds half of a button plus a gap, (20 + 2) / 2 = 11.
    EXPECT_EQ(buttonWidth(1, 20, 2), 31);
    EXPECT_EQ(buttonWidth(2, 20, 2), 42);
    EXPECT_EQ(buttonWidth(10, 20, 2), 130);
    // Six square buttons and five gaps fill a row of twelve units.
    EXPECT_EQ(buttonWidth(10, 20, 2) + 0, 6 * 20 + 5 * 2);
}

TEST(Metrics, UnitsToFitTheCaption) {
    const ButtonGeometry g = buttonGeometry(20);  // content 17 pixels, font 15
    EXPECT_EQ(contentWidth(20, g), 17);
    EXPECT_EQ(unitsToFit(17, g, 2), 0);
    EXPECT_EQ(unitsToFit(18, g, 2), 1);   // 3 / 2 / 15 + 1
    EXPECT_EQ(unitsToFit(37, g, 2), 3);   // e = 20: 30 / 15 + 1
    // The excess of 4983 would ask for 499 units, but the count stops at 254. The widths tried
    // below stay far under that limit.
    EXPECT_EQ(unitsToFit(5000, g, 2), 254);
    // The units found always make the caption fit.
    for (int width = 1; width < 600; ++width) {
        const int units = unitsToFit(width, g, 2);
        EXPECT_GE(contentWidth(buttonWidth(units, 20, 2), g), width) << width;
    }
}

TEST(LabelFonts, SizeCodes) {
    struct Case {
        unsigned code;
        LabelFontChoice choice;
    };
    // Heights are fractions or multiples of the 16 passed in: 24 is one and a half times, 5 a
    // third cut down. Code 0 chooses no font of its own.
    const Case cases[] = {
        {0x00, {false, 0, 0}},  {0x10, {true, 24, 500}}, {0x20, {true, 32, 700}}, {0x30, {true, 48, 900}},
        {0x40, {true, 16, 400}}, {0x50, {true, 12, 300}}, {0x60, {true, 8, 200}},  {0x70, {true, 5, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The extra high bit shows that bits outside the size code do not disturb the choice.
        const LabelFontChoice choice = labelFontChoice(c.code | 0x8000, 16);
        EXPECT_EQ(choice.own, c.choice.own);
        EXPECT_EQ(choice.height, c.choice.height);
        EXPECT_EQ(choice.weight, c.choice.weight);
    }
}

}  // namespace
}  // namespace kalko
