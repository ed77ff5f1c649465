#include "library/exponential.h"

#include <cmath>

#include "base/errors.h"
#include "library/argument_checks.h"
#include "library/arithmetic.h"
#include "library/complex.h"
#include "library/complex_steps.h"
#include "library/library_constants.h"
#include "numbers/extended.h"
#include "numbers/log_exp.h"
#include "numbers/pi.h"

namespace kalko {

Value sqr(const Value& z) {
    Value r;
    copyMarks(r, z);
    if (z.re == 0) {
        errorPosition = z.imagEnd;
        r.re = extNeg(extSquare(z.im));
    } else if (z.im == 0) {
        errorPosition = z.realEnd;
        r.re = extSquare(z.re);
    } else {
        errorPosition = z.end;
        r.re = extSub(extSquare(z.re), extSquare(z.im));
        r.im = extMul(2, extMul(z.re, z.im));
    }
    return r;
}

// Uses re (re^2 - 3 im^2) and im (3 re^2 - im^2). For 1 + 2i, a = 1 and b = 4, giving -11 - 2i.
Value cube(const Value& z) {
    Value r;
    copyMarks(r, z);
    errorPosition = z.realEnd;
    const Extended a = extSquare(z.re);
    errorPosition = z.imagEnd;
    const Extended b = extSquare(z.im);
    r.im = extMul(z.im, extSub(extMul(3, a), b));
    errorPosition = z.realEnd;
    r.re = extMul(z.re, extSub(a, extMul(3, b)));
    return r;
}

Value exp(const Value& z) {
    Value r;
    copyMarks(r, z);
    errorPosition = z.realEnd;
    const Extended e = extExp(z.re);
    // A real z leaves errorPosition at realEnd, any other at imagEnd. The direct path of pow
    // reproduces these final positions, so the two must change together.
    if (z.isReal()) {
        r.re = e;
        return r;
    }
    r.re = extMul(e, extCos(z.im));
    errorPosition = z.imagEnd;
    r.im = extMul(e, extSin(z.im));
    return r;
}

namespace {

// ln z; for a real z, whose ln |z| rounds the two-word logarithm, that
// logarithm is kept in `twoWords` too.
Value logarithmOf(const Value& z, TwoWord& twoWords) {
    checkValue(z, Throw | NotZero, z.end);
    // Plain arithmetic: z is not 0, and the magnitude's logarithm is taken
    // without forming |z| itself, which could overflow.
    Value r(z.re + z.im, z.re + z.im);
    copyMarks(r, z);
    if (r.re != r.re) return r;  // a NaN part makes both parts NaN
    if (z.isReal() && std::isfinite(z.re)) {
        twoWords = logInTwoWords(std::fabs(z.re));
        r.re = twoWords.hi;
    } else {
        r.re = logOfMagnitude(z.re, z.im);
    }
    r.im = principalAngle(z.re, z.im);
    return r;
}

// Whether n's reciprocal, `exponent`, is exact.
bool exactReciprocal(const Value& n, const Value& exponent) {
    const TwoWord unit = twoProduct(exponent.re, n.re);
    return unit.hi == 1 && unit.lo == 0;
}

}  // namespace

Value ln(const Value& z) {
    TwoWord unused;
    return logarithmOf(z, unused);
}

// 1/n rounded costs a real root |ln x| ulps: where the reciprocal is not
// exact, the magnitude is e^(ln|x| / n) with the quotient in two words. A
// negative base keeps the principal root's angle pi/n.
Value root(const Value& n, const Value& x) {
    const Value exponent = inv(n);
    const bool rounded = n.isReal() && std::isfinite(n.re) && !exactReciprocal(n, exponent);
    const auto magnitude = [&] { return exponentialOf(logInTwoWords(std::fabs(x.re)) / TwoWord{n.re, 0}); };
    if (rounded && x.re > 0 && isDirectPower(x, exponent)) return directPower(x, exponent, magnitude());
    Value r = pow(x, exponent);
    if (!rounded || !x.isReal() || x.re == 0 || !std::isfinite(x.re)) return r;
    const Extended m = magnitude();
    if (x.re > 0) {
        r.re = m;
    } else {
        const Extended angle = extendedPi * exponent.re;
        r.re = m * extCos(angle);
        r.im = m * extSin(angle);
    }
    return r;
}

// fsqrt rounds the square root of a real once; a negative real's root is
// imaginary, with a real part of exactly 0. As root(2, z), whose 1/2 is exact.
Value sqrt(const Value& z) {
    const Value exponent = inv(twoValue);
    if (z.re > 0 && isDirectPower(z, exponent)) return directPower(z, exponent, std::sqrt(z.re));
    Value r = pow(z, exponent);
    if (z.isReal() && z.re != 0 && std::isfinite(z.re)) {
        r.re = z.re > 0 ? std::sqrt(z.re) : 0;
        r.im = z.re > 0 ? 0 : std::sqrt(-z.re);
    }
    return r;
}

Value cbrt(const Value& z) { return root(threeValue, z); }

Value logB(const Value& b, const Value& x) {
    checkValue(b, Throw | NotZero | NotOne, b.end);
    checkValue(x, Throw | NotZero, x.end);
    TwoWord logOfX, logOfB;
    const Value numerator = logarithmOf(x, logOfX);
    const Value denominator = logarithmOf(b, logOfB);
    Value r = div(numerator, denominator);
    // The quotient of the two-word logarithms rounds once: lg 1024 is 10.
    if (b.isReal() && x.isReal() && b.re > 0 && std::isfinite(b.re) && std::isfinite(x.re)) {
        r.re = (logOfX / logOfB).hi;
    }
    return r;
}

Value log(const Value& z) { return logB(tenValue, z); }

Value lg(const Value& z) { return logB(twoValue, z); }

}  // namespace kalko
