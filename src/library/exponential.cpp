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
    if (z.isReal()) {
        r.re = e;
        return r;
    }
    r.re = extMul(e, extCos(z.im));
    errorPosition = z.imagEnd;
    r.im = extMul(e, extSin(z.im));
    return r;
}

Value ln(const Value& z) {
    checkValue(z, Throw | NotZero, z.end);
    // Plain arithmetic: z is not 0, and the magnitude's logarithm is taken
    // without forming |z| itself, which could overflow.
    Value r(z.re + z.im, z.re + z.im);
    copyMarks(r, z);
    if (r.re != r.re) return r;  // a NaN part makes both parts NaN
    r.re = logOfMagnitude(z.re, z.im);
    r.im = principalAngle(z.re, z.im);
    return r;
}

// 1/n rounded costs a real root |ln x| ulps: where the reciprocal is not
// exact, the magnitude is e^(ln|x| / n) with the quotient in two words. A
// negative base keeps the principal root's angle pi/n.
Value root(const Value& n, const Value& x) {
    const Value exponent = inv(n);
    Value r = pow(x, exponent);
    if (!x.isReal() || !n.isReal() || x.re == 0 || !std::isfinite(x.re) || !std::isfinite(n.re)) return r;
    const TwoWord unit = twoProduct(exponent.re, n.re);
    if (unit.hi == 1 && unit.lo == 0) return r;
    const Extended magnitude = exponentialOf(logInTwoWords(std::fabs(x.re)) / TwoWord{n.re, 0});
    if (x.re > 0) {
        r.re = magnitude;
    } else {
        const Extended angle = extendedPi * exponent.re;
        r.re = magnitude * extCos(angle);
        r.im = magnitude * extSin(angle);
    }
    return r;
}

// fsqrt rounds the square root of a real once; a negative real's root is
// imaginary, with a real part of exactly 0.
Value sqrt(const Value& z) {
    Value r = root(twoValue, z);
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
    const Value numerator = ln(x);
    const Value denominator = ln(b);
    Value r = div(numerator, denominator);
    // The quotient of the two-word logarithms rounds once: lg 1024 is 10.
    if (b.isReal() && x.isReal() && b.re > 0 && std::isfinite(b.re) && std::isfinite(x.re)) {
        r.re = (logInTwoWords(std::fabs(x.re)) / logInTwoWords(b.re)).hi;
    }
    return r;
}

Value log(const Value& z) { return logB(tenValue, z); }

Value lg(const Value& z) { return logB(twoValue, z); }

}  // namespace kalko
