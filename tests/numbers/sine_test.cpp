#include <gtest/gtest.h>

#include <limits>

#include "numbers/angle_reduction.h"
#include "numbers/extended_math.h"
#include "numbers/pi.h"
#include "numbers/ulps.h"
#include "numbers/x87.h"

namespace kalko {
namespace {

// Correctly rounded sines, cosines and tangents (mpmath at 300 bits beyond
// the argument's exponent). The method's budget is under an ulp: the
// reduced angle is good to about 2^-110 of itself, and the series and the
// last sum or quotient add at most about 0.35 ulp to the rounding's half.
TEST(Sine, IsWithinAnUlpForHugeAndHardArguments) {
    const struct {
        const char* what;
        Extended x, sin, cos, tan;
    } cases[] = {
        {"2^64", 0x8000000000000000p1L, 0xc151a988c3c9e92fp-69L, -0xffedbfd1ff1a6a7ap-64L, -0xc15f72b97156463bp-69L},
        {"1e19", 0x8ac7230489e80000p0L, -0xed5402fb8152e223p-64L, -0xbff39204a4b1ae2ep-65L, 0x9e4240c88410a8a2p-62L},
        {"-1e22", -0x878678326eac9000p10L, 0xda29d5bb5f9cb87dp-64L, 0x85f167780e479c9ap-64L, 0xd07bce0db592bba5p-63L},
        {"2^1000", 0x8000000000000000p937L, -0xa305c570e443726dp-66L, 0xfcbc28b06440a8bcp-64L, -0xa520eab060465f30p-66L},
        {"1e4000", 0xd1ba8323fe558c61p13224L, 0x90de0837a745738ap-64L, 0xd31143593ff9dec5p-64L, 0xafb4fff78a51d56bp-64L},
        {"largest finite", 0xffffffffffffffffp16320L, 0xfdfd9d4b6d0e5f7cp-64L, -0x800bbd0061d4f543p-66L,
         -0xfde654994ce86fdbp-61L},
        // The closest approaches to odd multiples of pi/2 that the continued
        // fractions of 2^e 2/pi give: the fraction of a quarter turn left
        // begins with 76, 67 and 68 zero bits.
        {"closest of all", 0xf28ab66522546ee1p10531L, -0x8000000000000000p-63L, -0xb05944258a463fafp-139L,
         0xb9d04d43b965fb2cp12L},
        {"closest below 2^30", 0x8cfa9dccae6cf42cp-54L, -0x8000000000000000p-63L, 0xdcbce5e4b5396af8p-131L,
         -0x9472934207bd6f20p4L},
        {"closest below 2^64", 0xfb3ab09a4ba1d149p-15L, -0x8000000000000000p-63L, -0xdde293c6704a0ec2p-132L,
         0x93ae1864cdb21f76p5L},
        {"pi/4, not reduced", 0xc90fdaa22168c235p-64L, 0xb504f333f9de6485p-64L, 0xb504f333f9de6484p-64L,
         0x8000000000000000p-63L},
        {"just above pi/4", 0xc90fdaa22168c236p-64L, 0xb504f333f9de6485p-64L, 0xb504f333f9de6483p-64L,
         0x8000000000000001p-63L},
        {"-2", -0x8000000000000000p-62L, -0xe8c7b7568da22efdp-64L, -0xd51132ba9b902522p-65L, 0x8bd7b1704a87c1dbp-62L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(withinAnUlp(sine(c.x), c.sin));
        EXPECT_TRUE(withinAnUlp(cosine(c.x), c.cos));
        EXPECT_TRUE(withinAnUlp(tangent(c.x), c.tan));
    }
}

TEST(Sine, KeepsSmallArgumentsAndTheSignOfZero) {
    EXPECT_TRUE(std::signbit(sine(-0.0L)));
    EXPECT_TRUE(std::signbit(tangent(-0.0L)));
    EXPECT_EQ(cosine(-0.0L), 1);
    EXPECT_EQ(sine(1e-4000L), 1e-4000L);
    EXPECT_EQ(tangent(-1e-4000L), -1e-4000L);
    EXPECT_TRUE(std::isnan(sine(std::numeric_limits<Extended>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(cosine(std::numeric_limits<Extended>::infinity())));
}

// The angle of (-2)^2 is extendedTwoPi itself, and such a power must stay
// real. Whole multiples of extendedTwoPi (its significand is odd) are it
// times powers of 2, as the exact remainder confirms.
TEST(Sine, IsZeroAtWholeMultiplesOfTheExtendedTwoPi) {
    for (const Extended x : {extendedTwoPi, 2 * extendedTwoPi, 0x1p100L * extendedTwoPi, -0x1p16000L * extendedTwoPi}) {
        SCOPED_TRACE(static_cast<double>(x));
        EXPECT_EQ(x87::partialRemainder(x, extendedTwoPi), 0);
        EXPECT_EQ(sine(x), 0);
        EXPECT_EQ(cosine(x), 1);
        EXPECT_EQ(tangent(x), 0);
    }
    const Extended three = 3 * extendedTwoPi;  // rounded: no longer a whole multiple
    EXPECT_NE(x87::partialRemainder(three, extendedTwoPi), 0);
    EXPECT_NE(sine(three), 0);
    EXPECT_EQ(reduceAngle(extendedTwoPi).quadrant, 0);
}

}  // namespace
}  // namespace kalko
