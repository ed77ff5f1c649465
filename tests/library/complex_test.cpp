/*
 * Checks the functions that split a complex value into magnitude, angle and parts, and the one
 * that builds a value from a radius and an angle. Inputs that need no text position are plain
 * values; pairAt and literal supply positions where the marks of a result or the place of an error
 * matter. Comparisons are exact except where a root or a rounded angle enters, which get a
 * tolerance of 1e-18.
 */
#include "library/complex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "library/arithmetic.h"
#include "library/library_constants.h"
#include "library/library_test_support.h"
#include "numbers/pi.h"

namespace kalko {
namespace {

TEST(ComplexParts, MagnitudeTakesNoRootOnAnAxis) {
    // The operand is -3 - 0i, so a negative zero must still count as lying on the real axis.
    EXPECT_EQ(abs(neg(Value(3, 0))).re, 3);
    EXPECT_EQ(abs(Value(0, -4)).re, 4);
    EXPECT_TRUE(near(abs(Value(3, 4)).re, 5, 1e-18L));
    EXPECT_EQ(norm(Value(0, 4)).re, 4);
    expectMarks(abs(pairAt(3, 4, 0, 2, 4, 5)), 0, 2, 4, 5);
    EXPECT_EQ(norm2(Value(3, 4)).re, 25);
}

TEST(ComplexParts, TheAngleIsPrincipalWhateverTheSignOfAZero) {
    const Extended pi = extendedPi;
    // 3 pi/4 correctly rounded: the angle is formed in two words (error near
    // 2^-120 of it) and rounded once, so it must come out exactly.
    const Extended threeQuarterPi = 0x96cbe3f9990e91a8p-62L;
    const struct {
        Value z;
        Extended angle;
    } cases[] = {
        {neg(Value(1, 0)), pi},  // the parser's -1 is -1 - 0i
        {Value(-1, 0), pi},
        {Value(2, 0), 0},
        {neg(Value(0, 0)), 0},
        {Value(0, 1), pi / 2},
        {Value(0, -1), -pi / 2},
        {Value(-1, -1), -threeQuarterPi},
        {Value(-1, 1), threeQuarterPi},
        {Value(1, -1), -pi / 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.z.re << " " << c.z.im);
        // A plain atan2 would give -pi for -1 - 0i and for -0 - 0i, where pi and 0 are expected.
        EXPECT_EQ(arg(c.z).re, c.angle);
    }
}

TEST(ComplexParts, TheAngleRefusesAPartOutOfRangeAtThatPart) {
    const Extended infinity = std::numeric_limits<Extended>::infinity();
    // With both parts present, the error lands at the end of the infinite one: 2 for the real
    // part, 4 for the imaginary.
    expectError([&] { arg(pairAt(infinity, 1, 0, 2, 4, 5)); }, DomainRange, 2);
    expectError([&] { arg(pairAt(1, infinity, 0, 2, 4, 5)); }, DomainRange, 4);
    expectError([&] { arg(literal(infinity, 0, 3)); }, DomainRange, 3);
}

TEST(ComplexParts, ConjugateRealImagAndPolar) {
    const Value z = pairAt(1, 2, 0, 2, 4, 5);
    const Value c = conj(z);
    EXPECT_EQ(c.re, 1);
    EXPECT_EQ(c.im, -2);
    expectMarks(c, 0, 2, 4, 5);
    EXPECT_EQ(real(z).re, 1);
    EXPECT_EQ(imag(z).re, 2);
    EXPECT_EQ(imag(z).im, 0);
    const Value p = polar(Value(2, 0), halfPiValue);
    EXPECT_TRUE(near(p.re, 0, 1e-18L));
    EXPECT_TRUE(near(p.im, 2, 1e-18L));
    expectMarks(p, -1, -1, -1, -1);
    // A complex radius or angle is refused at the end of that whole argument, 5 or 7, not at the
    // end of its imaginary part.
    expectError([] { polar(pairAt(0, 2, 0, 2, 4, 5), literal(1, 6, 7)); }, ComplexNotAllowed, 5);
    expectError([] { polar(literal(1, 0, 1), pairAt(0, 2, 2, 4, 6, 7)); }, ComplexNotAllowed, 7);
}

}  // namespace
}  // namespace kalko
