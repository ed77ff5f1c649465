#include "numbers/log_exp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numbers/extended_math.h"
#include "numbers/ulps.h"

namespace kalko {
namespace {

// The logarithm in two words is what powers and quotients of logarithms
// rest on: within 2^-88 of the truth (mpmath, 600 bits, in two words), at
// both sides of 1, of the halving of the significand at 1.4140625, at the
// ends of the range and below it.
TEST(LogInTwoWords, KeepsTheRelativeErrorBelowTwoToTheMinus88) {
    const struct {
        Extended x, hi, lo;
    } cases[] = {
        {3, 0x8.c9f53d5681854bbp-3L, 0xa.4198d55053b7cb6p-68L},
        {10, 0x9.35d8dddaaa8ac17p-2L, -0xa.d494ea3e967aeb9p-69L},
        {0.7L, -0xb.69e192709fa762ap-5L, 0x8.2957afec7adcfc5p-73L},
        {0x8.000000000000001p-3L, 0xf.fffffffffffffffp-67L, 0xa.aaaaaaaaaaaaaaap-194L},
        {0xf.fffffffffffffffp-4L, -0x8.0p-67L, -0x8.0p-132L},
        {0x8.00000001p-3L, 0xf.ffffffffp-39L, 0xa.aaaaaaa9aaaaaabp-110L},
        {0xf.fffffffp-4L, -0x8.00000004p-35L, -0xa.aaaaaab2aaaaaabp-101L},
        {0xb.5p-3L, 0xb.1641795ce3ca97bp-5L, 0xf.5f22a601ca2e722p-70L},
        {0xb.4fffffffffffffep-3L, 0xb.1641795ce3ca976p-5L, -0xb.5587c93394a75bfp-71L},
        {0xf.fp-4L, -0x8.0402acac459abf3p-11L, 0xc.e3984e4c4990baep-77L},
        {0x8.08p-3L, 0xf.f805515885e025p-12L, 0x8.6b569b4d4b7691ap-77L},
        {1e4000L, 0x8.fe95c8a78a8b80ep+10L, 0xc.1b117d3b0a87225p-55L},
        {0x8p-16443L, -0xb.20d5bcccaa70f36p+10L, -0x8.068b5aa51ecd68ep-55L},
        {0xf.fffffffffffffffp+16380L, 0xb.17217f7d1cf79acp+10L, -0xd.881319ff0342543p-56L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.x));
        const TwoWord l = logInTwoWords(c.x);
        EXPECT_LE(std::fabs((l.hi - c.hi) + (l.lo - c.lo)), 0x1p-88L * std::fabs(c.hi));
    }
}

// ln(1 + x) rounds once however small x is, and for x far from 0 too.
TEST(LogOnePlus, RoundsCorrectly) {
    const struct {
        Extended x, expected;
        int tolerance;  // ulps
    } cases[] = {
        {0x8p-4L, 0xc.f991f65fcc25f96p-5L, 0},
        {-0x8p-4L, -0xb.17217f7d1cf79acp-4L, 0},
        {0x8p-33L, 0xf.ffffffe00000005p-34L, 0},
        {-0x8p-33L, -0x8.000000100000003p-33L, 0},
        {0x8p-67L, 0x8.0p-67L, 1},  // just above a midpoint
        {-0x8p-67L, -0x8.0p-67L, 0},
        {0x8p-68L, 0x8.0p-68L, 0},
        {0x1.8p-64L, 0xb.fffffffffffffffp-67L, 0},
        {0x8p-1003L, 0x8.0p-1003L, 0},
        {0x8p-16448L, 0x8.0p-16448L, 0},
        {-0xf.fffffffffffffffp-4L, -0xb.17217f7d1cf79acp+2L, 0},
        {10, 0x9.9771dbbf9ba5dbep-2L, 0},
        {1e4000L, 0x8.fe95c8a78a8b80ep+10L, 0},
        {0.29L, 0x8.260770030dad716p-5L, 0},
        {-0.29L, -0xa.f5ae3c83f264697p-5L, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.x));
        EXPECT_LE(ulpsApart(logOnePlus(c.x), c.expected), c.tolerance);
    }
}

TEST(LogInTwoWords, OutsideTheDomain) {
    constexpr Extended infinity = std::numeric_limits<Extended>::infinity();
    EXPECT_EQ(naturalLog(0), -infinity);
    EXPECT_EQ(naturalLog(infinity), infinity);
    EXPECT_TRUE(std::isnan(naturalLog(-1)));
    EXPECT_TRUE(std::isnan(naturalLog(std::numeric_limits<Extended>::quiet_NaN())));
    EXPECT_EQ(logOnePlus(-1), -infinity);
    EXPECT_TRUE(std::isnan(logOnePlus(-2)));
    EXPECT_EQ(naturalLog(1), 0);
    EXPECT_FALSE(std::signbit(naturalLog(1)));
}

}  // namespace
}  // namespace kalko
