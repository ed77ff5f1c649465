#include "numbers/power_scale.h"

#include <cmath>

namespace kalko {

namespace {

// A value as an unevaluated sum hi + lo, |lo| at most half an ulp of hi.
struct Pair {
    Extended hi;
    Extended lo;
};

// Splits a 64-bit mantissa into two halves of 32 bits, whose products are exact.
Pair split(Extended a) {
    constexpr Extended splitter = 4294967297.0L;  // 2^32 + 1
    const Extended c = splitter * a;
    const Extended hi = c - (c - a);
    return {hi, a - hi};
}

// a × b exactly, as the rounded product and its error.
Pair twoProduct(Extended a, Extended b) {
    const Extended p = a * b;
    const Pair x = split(a);
    const Pair y = split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

// (hi + lo) × 2^exponent with hi in [0.5, 1), so powers never overflow.
struct Scaled {
    Pair value;
    long exponent;
};

Scaled normalised(Extended hi, Extended lo, long exponent) {
    const Extended sum = hi + lo;
    lo -= sum - hi;
    int shift = 0;
    hi = std::frexp(sum, &shift);
    return {{hi, std::ldexp(lo, -shift)}, exponent + shift};
}

Scaled multiply(const Scaled& a, const Scaled& b) {
    const Pair p = twoProduct(a.value.hi, b.value.hi);
    return normalised(p.hi, p.lo + (a.value.hi * b.value.lo + a.value.lo * b.value.hi), a.exponent + b.exponent);
}

Scaled power(std::uint32_t base, std::uint32_t n) {
    Scaled result = normalised(1, 0, 0);
    Scaled square = normalised(base, 0, 0);
    for (; n > 0; n /= 2) {
        if (n % 2 == 1) result = multiply(result, square);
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
        const Pair product = twoProduct(mantissa, p.value.hi);
        m = product.hi + (product.lo + mantissa * p.value.lo);
        return std::ldexp(m, static_cast<int>(exponent + p.exponent));
    }
    // mantissa / (hi + lo), the first quotient corrected by its remainder.
    const Extended q = mantissa / p.value.hi;
    const Pair back = twoProduct(q, p.value.hi);
    const Extended remainder = ((mantissa - back.hi) - back.lo) - q * p.value.lo;
    m = q + remainder / p.value.hi;
    return std::ldexp(m, static_cast<int>(exponent - p.exponent));
}

}  // namespace kalko
