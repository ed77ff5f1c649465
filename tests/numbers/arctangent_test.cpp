#include "numbers/arctangent.h"

#include <gtest/gtest.h>

#include <limits>

#include "numbers/ulps.h"

namespace kalko {
namespace {

constexpr Extended infinity = std::numeric_limits<Extended>::infinity();

// Correctly rounded atan2 (mpmath). The two-word method leaves an error near
// 2^-120 of the angle before the one rounding, so the result is within an
// ulp and, but for a truth within 2^-56 ulp of a midpoint, the rounded one.
TEST(Arctangent, IsWithinAnUlpAtHardPoints) {
    const struct {
        const char* what;
        Extended x, y, angle;
    } cases[] = {
        {"(1, 1)", 1, 1, 0xc90fdaa22168c235p-64L},
        {"(-1, 1)", -1, 1, 0x96cbe3f9990e91a8p-62L},
        {"(-1, -1)", -1, -1, -0x96cbe3f9990e91a8p-62L},
        {"(3, 4)", 3, 4, 0xed63382b0dda7b45p-64L},
        {"(0.3, -1)", 0.3L, -1, -0xa3c165d5e40ab66ep-63L},
        {"(-2.5, 1.7)", -2.5L, 1.7L, 0xa2d7b6300514cf66p-62L},
        {"(1, 63/64), a table point", 1, 0.984375L, 0xc70bd54ce602ee14p-64L},
        {"(64, 63.4)", 64, 63.4L, 0xc7db35a42fb41784p-64L},
        {"(1, 1e-20)", 1, 1e-20L, 0xbce5086492111aebp-130L},
        {"(1e-20, 1)", 1e-20L, 1, 0xc90fdaa22168c235p-63L},
        {"(-1, 1e-20)", -1, 1e-20L, 0xc90fdaa22168c235p-62L},
        {"(1, 1e-4000)", 1, 1e-4000L, 0x9c3d73864f3805c0p-13351L},
        {"(1e-4000, -1e4000)", 1e-4000L, -1e4000L, -0xc90fdaa22168c235p-63L},
        {"(-1e4000, 1e-4000)", -1e4000L, 1e-4000L, 0xc90fdaa22168c235p-62L},
        {"(1e4000, 3e4000)", 1e4000L, 3e4000L, 0x9fe0bb5bd42affecp-63L},
        {"subnormal (5, 7)", 0x5p-16445L, 0x7p-16445L, 0xf35709aa9a9e7d0cp-64L},
        {"(inf, -inf)", infinity, -infinity, -0xc90fdaa22168c235p-64L},
        {"(-inf, 1)", -infinity, 1, 0xc90fdaa22168c235p-62L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(withinAnUlp(arctangent(c.y, c.x), c.angle));
    }
}

// On the axes the two-argument arctangent's signs of zero.
TEST(Arctangent, TakesItsSignsFromTheZeros) {
    const Extended pi = 0xc90fdaa22168c235p-62L;
    const struct {
        Extended x, y, angle;
    } cases[] = {
        {1, 0.0L, 0.0L},   {1, -0.0L, -0.0L},  {-1, 0.0L, pi},     {-1, -0.0L, -pi},
        {0.0L, 0.0L, 0.0L}, {-0.0L, 0.0L, pi}, {0.0L, -0.0L, -0.0L}, {-0.0L, 2, pi / 2},
        {0.0L, -2, -pi / 2}, {infinity, -1, -0.0L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const Extended angle = arctangent(c.y, c.x);
        EXPECT_EQ(angle, c.angle);
        EXPECT_EQ(std::signbit(angle), std::signbit(c.angle));
    }
    EXPECT_TRUE(std::isnan(arctangent(std::numeric_limits<Extended>::quiet_NaN(), 1)));
    EXPECT_TRUE(std::isnan(arctangent(1, std::numeric_limits<Extended>::quiet_NaN())));
}

}  // namespace
}  // namespace kalko
