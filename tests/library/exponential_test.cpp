/*
 * Checks powers, roots, logarithms and the exponential: exact results on the axes, principal
 * values for negative numbers, and the limits and positions of their errors. Negative arguments go
 * through the helper negative, because a negation also turns the imaginary zero into -0, and the
 * branch chosen must not depend on that sign.
 */
#include "library/exponential.h"

#include <gtest/gtest.h>

#include <cmath>

#include "library/arithmetic.h"
#include "library/library_constants.h"
#include "library/library_test_support.h"
#include "numbers/pi.h"

namespace kalko {
namespace {

const Extended sqrt3 = 1.73205080756887729353L;

// A negative number as the parser makes it: a negation, so -x - 0i.
Value negative(Extended x) { return neg(Value(x, 0)); }

// These compare exactly, which a route through exp and ln would not allow: (1 + i)^2 must have a
// real part of 1 - 1 = 0 with no residue.
TEST(Powers, SquareAndCubeKeepTheAxesExact) {
    const Value onAxis = sqr(Value(0, 3));
    EXPECT_EQ(onAxis.re, -9);
    EXPECT_EQ(onAxis.im, 0);
    const Value diagonal = sqr(Value(1, 1));
    EXPECT_EQ(diagonal.re, 0);
    EXPECT_EQ(diagonal.im, 2);
    const Value c = cube(Value(1, 2));  // (1 + 2i)^3 = -11 - 2i
    EXPECT_EQ(c.re, -11);
    EXPECT_EQ(c.im, -2);
    expectMarks(cube(pairAt(1, 2, 0, 2, 4, 5)), 0, 2, 4, 5);
}

// The principal value takes the angle pi for a negative number, so cbrt(-8) is 2 at the angle
// pi/3, 1 + i sqrt(3), and not the real root -2. An angle of -pi would give the conjugates. The
// avgG row computes the mean by hand, as the square root of the product -16.
TEST(Powers, TheStatedPrincipalValuesOfNegativeNumbers) {
    const struct {
        const char* what;
        Value r;
        Extended re, im;
    } cases[] = {
        {"ln(-1)", ln(negative(1)), 0, extendedPi},
        {"sqrt(-4)", sqrt(negative(4)), 0, 2},
        {"(-8)^(1/3)", pow(negative(8), div(Value(1, 0), Value(3, 0))), 1, sqrt3},
        {"cbrt(-8)", cbrt(negative(8)), 1, sqrt3},
        {"root(3; -27)", root(Value(3, 0), negative(27)), 1.5L, 1.5L * sqrt3},
        {"avgG(-2; 8)", root(Value(2, 0), mul(negative(2), Value(8, 0))), 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(near(c.r.re, c.re, 1e-18L));
        EXPECT_TRUE(near(c.r.im, c.im, 1e-18L));
    }
}

TEST(Powers, RootsAndLogarithmsOfPositiveNumbers) {
    EXPECT_TRUE(near(root(Value(3, 0), Value(27, 0)).re, 3, 1e-17L));
    EXPECT_TRUE(near(sqrt(Value(4, 0)).re, 2, 1e-18L));
    EXPECT_TRUE(near(log(Value(1000, 0)).re, 3, 1e-18L));
    EXPECT_TRUE(near(lg(Value(8, 0)).re, 3, 1e-18L));
    EXPECT_TRUE(near(logB(Value(2, 0), Value(8, 0)).re, 3, 1e-18L));
    EXPECT_EQ(log(Value(1000, 0)).im, 0);
}

// The upper bound lies between 11356.5234 and 11356.5235, just below where the result would leave
// the format. For a complex argument the error is placed at the end of the real part, 7, and not
// at the value's end, 10, since only the real part sets the magnitude.
TEST(Exponential, RefusesARealPartBeyondItsLimitsAtTheRealPart) {
    EXPECT_GT(exp(Value(11356.5234L, 0)).re, 1e4932L);
    EXPECT_GT(exp(Value(-11358.65226L, 0)).re, 0);
    expectError([] { exp(literal(11356.5235L, 0, 10)); }, LimitExceeded, 10);
    expectError([] { exp(pairAt(-11359, 1, 0, 7, 9, 10)); }, LimitExceeded, 7);
    const Value e = exp(Value(0, extendedPi));
    EXPECT_EQ(e.re, -1);
    EXPECT_TRUE(near(e.im, 0, 1e-18L));
}

TEST(Logarithms, RefuseZeroAndUnitBasesWhereTheRuleSays) {
    expectError([] { ln(literal(0, 3, 4)); }, CannotBeZero, 4);
    expectError([] { log(literal(0, 4, 5)); }, CannotBeZero, 5);
    // The base comes first. Base 1 has to be refused because its logarithm, the divisor, is 0.
    expectError([] { logB(literal(1, 5, 6), literal(5, 7, 8)); }, CannotBeOne, 6);
    expectError([] { logB(literal(0, 5, 6), literal(5, 7, 8)); }, CannotBeZero, 6);
    expectError([] { logB(literal(2, 5, 6), literal(0, 7, 8)); }, CannotBeZero, 8);
    // A non-real base with a part equal to 1 is refused at that part.
    expectError([] { logB(pairAt(1, 2, 5, 7, 9, 10), literal(5, 11, 12)); }, CannotBeOne, 7);
    expectError([] { logB(pairAt(2, 1, 5, 7, 9, 10), literal(5, 11, 12)); }, CannotBeOne, 9);
}

// The position is the end of the degree, 6, as inv reports a real zero; div would report the
// start, 5.
TEST(Roots, AZerothRootDividesByZeroAtTheDegree) {
    expectError([] { root(literal(0, 5, 6), literal(8, 7, 8)); }, DivisionByZero, 6);
}

}  // namespace
}  // namespace kalko
