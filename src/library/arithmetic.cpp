#include "library/arithmetic.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "base/errors.h"
#include "library/argument_checks.h"
#include "library/complex.h"
#include "library/exponential.h"
#include "library/library_constants.h"
#include "numbers/extended.h"
#include "numbers/extended_fields.h"

namespace kalko {

// Two reals as in mul: the imaginary part's numerator is a zero (or a NaN),
// and once the real part's division has refused a zero n, its own cannot fail.
// So is n the squared magnitude's: the square of a zero imaginary part adds
// nothing, and the positions that squaredMagnitude stores are replaced by
// b's start before anything else can raise (its range checks report at 0).
Value div(const Value& a, const Value& b) {
    Extended re, im;
    if (a.isReal() && b.isReal()) {
        const Extended n = inRange(b.re * b.re) + b.im * b.im;
        errorPosition = b.start;
        re = extDiv(inRange(a.re * b.re) + a.im * b.im, n);
        im = (a.im * b.re - a.re * b.im) / n;
    } else {
        const Extended n = squaredMagnitude(b);
        errorPosition = b.start;
        re = extDiv(extAdd(extMul(a.re, b.re), extMul(a.im, b.im)), n);
        im = extDiv(extSub(extMul(a.im, b.re), extMul(a.re, b.im)), n);
    }
    Value r(re, im);
    copyMarks(r, b);
    return r;
}

Value neg(const Value& a) {
    Value r = a;
    errorPosition = a.realEnd;
    r.re = extNeg(a.re);
    errorPosition = a.imagEnd;
    r.im = extNeg(a.im);
    return r;
}

Value inv(const Value& a) {
    if (checkRealValue(a, NoRequirement, unknownPosition)) {
        errorPosition = a.realEnd;
        return Value(extInv(a.re), 0);
    }
    const Extended n = squaredMagnitude(a);
    Value r = a;
    r.im = extDiv(extNeg(a.im), n);
    r.re = extDiv(a.re, n);
    return r;
}

// A zero base gives 0 for every real exponent. For a non-real exponent it
// gives 0 when the exponent's real part is positive, where |0^b| tends to 0
// whichever way the base approaches 0; otherwise the logarithm refuses the
// base with "cannot be 0" at its end, since there is no limit to answer.
// A finite real base to a whole real power has a real power: the complex
// formula still raises the errors and places the result, but the digits
// are those of the real power of the magnitude, which is exact wherever the
// format holds it (2^64, 10^18), with the sign of an odd power. A positive
// base to any real power takes its digits the same way.
//
// Most powers in a sheet are small whole powers of moderate reals (a^2),
// or real powers of positive reals. When |b ln a| is bounded by the binary
// exponent of a to well within the exponential's limits, no step of the
// formula can raise, so the power is taken directly, with the marks and the
// error position the formula leaves.
bool isDirectPower(const Value& a, const Value& b) {
    // |ln a| < (|e| + 1) ln 2 for the binary exponent e of a, and 15,000 ln 2
    // is below 10,400.
    return a.isReal() && b.isReal() && std::isnormal(a.re) && (a.re > 0 || b.re == std::trunc(b.re)) &&
           std::fabs(b.re) <= 65536 && std::fabs(b.re) * (std::abs(binaryExponent(a.re)) + 1) <= 15000;
}

namespace {

// A whole x of 1 to 2^63 - 1 in size, read from its fields.
bool wholeBelow63Bits(Extended x, std::uint64_t& whole) {
    const ExtendedFields fields = extendedFieldsOf(x);
    const int shift = exponentBias + 63 - fields.biasedExponent;
    if (shift < 1 || shift > 63 || (fields.significand & ((std::uint64_t{1} << shift) - 1)) != 0) return false;
    whole = fields.significand >> shift;
    return true;
}

// |a|^b for a whole a below 2^63 and a whole b from 0 to 64, when the power
// fits 64 bits: then it is the exact power that the direct path finds, and
// a sheet's a^2 need not pay for that path's general checks.
bool smallWholePower(const Value& a, const Value& b, Extended& magnitude) {
    std::uint64_t base = 0, exponent = 0;
    if (!a.isReal() || !b.isReal() || !wholeBelow63Bits(a.re, base)) return false;
    if (b.re != 0 && (!(b.re > 0 && b.re <= 64) || !wholeBelow63Bits(b.re, exponent))) return false;
    std::uint64_t power = 1;
    for (; exponent > 0; --exponent) {
        if (__builtin_mul_overflow(power, base, &power)) return false;
    }
    magnitude = static_cast<Extended>(power);
    return true;
}

}  // namespace

Value powerByTheRules(const Value& a, const Value& b) {
    if (a.re == 0 && a.im == 0 && (b.im == 0 || b.re > 0)) return Value(0, 0);
    if (Extended magnitude; smallWholePower(a, b, magnitude)) return directPower(a, b, magnitude);
    if (isDirectPower(a, b)) return directPower(a, b, extPowWithinLimits(std::fabs(a.re), b.re));
    const Value logarithm = ln(a);
    Value r = exp(mul(logarithm, b));
    // A real power's digits: those of the power of the magnitude, which
    // rounds once. The formula above has run the checks with the same
    // logarithm and product, so this raises nothing it did not.
    if (a.isReal() && b.isReal() && std::isfinite(a.re) && (a.re > 0 || b.re == std::trunc(b.re))) {
        const Extended magnitude = extPow(std::fabs(a.re), b.re);
        r.re = a.re < 0 && std::fmod(b.re, 2) != 0 ? -magnitude : magnitude;
        r.im = 0;
    }
    return r;
}

Value pct(const Value& a) { return div(a, hundredValue); }

}  // namespace kalko
