/*
 * Checks the conversions between values and 64-bit integers: truncation, the ends of both ranges,
 * and which error wins when a value breaks several rules at once. Unless a position is passed in,
 * errors are placed at the value's end.
 */
#include "library/integer_conversion.h"

#include <gtest/gtest.h>

#include <limits>

#include "library/function_test_support.h"

namespace kalko {
namespace {

using fixtures::placed;

// Without Whole a fraction is cut off, so 7.9 gives 7. The values from 2^63 up would not survive a
// detour through a signed integer.
TEST(ToUnsigned64, TruncatesAndKeepsTheTopBit) {
    EXPECT_EQ(toUnsigned64(Value(7.9L, 0), Throw), 7u);
    EXPECT_EQ(toUnsigned64(Value(18446744073709551615.0L, 0), Whole | Throw), UINT64_MAX);
    EXPECT_EQ(toUnsigned64(Value(9223372036854775808.0L, 0), Whole | Throw), std::uint64_t{1} << 63);
    EXPECT_EQ(fromUnsigned64(UINT64_MAX).re, 18446744073709551615.0L);
}

// -2.5 breaks two rules: with Whole the fraction is reported, without it the sign. 2^64 is the
// first whole number out of range, and NaN counts as out of range too.
TEST(ToUnsigned64, RefusesInTheDescribedOrder) {
    const struct {
        Value v;
        Requirement requirements;
        std::int32_t code;
    } cases[] = {
        {placed(1, 1, 0, 6), Whole | Throw, ComplexNotAllowed},
        {placed(18446744073709551616.0L, 0, 0, 6), Whole | Throw, DomainRange},
        {placed(-2.5L, 0, 0, 6), Whole | Throw, FractionalNotAllowed},
        {placed(-2.5L, 0, 0, 6), Throw, NegativeNotAllowed},
        {placed(0, 0, 0, 6), Throw | NotZero, CannotBeZero},
        {placed(1, 0, 0, 6), Throw | NotZero | NotOne, CannotBeOne},
        {placed(std::numeric_limits<Extended>::quiet_NaN(), 0, 0, 6), Throw, DomainRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(errorOf([&] { toUnsigned64(c.v, c.requirements); }), (RaisedError{c.code, 6}));
    }
    // The third argument replaces the value's own end, 6, as the reported position.
    EXPECT_EQ(errorOf([] { toUnsigned64(placed(-1, 0, 0, 6), Throw, 2); }),
              (RaisedError{NegativeNotAllowed, 2}));
}

TEST(ToSigned64, CoversTheSignedRange) {
    EXPECT_EQ(toSigned64(Value(-9223372036854775808.0L, 0), Whole | Throw), INT64_MIN);
    EXPECT_EQ(toSigned64(Value(-7.9L, 0), Throw), -7);
    EXPECT_EQ(errorOf([] { toSigned64(placed(9223372036854775808.0L, 0, 0, 4), Whole | Throw); }),
              (RaisedError{DomainRange, 4}));
    EXPECT_EQ(errorOf([] { toSigned64(placed(-1.5L, 0, 0, 4), Whole | Throw); }),
              (RaisedError{FractionalNotAllowed, 4}));
    EXPECT_EQ(errorOf([] { toSigned64(placed(0, 2, 0, 4), Whole | Throw); }),
              (RaisedError{ComplexNotAllowed, 4}));
}

}  // namespace
}  // namespace kalko
