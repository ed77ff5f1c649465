#include "numbers/fpu.h"

#include <gtest/gtest.h>

namespace kalko {
namespace {

TEST(FloatingPointUnit, RunsInFullExtendedPrecision) {
    EXPECT_EQ(floatingPointControlWord() & 0x0F3F, extendedControlWord & 0x0F3F);
    volatile long double one = 1, three = 3;
    long double third = one / three;
    // Rounded to 64 bits, a third differs from its 53-bit rounding.
    EXPECT_NE(third, static_cast<long double>(static_cast<double>(third)));
}

}  // namespace
}  // namespace kalko
