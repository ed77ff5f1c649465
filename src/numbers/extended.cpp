#include "numbers/extended.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/errors.h"
#include "numbers/extended_fields.h"
#include "numbers/extended_math.h"
#include "numbers/log_exp.h"
#include "numbers/pi.h"

namespace kalko {

namespace {

// Lanczos, six terms and shift 5; the coefficients are doubles widened.
constexpr double lanczos[] = {
    1.000000000190015,  76.18009172947146,   -86.50532032941677,  24.01409824083091,
    -1.231739572450155, 0.1208650973866179e-2, -0.5395239384953e-5,
};

void checkExpLimits(Extended x) {
    if (x < expLowerLimit || x > expUpperLimit) raiseError(LimitExceeded);
}

// x 2^k, exact wherever the product is normal.
Extended scaled(Extended x, std::int64_t k) {
    if (k >= 1 - exponentBias && k <= exponentBias) return x * twoToThe(static_cast<int>(k));
    return std::ldexp(x, static_cast<int>(k));
}

// x^y for a whole y when the power is a 64-bit integer times a power of two
// (10^20, 16^2, 8^-1): then it is computed exactly, or rounded once for a
// negative y, where e^(y ln x) would be off in the last bits. False when it
// does not apply.
bool exactPower(Extended x, Extended y, Extended& power) {
    // A NaN base passes the logarithm's guard; it has no digits to raise.
    if (!(x > 0) || !std::isfinite(x)) return false;
    if (y != std::trunc(y) || std::fabs(y) > 65536) return false;
    // x = odd 2^exponent with an odd integer; a subnormal x has the
    // exponent of the smallest normal one and no integer bit.
    const ExtendedFields fields = extendedFieldsOf(x);
    const int zeros = __builtin_ctzll(fields.significand);  // not 0: x > 0
    const std::uint64_t odd = fields.significand >> zeros;
    const int exponent = std::max(fields.biasedExponent, 1) - exponentBias - 63 + zeros;
    std::uint64_t result = 1;
    std::uint64_t square = odd;
    for (auto n = static_cast<std::uint64_t>(std::fabs(y)); n > 0; n /= 2) {
        if (n % 2 == 1 && __builtin_mul_overflow(result, square, &result)) return false;
        if (n > 1 && __builtin_mul_overflow(square, square, &square)) return false;
    }
    const std::int64_t scale = static_cast<std::int64_t>(exponent) * static_cast<std::int64_t>(y);
    const Extended whole = static_cast<Extended>(result);
    power = scaled(y < 0 ? 1 / whole : whole, scale);
    return std::isnormal(power);
}

}  // namespace

// The quotient is checked as in extDiv: 1 over a subnormal overflows.
Extended extInv(Extended x) { return extDiv(1, inRange(x)); }

Extended extNeg(Extended x) { return -inRange(x); }
Extended extAbs(Extended x) { return inRange(x) < 0 ? -x : x; }
Extended extSquare(Extended x) { return extMul(x, x); }

Extended extSqrt(Extended x) {
    if (inRange(x) < 0) return extLimits.quietNaN;
    return std::sqrt(x);
}

Extended extExp(Extended x) {
    checkExpLimits(x);
    return exponential(x);
}

namespace {

// extLn, keeping the logarithm in two words.
Extended checkedLog(Extended x, TwoWord& logarithm) {
    checkReal(x, Throw | NotNegative | NotZero, unknownPosition);
    logarithm = logInTwoWords(x);
    return logarithm.hi;
}

}  // namespace

Extended extLn(Extended x) {
    TwoWord logarithm;
    return checkedLog(x, logarithm);
}

// The quotient of the two-word logarithms, rounded once: a power of the
// base (1000 to the base 10) gives its exponent exactly.
Extended extLog(Extended base, Extended x) {
    TwoWord numerator, denominator;
    const Extended q = extDiv(checkedLog(x, numerator), checkedLog(base, denominator));
    if (!std::isfinite(q)) return q;
    return (numerator / denominator).hi;
}

Extended extPow(Extended x, Extended y) {
    Extended power;
    const bool exact = exactPower(x, y, power);
    // Within the bound of pow's whole-power shortcut no check below can fail.
    if (exact && std::fabs(y) * (std::abs(binaryExponent(x)) + 1) <= 15000) return power;
    TwoWord logarithm;
    checkExpLimits(extMul(y, checkedLog(x, logarithm)));
    if (exact) return power;
    return exponentialOf(logarithm * y);
}

int binaryExponent(Extended x) { return extendedFieldsOf(x).biasedExponent - exponentBias + 1; }

Extended extPowWithinLimits(Extended x, Extended y) {
    Extended power;
    if (exactPower(x, y, power)) return power;
    return exponentialOf(logInTwoWords(x) * y);
}

Extended extSin(Extended x) { return sine(inRange(x)); }
Extended extCos(Extended x) { return cosine(inRange(x)); }
Extended extSinh(Extended x) { return hyperbolicSine(inRange(x)); }
Extended extCosh(Extended x) { return hyperbolicCosine(inRange(x)); }

Extended extSplit(Extended x, Extended& whole) {
    if (inRange(x) < 0) {
        const Extended w = std::trunc(-x);
        whole = -w;
        return -(-x - w);
    }
    whole = std::trunc(x);
    return x - whole;
}

Extended extFrac(Extended x) {
    Extended whole;
    return extSplit(x, whole);
}

Extended extWhole(Extended x) {
    Extended whole;
    extSplit(x, whole);
    return whole;
}

Extended extFloor(Extended x) { return std::floor(inRange(x)); }
Extended extCeil(Extended x) { return std::ceil(inRange(x)); }

Extended extRound(Extended x) {
    Extended w;
    const Extended f = extSplit(x, w);
    if (x < 0) return f <= -0.5L ? w - 1 : w;
    return f >= 0.5L ? w + 1 : w;
}

Extended extStatRound(Extended x) {
    Extended w;
    const Extended f = extSplit(x, w);
    const bool odd = extFrac(w / 2) != 0;
    if (x < 0) return f < -0.5L || (f == -0.5L && odd) ? w - 1 : w;
    return f > 0.5L || (f == 0.5L && odd) ? w + 1 : w;
}

Extended extSign(Extended x) {
    if (inRange(x) > 0) return 1;
    return x < 0 ? -1 : 0;
}

void extIncrement(Extended& x) {
    if (inRange(x) == extLimits.maxFinite) raiseError(DomainRange);
    x += 1;
}

Extended extQuotient(Extended a, Extended b) { return extWhole(extDiv(extWhole(a), extWhole(b))); }

Extended extRemainder(Extended a, Extended b) {
    const Extended divisor = extWhole(b);
    const Extended q = extDiv(extWhole(a), divisor);
    // Rounding takes away the division's error: whole operands give an
    // exact remainder.
    return extRound(extMul(extFrac(q), divisor));
}

Extended extGamma(Extended x) {
    Extended s = lanczos[0];
    for (int k = 1; k <= 6; ++k) s += lanczos[k] / (x + k);
    s = extSqrt(extendedTwoPi) / x * s;
    const Extended t = x + 5.5L;
    s = s * extPow(t, x + 0.5L);
    return s * extExp(-t);
}

Extended extFactorial(Extended x) {
    checkReal(x, Throw | Whole | NotNegative, unknownPosition);
    if (x > static_cast<Extended>(std::numeric_limits<std::uint64_t>::max())) raiseError(DomainRange, 0);
    return extRound(extGamma(x + 1));
}

Extended fromUnsigned64(std::uint64_t u, Requirement requirements, std::int32_t position) {
    const Extended x = static_cast<Extended>(u);  // exact: 64 mantissa bits
    if (requirements != NoRequirement) checkReal(x, requirements, position);
    return x;
}

Extended fromSigned64(std::int64_t i, Requirement requirements, std::int32_t position) {
    const Extended x = static_cast<Extended>(i);
    if (requirements != NoRequirement) checkReal(x, requirements, position);
    return x;
}

}  // namespace kalko
