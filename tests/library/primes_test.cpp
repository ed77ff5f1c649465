/*
 * Checks the primality test and the searches for the next and the previous prime. Small numbers
 * are compared with a sieve, large ones with a table reaching just past 1e15, where the accepted
 * range ends. An answer is 1 or 0 for prime, and a prime or 0 for the searches. Refused arguments
 * are checked for both the error code and the end position they report.
 */
#include "library/primes.h"

#include <gtest/gtest.h>

#include <vector>

#include "library/function_test_support.h"

namespace kalko {
namespace {

using fixtures::placed;

Extended primeOf(Extended n) { return prime(Value(n, 0)).re; }

TEST(Prime, AgreesWithASieve) {
    constexpr int size = 100000;
    std::vector<bool> composite(size, false);
    // Crossing out can start at i * i, because a smaller multiple of i has a smaller factor that
    // already removed it.
    for (int i = 2; i * i < size; ++i)
        for (int j = i * i; j < size; j += i) composite[j] = true;
    for (int n = 0; n < size; ++n) {
        const bool expected = n >= 2 && !composite[n];
        ASSERT_EQ(primeOf(n), expected ? 1 : 0) << n;
    }
}

TEST(Prime, LargeNumbers) {
    const struct {
        Extended n, answer;
    } cases[] = {
        {1000000000000037.0L, 1},
        {999999999999989.0L, 1},
        {999997874844049.0L, 0},   // 31622743 squared: the divisor is the root itself
        {999999999999999.0L, 0},
        {999999999999993.0L, 0},   // 3 times a prime
        {4294967291.0L * 3, 0},
        {4294967291.0L, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.n));
        EXPECT_EQ(primeOf(c.n), c.answer);
    }
}

TEST(Prime, KeepsThePositionsAndRefusesBeyondTheLimit) {
    const Value p = prime(placed(97, 0, 6, 8));
    EXPECT_EQ(p.re, 1);
    EXPECT_EQ(p.start, 6);
    EXPECT_EQ(p.end, 8);
    // The largest accepted number is the prime 1000000000000037; one more is refused.
    EXPECT_EQ(errorOf([] { prime(placed(1000000000000038.0L, 0, 6, 22)); }),
              (RaisedError{LimitExceeded, 22}));
    EXPECT_EQ(errorOf([] { prime(placed(7.5L, 0, 6, 9)); }), (RaisedError{FractionalNotAllowed, 9}));
    EXPECT_EQ(errorOf([] { prime(placed(-7, 0, 6, 8)); }), (RaisedError{NegativeNotAllowed, 8}));
}

TEST(PrNext, Cases) {
    const struct {
        Extended n, next;
    } cases[] = {
        {0, 2}, {1.5L, 2}, {2, 3}, {7, 11}, {7.9L, 11}, {89, 97}, {999999999999999.0L, 1000000000000037.0L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.n));
        EXPECT_EQ(prNext(Value(c.n, 0)).re, c.next);
    }
    // The search upward accepts less than 1e15, so its largest answer is 1000000000000037.
    EXPECT_EQ(errorOf([] { prNext(placed(1e15L, 0, 7, 12)); }), (RaisedError{LimitExceeded, 12}));
    EXPECT_EQ(errorOf([] { prNext(placed(-1, 0, 7, 9)); }), (RaisedError{NegativeNotAllowed, 9}));
}

TEST(PrPrev, Cases) {
    const struct {
        Extended n, previous;
    } cases[] = {
        {0, 0}, {2, 0}, {2.9L, 0}, {3, 2}, {4, 3}, {10, 7}, {11, 7}, {97.5L, 89}, {98, 97},
        {1000000000000039.0L, 1000000000000037.0L},
    };
    // A fraction is dropped before the search, and the answer lies strictly below what is left:
    // 97.5 becomes 97 and gives 89, while 98 gives 97. With no smaller prime, as for 2.9, the
    // answer is 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.n));
        EXPECT_EQ(prPrev(Value(c.n, 0)).re, c.previous);
    }
    EXPECT_EQ(errorOf([] { prPrev(placed(1000000000000041.0L, 0, 7, 23)); }),
              (RaisedError{LimitExceeded, 23}));
}

}  // namespace
}  // namespace kalko
