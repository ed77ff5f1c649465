#include "numbers/log_exp.h"

#include <cstdint>
#include <limits>

#include "numbers/extended_fields.h"
#include "numbers/log_exp_tables.h"
#include "numbers/x87.h"

namespace kalko {

namespace {

using namespace logexp;

constexpr Extended infinity = std::numeric_limits<Extended>::infinity();
constexpr Extended notANumber = std::numeric_limits<Extended>::quiet_NaN();

// The coefficients of the series, each correctly rounded by the compiler:
// (-1)^(n+1) / n for ln(1 + r) and 1/n! for e^r - 1.
struct SeriesCoefficients {
    Extended log[13];
    Extended exp[8];
    constexpr SeriesCoefficients() : log(), exp() {
        for (int n = 1; n <= 12; ++n) log[n] = (n % 2 == 0 ? -1.0L : 1.0L) / n;
        Extended factorial = 1;
        for (int n = 0; n <= 7; ++n) {
            if (n > 1) factorial *= n;
            exp[n] = 1 / factorial;
        }
    }
};
constexpr SeriesCoefficients coefficients;

// a + b for |a| >= 2 |b| or a = 0, where no cancellation calls for the
// exact sum of the high words' errors.
TwoWord addOrdered(TwoWord a, TwoWord b) {
    const TwoWord s = quickTwoSum(a.hi, b.hi);
    return quickTwoSum(s.hi, s.lo + (a.lo + b.lo));
}

// ln(1 + r) for |r| < 2^-8. The terms through r^3 are summed in two words;
// from r^4 on they are below 2^-26 of the whole and plain extended keeps
// them to 2^-88 of it. Beyond r^12/12 the terms are below 2^-96.
TwoWord logOnePlusSmall(TwoWord r) {
    Extended tail = coefficients.log[12];
    for (int n = 11; n >= 4; --n) tail = tail * r.hi + coefficients.log[n];
    const TwoWord square = r * r;
    const TwoWord cube = square * r;
    const TwoWord third = cube * TwoWord{thirdHi, thirdLo};
    const TwoWord higher = quickTwoSum(third.hi, third.lo + (square.hi * square.hi) * tail);
    return addOrdered(addOrdered(r, TwoWord{-square.hi / 2, -square.lo / 2}), higher);
}

}  // namespace

TwoWord logInTwoWords(Extended x) {
    if (!(x > 0)) return {x == 0 ? -infinity : notANumber, 0};
    if (x == infinity) return {x, 0};
    int k = 0;
    if (x < std::numeric_limits<Extended>::min()) {
        x *= 0x1p64L;  // exact: a subnormal has at most 63 bits
        k = -64;
    }
    // x = 2^k m with m in [1, 2): the integer bit and the fraction.
    const ExtendedFields fields = extendedFieldsOf(x);
    const std::uint64_t significand = fields.significand;
    k += fields.biasedExponent - exponentBias;
    const unsigned index = static_cast<unsigned>(significand >> 55) & 255;
    // m in halves of 32 bits, so that each times the 24-bit inverse is exact.
    Extended high = static_cast<Extended>(significand >> 32) * 0x1p-31L;
    Extended low = static_cast<Extended>(significand & 0xFFFFFFFFu) * 0x1p-63L;
    if (index >= 106) {
        high /= 2;
        low /= 2;
        ++k;
    }
    const LogEntry& entry = logTable[index];
    // m inverse - 1 in two words, exactly: high inverse lies within 2^-8 of 1.
    const TwoWord r = twoSum(high * entry.inverse - 1, low * entry.inverse);
    // k ln2 - ln(inverse): k ln2 is 0 or at least twice the table's logarithm,
    // which is 0 or at least 2.7 times ln(1 + r).
    const Extended n = k;
    const TwoWord multiple = quickTwoSum(n * ln2Part1, entry.minusLogHi);
    const Extended below = multiple.lo + (n * ln2Part2 + (entry.minusLogLo + n * ln2Part3));
    return addOrdered(quickTwoSum(multiple.hi, below), logOnePlusSmall(r));
}

TwoWord logOnePlusInTwoWords(TwoWord t) {
    if (!(t.hi > -1)) return {t.hi == -1 ? -infinity : notANumber, 0};
    if (t.hi == infinity) return t;
    // 1 + t = u (1 + c), with c below an ulp: ln(1 + c) = c - c^2/2 to 2^-126.
    const TwoWord u = twoSum(1, t.hi);
    const TwoWord c = twoSum(u.lo, t.lo) / TwoWord{u.hi, 0};
    return (logInTwoWords(u.hi) + c) + -(c.hi * c.hi / 2);
}

Extended exponentialOf(TwoWord z, int shift) {
    const Extended x = z.hi;
    if (x != x) return x;
    // Beyond these the result is out of the format for any shift we use.
    if (x > 11400) return infinity;
    if (x < -11500) return 0;
    // z = k ln2/256 + r with |r| <= ln2/512; x - k stepPart1 is exact, the two
    // being within a factor of two of each other, and the words after
    // k stepPart2 only need to reach 2^-64 of r.
    const Extended k = x87::roundToWhole(x * stepsPerUnit);
    const TwoWord r = twoSum(x - k * stepPart1, -(k * stepPart2)) + (z.lo - k * stepPart3);
    // e^r - 1 = r.hi + q: the terms from r^2 on are below 2^-19, and those
    // beyond r^7 below 2^-90.
    Extended series = coefficients.exp[7];
    for (int n = 6; n >= 2; --n) series = series * r.hi + coefficients.exp[n];
    const Extended q = r.lo + (r.hi * r.hi) * series;
    const int steps = static_cast<int>(k);
    const PowerEntry& power = twoToTheStep[steps & 255];
    // 2^(j/256) (1 + r.hi + q), rounded once by the last addition.
    const TwoWord product = twoProduct(power.hi, r.hi);
    const TwoWord sum = quickTwoSum(power.hi, product.hi);
    const Extended rest = sum.lo + (product.lo + (power.hi * q + power.lo * (1 + r.hi)));
    return x87::scale(sum.hi + rest, (steps >> 8) + shift);
}

}  // namespace kalko
