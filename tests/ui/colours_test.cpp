/*
 * Pins the colour arithmetic behind shades, contrast and button text with hand-computed values.
 */
#include "ui/colours.h"

#include <gtest/gtest.h>

namespace kalko {
namespace {

// Each channel is worked out alone, and halves are cut off: dark 255 / 2 = 127, light (127 + 255)
// / 2 = 191 or 0xBF, inverse 255 - 127 = 128 or 0x80.
TEST(Colours, Shades) {
    EXPECT_EQ(darkShade(0xFF7F00), 0x7F3F00u);
    EXPECT_EQ(darkShade(0xFFFFFF), 0x7F7F7Fu);
    EXPECT_EQ(lightShade(0x000000), 0x7F7F7Fu);
    EXPECT_EQ(lightShade(0xFF7F01), 0xFFBF80u);
    EXPECT_EQ(inverseColour(0x007F00), 0xFF80FFu);
}

TEST(Colours, ContrastSwitchesAbove382) {
    EXPECT_EQ(contrastColour(0x808080), black);  // sum 384
    EXPECT_EQ(contrastColour(0x7F7F7F), white);  // sum 381
    EXPECT_EQ(contrastColour(0x7F807F), white);  // sum 382
    EXPECT_EQ(contrastColour(0x7F8080), black);  // sum 383
}

// A given colour wins. With noColour the text contrasts with the background, or is its inverse
// when the flag is true.
TEST(Colours, ButtonTextColour) {
    EXPECT_EQ(buttonTextColour(0x123456, 0x808080, false), 0x123456u);
    EXPECT_EQ(buttonTextColour(noColour, 0x808080, false), black);
    EXPECT_EQ(buttonTextColour(noColour, 0x7F7F7F, false), white);
    EXPECT_EQ(buttonTextColour(noColour, 0x00007F, true), 0xFFFF80u);
}

}  // namespace
}  // namespace kalko
