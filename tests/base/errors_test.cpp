#include "base/errors.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/value.h"

namespace kalko {
namespace {

TEST(ErrorMessages, EveryCodeHasItsText) {
    const struct {
        int code;
        const char* message;
    } cases[] = {
        {0, "invalid expression"},
        {1, "wrong number of arguments"},
        {2, "insufficient number of arguments"},
        {3, "excessive number of arguments"},
        {4, "invalid argument"},
        {5, "invalid digit, not within the numeric base"},
        {6, "wrong numeric base"},
        {7, "internal fault"},
        {8, "domain range"},
        {9, "invalid format"},
        {10, "misplaced group mark"},
        {11, "limit exceeded"},
        {12, "incomplete"},
        {13, "complex value not allowed"},
        {14, "fractional value not allowed"},
        {15, "negative value not allowed"},
        {16, "cannot be 0"},
        {17, "cannot be 1"},
        {18, "should be at least 1 day, time unit may be missing"},
        {19, "missing exponent value"},
        {20, "no solution"},
        {21, "parentheses"},
        {22, "too long"},
        {23, "unknown name"},
        {24, "division by zero"},
        {25, "invalid expression"},
        {-1, "invalid expression"},
        {1000, "invalid expression"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_STREQ(errorMessage(c.code), c.message);
    }
}

TEST(RaiseError, StoresThePositionBeforeThrowing) {
    errorPosition = 0;
    try {
        raiseError(DomainRange, 7);
        FAIL();
    } catch (const Except& e) {
        EXPECT_EQ(e.code, DomainRange);
        EXPECT_EQ(errorPosition, 7);
    }
    // -1 keeps what an earlier step stored.
    try {
        raiseError(DivisionByZero, -1);
        FAIL();
    } catch (const Except& e) {
        EXPECT_EQ(e.code, DivisionByZero);
        EXPECT_EQ(errorPosition, 7);
    }
}

TEST(ValueType, ConstructionAndMarks) {
    Value v(1.5L, -2);
    EXPECT_EQ(v.start, -1);
    EXPECT_EQ(v.realEnd, -1);
    EXPECT_EQ(v.imagEnd, -1);
    EXPECT_EQ(v.end, -1);
    Value zero;
    EXPECT_EQ(zero.re, 0);
    EXPECT_EQ(zero.im, 0);

    Value source(9, 9);
    source.start = 1;
    source.realEnd = 2;
    source.imagEnd = 3;
    source.end = 4;
    copyMarks(v, source);
    EXPECT_EQ(v.re, 1.5L);
    EXPECT_EQ(v.im, -2);
    EXPECT_EQ(v.start, 1);
    EXPECT_EQ(v.realEnd, 2);
    EXPECT_EQ(v.imagEnd, 3);
    EXPECT_EQ(v.end, 4);
}

TEST(ValueType, RealMeansImaginaryExactlyZero) {
    EXPECT_TRUE(Value(3, 0).isReal());
    EXPECT_TRUE(Value(3, -0.0L).isReal());
    EXPECT_FALSE(Value(3, std::nanl("")).isReal());
    EXPECT_FALSE(Value(3, 1e-4000L).isReal());
}

}  // namespace
}  // namespace kalko
