/*
 * Checks the whole-number functions: quotient and remainder, factorial, greatest common divisor
 * and least common multiple. Besides results, the tests fix the order in which arguments are
 * checked, since that decides which error a call with several bad arguments raises. listOf gives
 * each list item three characters and a separator, so the first items end at 3, 7 and 11.
 */
#include "library/integers.h"

#include <gtest/gtest.h>

#include "library/function_test_support.h"

namespace kalko {
namespace {

using fixtures::listOf;
using fixtures::placed;

// The quotient is cut toward zero and the remainder makes up the rest, as with / and % in C++: -7
// = 2 * -3 - 1, and 7 = -3 * -2 + 1. Flooring would give -4 and 1 for the first.
TEST(ModAndRem, SignsFollowTheDividend) {
    const struct {
        Extended a, b, quotient, remainder;
    } cases[] = {
        {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, 3, 2, 1}, {-7, 3, -2, -1}, {7, -3, -2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(mod(Value(c.a, 0), Value(c.b, 0)).re, c.quotient);
        EXPECT_EQ(rem(Value(c.a, 0), Value(c.b, 0)).re, c.remainder);
    }
    const Value q = mod(placed(7, 0, 0, 1), placed(2, 0, 2, 3));
    EXPECT_EQ(q.start, 2);
    EXPECT_EQ(q.end, 3);
}

TEST(ModAndRem, ErrorsCheckTheDivisorFirst) {
    EXPECT_EQ(errorOf([] { mod(placed(7.5L, 0, 0, 3), placed(2, 0, 4, 5)); }),
              (RaisedError{FractionalNotAllowed, 3}));
    // Both operands have a fraction; position 7 is the divisor's end, which shows that it is
    // checked before the dividend.
    EXPECT_EQ(errorOf([] { rem(placed(7.5L, 0, 0, 3), placed(2.5L, 0, 4, 7)); }),
              (RaisedError{FractionalNotAllowed, 7}));
    EXPECT_EQ(errorOf([] { mod(placed(7, 0, 0, 1), placed(0, 1, 2, 7)); }),
              (RaisedError{ComplexNotAllowed, 7}));
    // A zero divisor keeps whatever position was stored before.
    EXPECT_EQ(errorOf([] { mod(placed(7, 0, 0, 1), placed(0, 0, 2, 3)); }),
              (RaisedError{DivisionByZero, keptPosition}));
    EXPECT_EQ(errorOf([] { rem(placed(7, 0, 0, 1), placed(0, 0, 2, 3)); }),
              (RaisedError{DivisionByZero, keptPosition}));
}

TEST(Fact, ExactUpTo14AndTheLanczosErrorFrom15) {
    EXPECT_EQ(fact(Value(0, 0)).re, 1);
    EXPECT_EQ(fact(Value(5, 0)).re, 120);
    EXPECT_EQ(fact(Value(14, 0)).re, 87178291200.0L);
    // 15! is 1307674368000; the 6 too many comes from the approximation and is expected here, so a
    // more exact method would fail this line.
    EXPECT_EQ(fact(Value(15, 0)).re, 1307674368006.0L);
    // The largest argument accepted; 1545 exceeds the limit.
    EXPECT_GT(fact(Value(1544, 0)).re, 0);
    const Value f = fact(placed(3, 0, 4, 5));
    EXPECT_EQ(f.start, 4);
    EXPECT_EQ(f.end, 5);
}

TEST(Fact, Errors) {
    EXPECT_EQ(errorOf([] { fact(placed(1545, 0, 0, 4)); }), (RaisedError{LimitExceeded, 4}));
    // Negative, fractional and out-of-range arguments are reported at the line's start, 0, while a
    // complex one or one over the limit is reported at its own end.
    EXPECT_EQ(errorOf([] { fact(placed(-1, 0, 2, 4)); }), (RaisedError{NegativeNotAllowed, 0}));
    EXPECT_EQ(errorOf([] { fact(placed(2.5L, 0, 2, 5)); }), (RaisedError{FractionalNotAllowed, 0}));
    EXPECT_EQ(errorOf([] { fact(placed(1e20L, 0, 2, 6)); }), (RaisedError{DomainRange, 0}));
    EXPECT_EQ(errorOf([] { fact(placed(2, 1, 2, 8)); }), (RaisedError{ComplexNotAllowed, 8}));
}

TEST(Gcd, ListsAndErrors) {
    // Zero is neutral, so it drops out beside 9, and a list that is empty or holds only zeros
    // gives 0.
    EXPECT_EQ(gcd(listOf({Value(12, 0), Value(18, 0)})).re, 6);
    EXPECT_EQ(gcd(listOf({Value(0, 0), Value(9, 0)})).re, 9);
    EXPECT_EQ(gcd(listOf({Value(0, 0), Value(0, 0)})).re, 0);
    EXPECT_EQ(gcd(listOf({})).re, 0);
    EXPECT_EQ(gcd(listOf({Value(18446744073709551615.0L, 0), Value(5, 0)})).re, 5);
    const Value g = gcd(listOf({Value(4, 0), Value(6, 0)}));
    EXPECT_EQ(g.start, -1);
    // From the last argument to the first: the second of these is met first.
    EXPECT_EQ(errorOf([] { gcd(listOf({Value(-4, 0), Value(6.5L, 0)})); }),
              (RaisedError{FractionalNotAllowed, 7}));
    // With a valid second argument the scan reaches the first and reports its end, 3.
    EXPECT_EQ(errorOf([] { gcd(listOf({Value(-4, 0), Value(6, 0)})); }),
              (RaisedError{NegativeNotAllowed, 3}));
}

// Zeros are skipped instead of making the result 0: (0; 5) gives 5 and a lone 0 gives 1, yet an
// empty list gives 0.
TEST(Lcm, ListsZerosAndOnes) {
    EXPECT_EQ(lcm(listOf({Value(4, 0), Value(6, 0)})).re, 12);
    EXPECT_EQ(lcm(listOf({Value(0, 0), Value(5, 0)})).re, 5);
    EXPECT_EQ(lcm(listOf({Value(0, 0)})).re, 1);
    EXPECT_EQ(lcm(listOf({Value(1, 0)})).re, 1);
    EXPECT_EQ(lcm(listOf({})).re, 0);
    EXPECT_EQ(lcm(listOf({Value(8, 0), Value(12, 0), Value(18, 0)})).re, 72);
    // Two large primes: factoring by trial division would take far too long.
    EXPECT_EQ(lcm(listOf({Value(4294967291.0L, 0), Value(4294967279.0L, 0)})).re,
              18446743979220271189.0L);
    // 5 divides 2^64 - 1, so the result fits although the product of the two does not; the common
    // divisor has to be taken out before multiplying.
    EXPECT_EQ(lcm(listOf({Value(18446744073709551615.0L, 0), Value(5, 0)})).re,
              18446744073709551615.0L);
}

TEST(Lcm, ErrorsAndTheOverflowOfTheResult) {
    // Every argument is converted, first to last, before any is combined.
    EXPECT_EQ(errorOf([] { lcm(listOf({Value(4, 0), Value(-6, 0), Value(2.5L, 0)})); }),
              (RaisedError{NegativeNotAllowed, 7}));
    // These are 2^32 + 15 and 2^32 - 5, with no common divisor, and their product, 2^64 + 10 *
    // 2^32 - 75, just passes the range. The overflow belongs to no single argument and is reported
    // at 0.
    EXPECT_EQ(errorOf([] { lcm(listOf({Value(4294967311.0L, 0), Value(4294967291.0L, 0)})); }),
              (RaisedError{DomainRange, 0}));
    EXPECT_EQ(errorOf([] { lcm(listOf({Value(18446744073709551615.0L, 0), Value(2, 0)})); }),
              (RaisedError{DomainRange, 0}));
}

}  // namespace
}  // namespace kalko
