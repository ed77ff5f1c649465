/*
 * Raises the base to |n| by repeated squaring, with the power kept as a two-word mantissa beside
 * its own binary exponent. scaleByPower splits x in the same way, multiplies or divides the
 * mantissas, and joins the exponents only in the closing ldexp, so just the final result has to
 * fit the extended range.
 */
#include "numbers/power_scale.h"

#include <cmath>

#include "numbers/two_word.h"

namespace kalko {

namespace {

// (hi + lo) × 2^exponent with hi in [0.5, 1), so powers never overflow.
struct Scaled {
    TwoWord value;
    long exponent;
};

// Needs |hi| >= |lo|, for then lo keeps what the sum rounded away. Base 10 becomes 0.625 with
// exponent 4.
Scaled normalised(Extended hi, Extended lo, long exponent) {
    const Extended sum = hi + lo;
    lo -= sum - hi;
    int shift = 0;
    hi = std::frexp(sum, &shift);
    return {{hi, std::ldexp(lo, -shift)}, exponent + shift};
}

Scaled multiply(const Scaled& a, const Scaled& b) {
    const TwoWord p = twoProduct(a.value.hi, b.value.hi);
    return normalised(p.hi, p.lo + (a.value.hi * b.value.lo + a.value.lo * b.value.hi), a.exponent + b.exponent);
}

Scaled power(std::uint32_t base, std::uint32_t n) {
    Scaled result = normalised(1, 0, 0);
    Scaled square = normalised(base, 0, 0);
    for (; n > 0; n /= 2) {
        if (n % 2 == 1) result = multiply(result, square);
        // The last squaring would go unused: for n = 5 the result takes B, then B^4, and stops.
        if (n > 1) square = multiply(square, square);
    }
    return result;
}

}  // namespace

Extended scaleByPower(Extended x, std::uint32_t base, std::int32_t n) {
    int exponent = 0;
    const Extended mantissa = std::frexp(x, &exponent);  // a subnormal x gets its full precision
    const Scaled p = power(base, static_cast<std::uint32_t>(n < 0 ? -n : n));
    Extended m;
    if (n >= 0) {
        const TwoWord product = twoProduct(mantissa, p.value.hi);
        m = product.hi + (product.lo + mantissa * p.value.lo);
        return std::ldexp(m, static_cast<int>(exponent + p.exponent));
    }
    // mantissa / (hi + lo), the first quotient corrected by its remainder.
    const Extended q = mantissa / p.value.hi;
    const TwoWord back = twoProduct(q, p.value.hi);
    // The nearly equal parts are subtracted first, so that their difference keeps its digits
    // before the small terms come in.
    const Extended remainder = ((mantissa - back.hi) - back.lo) - q * p.value.lo;
    m = q + remainder / p.value.hi;
    return std::ldexp(m, static_cast<int>(exponent - p.exponent));
}

}  // namespace kalko
