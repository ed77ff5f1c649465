#include "library/trigonometric.h"

#include <gtest/gtest.h>

#include <cmath>

#include "library/arithmetic.h"
#include "library/hyperbolic.h"
#include "library/library_constants.h"
#include "library/library_test_support.h"
#include "numbers/pi.h"

namespace kalko {
namespace {

const Value degree(extendedPi / 180, 0);
const Extended acosh2 = 1.31695789692481670862504634731L;  // acosh(2) = ln(2 + sqrt 3)
const Extended atanhHalf = 0.549306144334054845697L;  // atanh(1/2)

Value negative(Extended x) { return neg(Value(x, 0)); }

TEST(Trigonometric, AnglesAreRadiansAndDegreesAUnit) {
    EXPECT_TRUE(near(sin(mul(Value(30, 0), degree)).re, 0.5L, 1e-18L));
    EXPECT_TRUE(near(div(asin(Value(0.5L, 0)), degree).re, 30, 1e-16L));
    expectMarks(sin(pairAt(1, 2, 0, 2, 4, 5)), 0, 2, 4, 5);
}

// Off the real line the inverse functions are continuous; on a cut each
// gives one side's limit, and a negative real made by negation counts as
// lying above the axis, as its angle pi says.
TEST(InverseFunctions, GiveThePrincipalValueOnTheCuts) {
    const Extended halfPi = extendedPi / 2;
    const struct {
        const char* what;
        Value r;
        Extended re, im;
    } cases[] = {
        {"asin(2)", asin(Value(2, 0)), halfPi, -acosh2},
        {"asin(-2)", asin(negative(2)), -halfPi, acosh2},
        {"acos(2)", acos(Value(2, 0)), 0, acosh2},
        {"acos(-2)", acos(negative(2)), extendedPi, -acosh2},
        {"acosh(0.5)", acosh(Value(0.5L, 0)), 0, extendedPi / 3},
        {"acosh(-2)", acosh(negative(2)), acosh2, extendedPi},
        {"acosh(-1)", acosh(negative(1)), 0, extendedPi},
        {"atanh(2)", atanh(Value(2, 0)), atanhHalf, halfPi},
        {"atanh(-2)", atanh(negative(2)), -atanhHalf, halfPi},
        {"asinh(2i)", asinh(Value(0, 2)), acosh2, halfPi},
        {"asinh(-2i)", asinh(Value(0, -2)), -acosh2, -halfPi},
        {"atan(2i)", atan(Value(0, 2)), halfPi, atanhHalf},
        {"asech(-0.5)", asech(negative(0.5L)), acosh2, extendedPi},
        {"acoth(0.5)", acoth(Value(0.5L, 0)), atanhHalf, halfPi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(near(c.r.re, c.re, 1e-18L));
        EXPECT_TRUE(near(c.r.im, c.im, 1e-18L));
    }
}

TEST(InverseFunctions, GiveRealResultsInsideTheRealDomain) {
    const struct {
        const char* what;
        Value r;
        Extended re;
    } cases[] = {
        {"asin(0.5)", asin(Value(0.5L, 0)), extendedPi / 6},
        {"acos(-0.5)", acos(negative(0.5L)), 2 * extendedPi / 3},
        {"atan(-1)", atan(negative(1)), -extendedPi / 4},
        {"acot(-1)", acot(negative(1)), -extendedPi / 4},
        {"asec(2)", asec(Value(2, 0)), extendedPi / 3},
        {"acsc(-2)", acsc(negative(2)), -extendedPi / 6},
        {"acosh(2)", acosh(Value(2, 0)), acosh2},
        {"asinh(-0.75)", asinh(negative(0.75L)), -0.693147180559945309417L},
        {"asinh(-1e10)", asinh(negative(1e10L)), -23.7189981105004021496L},
        {"acosh(1e10)", acosh(Value(1e10L, 0)), 23.7189981105004021496L},
        {"atanh(0.5)", atanh(Value(0.5L, 0)), atanhHalf},
        {"acoth(-2)", acoth(negative(2)), -atanhHalf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(near(c.r.re, c.re, 1e-18L * (1 + std::fabs(c.re))));
        EXPECT_TRUE(near(c.r.im, 0, 1e-18L));
    }
}

TEST(InverseFunctions, MeetThePolesWithTheOperationThatFindsTheZero) {
    // atan(i): 1 + i i is 0, and the logarithm refuses it at z's end.
    expectError([] { atan(pairAt(0, 1, 0, 2, 4, 5)); }, CannotBeZero, 5);
    // atanh(1): the division stores its divisor 1 - z's start, z's start.
    expectError([] { atanh(literal(1, 6, 7)); }, DivisionByZero, 6);
    // acoth(1): the divisor z - 1 carries the constant's unknown positions.
    expectError([] { acoth(literal(1, 6, 7)); }, DivisionByZero, -1);
    expectError([] { tan(literal(extendedPi / 2, 0, 9)); }, DivisionByZero, 9);
    expectError([] { cot(literal(0, 0, 1)); }, DivisionByZero, 1);
}

// Where a formula as written gives exactly 0 (e^x - e^-x for an x below the
// last bit of 1, sin 2x for x = pi), the reciprocal raises as it always did,
// though the function itself gives the small value.
TEST(Reciprocals, RaiseWhereTheWrittenFormulaGivesZero) {
    expectError([] { csch(literal(1e-20L, 3, 8)); }, DivisionByZero, -1);
    expectError([] { coth(literal(1e-20L, 3, 8)); }, DivisionByZero, 8);
    expectError([] { cot(literal(extendedPi, 3, 5)); }, DivisionByZero, 5);
    EXPECT_EQ(sinh(Value(1e-20L, 0)).re, 1e-20L);
    EXPECT_EQ(tanh(Value(1e-20L, 0)).re, 1e-20L);
    EXPECT_TRUE(near(tan(Value(extendedPi, 0)).re, 0, 1e-18L));
}

TEST(Hyperbolic, ExceedTheExponentialsLimitAtTheRealPart) {
    expectError([] { cosh(literal(12000, 0, 5)); }, LimitExceeded, 5);
    expectError([] { sinh(pairAt(12000, 1, 0, 5, 7, 8)); }, LimitExceeded, 5);
    EXPECT_TRUE(near(cosh(Value(0, extendedPi)).re, -1, 1e-18L));
    EXPECT_TRUE(near(tanh(Value(1, 0)).re, 0.761594155955764888119L, 1e-18L));
}

}  // namespace
}  // namespace kalko
