/*
 * Checks the functions that reduce a ValueList to one value: count, sums, product, means,
 * extremes, median, variance and deviation. They are called through one function type, so tables
 * can run them over the same list. Complex lists show that the formulas work on the values
 * themselves and not on their magnitudes. Positions are checked too, since some results inherit
 * them from an element and others carry none.
 */
#include "library/statistics.h"

#include <gtest/gtest.h>

#include <limits>

#include "library/function_test_support.h"

namespace kalko {
namespace {

using fixtures::listOf;

using ListFunction = Value (*)(const ValueList&);

// No function raises on an empty list, not even those that divide by the count; the zero has no
// positions.
TEST(ListFunctions, EmptyListGivesARealZero) {
    const ListFunction functions[] = {count, sum, sum2, prod, avg, avgG, min,
                                      max,   median, var, varP, sd,  sdP};
    const ValueList empty;
    for (const ListFunction f : functions) {
        const Value v = f(empty);
        EXPECT_EQ(v.re, 0);
        EXPECT_EQ(v.im, 0);
        EXPECT_EQ(v.start, -1);
        EXPECT_EQ(v.end, -1);
    }
}

TEST(ListFunctions, RealLists) {
    const ValueList spread = listOf({Value(2, 0), Value(4, 0), Value(4, 0), Value(4, 0), Value(5, 0),
                                     Value(5, 0), Value(7, 0), Value(9, 0)});
    // The mean is 40 / 8 = 5 and the squared deviations add up to 32, so varP is 32 / 8 = 4 and
    // var is 32 / 7. The median is the mean of the middle pair, 4 and 5.
    const struct {
        const char* name;
        ListFunction f;
        Extended expected;
    } cases[] = {
        {"count", count, 8},     {"sum", sum, 40},    {"sum2", sum2, 232},
        {"avg", avg, 5},         {"min", min, 2},     {"max", max, 9},
        {"median", median, 4.5L}, {"varP", varP, 4},  {"var", var, 32.0L / 7},
        {"sdP", sdP, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(static_cast<double>(c.f(spread).re), static_cast<double>(c.expected), 1e-15);
    }
    EXPECT_EQ(prod(listOf({Value(5, 0)})).re, 5);
    EXPECT_EQ(sum(listOf({Value(1, 0), Value(2, 0), Value(3, 0)})).re, 6);
    EXPECT_EQ(avg(listOf({Value(1, 0), Value(2, 0), Value(3, 0), Value(4, 0)})).re, 2.5L);
    EXPECT_NEAR(static_cast<double>(avgG(listOf({Value(2, 0), Value(8, 0)})).re), 4, 1e-15);
}

TEST(ListFunctions, AccumulationKeepsTheFirstArgumentsPositions) {
    const ValueList list = listOf({Value(1, 0), Value(2, 0), Value(3, 0)});
    for (const ListFunction f : {sum, sum2, prod}) {
        const Value v = f(list);
        EXPECT_EQ(v.start, 0);
        EXPECT_EQ(v.end, 3);
    }
    // The extremes carry no position, although they equal an element of the list.
    EXPECT_EQ(max(list).start, -1);
    EXPECT_EQ(min(list).end, -1);
}

TEST(ListFunctions, ComplexValues) {
    // Equal real parts are decided by the imaginary part: 2 + 0i is above 2 - i.
    const Value maxOf = max(listOf({Value(1, 5), Value(2, 0), Value(2, -1)}));
    EXPECT_EQ(maxOf.re, 2);
    EXPECT_EQ(maxOf.im, 0);
    const Value minOf = min(listOf({Value(3, 0), Value(1, 9), Value(1, -9)}));
    EXPECT_EQ(minOf.re, 1);
    EXPECT_EQ(minOf.im, -9);
    const ValueList conjugates = listOf({Value(0, 1), Value(0, -1)});
    // The mean is 0 and the squares are plain ones, i^2 + (-i)^2 = -2, divided by n - 1 = 1. The
    // deviation is then the root of a negative number, i times sqrt 2.
    EXPECT_EQ(var(conjugates).re, -2);
    const Value deviation = sd(conjugates);
    EXPECT_NEAR(static_cast<double>(deviation.re), 0, 1e-15);
    EXPECT_NEAR(static_cast<double>(deviation.im), 1.4142135623730951, 1e-15);
    // The product is -16, and its principal square root is 4i.
    const Value root = avgG(listOf({Value(-2, 0), Value(8, 0)}));
    EXPECT_NEAR(static_cast<double>(root.re), 0, 1e-15);
    EXPECT_NEAR(static_cast<double>(root.im), 4, 1e-15);
}

TEST(Median, SortsACopy) {
    const ValueList odd = listOf({Value(3, 0), Value(1, 0), Value(2, 0)});
    EXPECT_EQ(median(odd).re, 2);
    // The caller's list must stay in its own order.
    EXPECT_EQ(odd.at(0)->re, 3);
    EXPECT_EQ(median(listOf({Value(4, 0), Value(1, 0), Value(3, 0), Value(2, 0)})).re, 2.5L);
    // One value: the argument itself, positions and all.
    const Value single = median(listOf({Value(5, 0)}));
    EXPECT_EQ(single.re, 5);
    EXPECT_EQ(single.start, 0);
    EXPECT_EQ(single.end, 3);
    // The middle one of the sorted copy keeps its own positions.
    const Value middle = median(odd);
    // The median 2 stands third in the unsorted list, hence the start 8.
    EXPECT_EQ(middle.start, 8);
}

TEST(ListFunctions, Errors) {
    // With one value the divisor n - 1 is 0; varP divides by n and gives 0.
    EXPECT_EQ(errorOf([] { var(listOf({Value(7, 0)})); })->code, DivisionByZero);
    EXPECT_EQ(errorOf([] { sd(listOf({Value(7, 0)})); })->code, DivisionByZero);
    EXPECT_NEAR(static_cast<double>(varP(listOf({Value(7, 0)})).re), 0, 1e-15);
    // Two halves add up to exactly the largest finite value, so only the third term overflows.
    const Extended big = std::numeric_limits<Extended>::max() / 2;
    EXPECT_EQ(errorOf([&] { sum(listOf({Value(big, 0), Value(big, 0), Value(big, 0)})); }),
              (RaisedError{DomainRange, 0}));
    EXPECT_EQ(errorOf([] { prod(listOf({Value(1e3000L, 0), Value(1e3000L, 0)})); }),
              (RaisedError{DomainRange, 0}));
}

}  // namespace
}  // namespace kalko
