/*
 * Builds roots and logarithms from a few kernels. Every root goes through root to pow with an
 * inverted exponent, and log and lg go through logB to a quotient of two ln values. Where pow
 * needs its general formula it comes back here for ln and exp, so a change to either reaches the
 * roots as well.
 */
#include "library/exponential.h"

#include "base/errors.h"
#include "library/argument_checks.h"
#include "library/arithmetic.h"
#include "library/complex.h"
#include "library/complex_steps.h"
#include "library/library_constants.h"
#include "numbers/extended.h"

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

Value ln(const Value& z) {
    // NotZero refuses a zero value, not a zero part: 2i passes and gives ln 2 + (pi/2) i.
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

// The principal power is taken, so the cube root of -8 is about 1 + 1.732i, not -2.
Value root(const Value& n, const Value& x) {
    const Value exponent = inv(n);
    return pow(x, exponent);
}

Value sqrt(const Value& z) { return root(twoValue, z); }

Value cbrt(const Value& z) { return root(threeValue, z); }

Value logB(const Value& b, const Value& x) {
    // A base of 1 is refused here because its logarithm, 0, would be the divisor. Both arguments
    // are checked before any logarithm is taken, the base first.
    checkValue(b, Throw | NotZero | NotOne, b.end);
    checkValue(x, Throw | NotZero, x.end);
    const Value numerator = ln(x);
    const Value denominator = ln(b);
    return div(numerator, denominator);
}

Value log(const Value& z) { return logB(tenValue, z); }

Value lg(const Value& z) { return logB(twoValue, z); }

}  // namespace kalko
