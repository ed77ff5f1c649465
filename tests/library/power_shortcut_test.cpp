// Small whole powers of moderate reals, and real powers of positive ones,
// are taken without the complex formula: over bases across the whole range
// and exponents on both sides of the shortcut's bound, the power must leave
// what the formula leaves: the value to the bit, the marks, the error and
// its position.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <random>
#include <limits>
#include <vector>

#include "library/arithmetic.h"
#include "library/exponential.h"
#include "library/library_test_support.h"
#include "numbers/extended.h"

namespace kalko {
namespace {

struct Outcome {
    std::int32_t code = 0;
    std::int32_t position = 0;
    Value value;
};

template <class Step>
Outcome outcomeOf(Step step) {
    Outcome o;
    errorPosition = -7;
    try {
        o.value = step();
    } catch (const Except& e) {
        o.code = e.code;
    }
    o.position = errorPosition;
    return o;
}

// The formula with the real power that it corrects the digits to.
Value formula(const Value& a, const Value& b) {
    Value r = exp(mul(ln(a), b));
    const Extended magnitude = extPow(std::fabs(a.re), b.re);
    r.re = a.re < 0 && std::fmod(b.re, 2) != 0 ? -magnitude : magnitude;
    r.im = 0;
    return r;
}

TEST(PowerShortcut, AWholePowerTakenDirectlyLeavesWhatTheFormulaLeaves) {
    std::mt19937_64 random(2027);
    std::vector<Extended> bases = {1, -1, 2, -2, 10, -10, 0.1L, 0.5L, 3, 7, 1.0000001L, 0.9999999L, 1e300L, -1e-300L,
                                   0x1p16382L, -0x1p-16382L, 1.18973149535723176502e4932L};
    for (int i = 0; i < 2000; ++i) {
        // Binary exponents mostly small, where the shortcut's bound admits
        // large powers, and some anywhere in the normal range.
        const int e = i % 4 == 0 ? static_cast<int>(random() % 32765) - 16381 : static_cast<int>(random() % 61) - 30;
        const Extended significand = 0.5L + std::ldexp(static_cast<Extended>(random() >> 1), -64);
        bases.push_back(std::ldexp(random() % 2 ? significand : -significand, e));
    }
    int direct = 0;
    for (const Extended base : bases) {
        // The bound: |n| (|e| + 1) <= 15,000 for the binary exponent e.
        const std::int64_t bound = 15000 / (std::abs(binaryExponent(base)) + 1);
        std::vector<Extended> exponents = {0, -0.0L, 1, -1, 2, 3, -3, static_cast<Extended>(bound),
                                           static_cast<Extended>(bound + 1), static_cast<Extended>(-bound),
                                           static_cast<Extended>(-bound - 1), 65536, -65536, 65537};
        for (int k = 0; k < 6; ++k) exponents.push_back(static_cast<Extended>(random() % (2 * bound + 3)) - bound - 1);
        // A positive base takes any real power directly within the bound.
        if (base > 0) {
            const Extended fraction = std::ldexp(static_cast<Extended>(random() >> 1), -63);
            exponents.insert(exponents.end(), {0.5L, -0.5L, bound + fraction, -bound - fraction, bound - fraction});
        }
        // And where the power leaves the range, above and below.
        const Extended magnitude = std::fabs(std::log2(std::fabs(base)));
        for (const Extended end : {16384.0L, -16445.0L}) {
            if (magnitude == 0 || std::fabs(end / magnitude) > 65536) continue;
            const Extended n = std::round(end / magnitude);
            for (const Extended step : {-1.0L, 0.0L, 1.0L}) exponents.insert(exponents.end(), {n + step, -(n + step)});
        }
        for (const Extended n : exponents) {
            SCOPED_TRACE(testing::Message() << std::setprecision(21) << base << " ^ " << n);
            const Value a = literal(base, 0, 4);
            const Value b = pairAt(n, 0, 5, 9, 11, 12);
            const Outcome shortcut = outcomeOf([&] { return pow(a, b); });
            const Outcome full = outcomeOf([&] { return formula(a, b); });
            ASSERT_EQ(shortcut.code, full.code);
            ASSERT_EQ(shortcut.position, full.position);
            if (full.code != 0) continue;
            ASSERT_EQ(shortcut.value.re, full.value.re);
            ASSERT_EQ(std::signbit(shortcut.value.re), std::signbit(full.value.re));
            ASSERT_EQ(shortcut.value.im, 0);
            expectMarks(shortcut.value, full.value.start, full.value.realEnd, full.value.imagEnd, full.value.end);
            if (std::fabs(n) * (std::abs(binaryExponent(base)) + 1) <= 15000) ++direct;
        }
    }
    // Most of the powers are within the bound, and some beyond it.
    EXPECT_GT(direct, 20000);
}

// The same ten bytes: a sign of 0 or a NaN's payload counts.
bool sameBits(Extended x, Extended y) { return std::memcmp(&x, &y, 10) == 0; }

// pow by its rules alone: the zero base, then the formula with its real
// digits.
Value powerByTheFormula(const Value& a, const Value& b) {
    if (a.re == 0 && a.im == 0 && (b.im == 0 || b.re > 0)) return Value(0, 0);
    Value r = exp(mul(ln(a), b));
    if (a.isReal() && b.isReal() && std::isfinite(a.re) && (a.re > 0 || b.re == std::trunc(b.re))) r = formula(a, b);
    return r;
}

// A square is one product where it is exact and normal: bases of 32
// significant bits or fewer on both sides of the exponent bound (|e| <= 7,499)
// and where the square leaves the range, and the bases, exponents and parts
// that must leave the shortcut alone, with every imaginary part a real may
// have (+0, -0) and some it may not.
TEST(PowerShortcut, AnExactSquareLeavesWhatTheFormulaLeaves) {
    constexpr Extended infinity = std::numeric_limits<Extended>::infinity();
    constexpr Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    const Extended reals[] = {3, 999, 65536, 4294967295.0L, 4294967297.0L, 9223372036854775807.0L, 1.5L, 0.75L, 0.1L,
                              1.0L / 3, 0, 1, 0x1.8p-6L, 0x1.fffffffep7498L, 0x1p7499L, 0x1p-7499L, 0x1.8p-7500L,
                              0x1p-7501L, 0x1p8192L, 0x1p-8200L, 0x1p-16400L, std::numeric_limits<Extended>::max(),
                              infinity, nan};
    const Extended imaginaries[] = {0, -0.0L, 1e-4000L, nan};
    std::vector<Value> bases, exponents;
    for (const Extended re : reals) {
        for (const Extended im : imaginaries) {
            bases.push_back(pairAt(re, im, 0, 4, 6, 7));
            bases.push_back(pairAt(-re, im, 0, 4, 6, 7));
        }
    }
    for (const Extended n : {2.0L, -2.0L, 1.0L, 3.0L, 2 + 0x1p-62L, 2 - 0x1p-63L}) {
        for (const Extended im : imaginaries) exponents.push_back(pairAt(n, im, 9, 12, 14, 15));
    }
    for (const Value& a : bases) {
        for (const Value& b : exponents) {
            SCOPED_TRACE(testing::Message() << std::setprecision(21) << "(" << a.re << "; " << a.im << ") ^ (" << b.re
                                            << "; " << b.im << ")");
            const Outcome shortcut = outcomeOf([&] { return pow(a, b); });
            const Outcome full = outcomeOf([&] { return powerByTheFormula(a, b); });
            ASSERT_EQ(shortcut.code, full.code);
            ASSERT_EQ(shortcut.position, full.position);
            if (full.code != 0) continue;
            ASSERT_TRUE(sameBits(shortcut.value.re, full.value.re));
            ASSERT_TRUE(sameBits(shortcut.value.im, full.value.im));
            expectMarks(shortcut.value, full.value.start, full.value.realEnd, full.value.imagEnd, full.value.end);
        }
    }
}

}  // namespace
}  // namespace kalko
