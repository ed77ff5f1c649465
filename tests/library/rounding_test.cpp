/*
 * Checks the rounding functions and sign on real and complex values. Halves of both signs tell the
 * rounding rules apart, and placed values show that the results keep their argument's positions.
 */
#include "library/rounding.h"

#include <gtest/gtest.h>

#include <limits>

#include "library/function_test_support.h"

namespace kalko {
namespace {

using fixtures::placed;

TEST(Rounding, EachFunctionOnHalves) {
    // On -2.5 whole cuts towards zero to -2, floor gives -3, round goes away from zero to -3, and
    // sRound picks the even neighbour -2.
    const struct {
        const char* name;
        Value (*function)(const Value&);
        Extended minusTwoAndAHalf, oneAndAHalf, half;
    } cases[] = {
        {"whole", whole, -2, 1, 0},        {"fraction", fraction, -0.5L, 0.5L, 0.5L},
        {"floor", floor, -3, 1, 0},        {"ceil", ceil, -2, 2, 1},
        {"round", round, -3, 2, 1},        {"sRound", sRound, -2, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.function(Value(-2.5L, 0)).re, c.minusTwoAndAHalf);
        EXPECT_EQ(c.function(Value(1.5L, 0)).re, c.oneAndAHalf);
        EXPECT_EQ(c.function(Value(0.5L, 0)).re, c.half);
    }
    EXPECT_EQ(sRound(Value(3.5L, 0)).re, 4);
    EXPECT_EQ(fraction(Value(-2.75L, 0)).re, -0.75L);
}

TEST(Rounding, WorksOnEachPartAndKeepsThePositions) {
    const Value z = placed(1.5L, 2.5L, 3, 11);
    const Value r = floor(z);
    EXPECT_EQ(r.re, 1);
    EXPECT_EQ(r.im, 2);
    EXPECT_EQ(r.start, 3);
    EXPECT_EQ(r.end, 11);
    // The infinity is reported at position 0, not at the argument's end 9.
    EXPECT_EQ(errorOf([] { round(placed(std::numeric_limits<Extended>::infinity(), 0, 2, 9)); }), (RaisedError{DomainRange, 0}));
}

TEST(Sign, RealAndComplex) {
    EXPECT_EQ(sign(Value(-7, 0)).re, -1);
    EXPECT_EQ(sign(Value(0, 0)).re, 0);
    // 1e-4000 would become 0 as a double, so the sign has to be taken in extended precision.
    EXPECT_EQ(sign(Value(1e-4000L, 0)).re, 1);
    // For a complex value sign is z / |z|: (3 + 4i) / 5.
    const Value s = sign(placed(3, 4, 1, 9));
    EXPECT_NEAR(static_cast<double>(s.re), 0.6, 1e-18);
    EXPECT_NEAR(static_cast<double>(s.im), 0.8, 1e-18);
    EXPECT_EQ(s.start, 1);
    EXPECT_EQ(s.end, 9);
}

}  // namespace
}  // namespace kalko
