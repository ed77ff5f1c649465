#include "library/trigonometric.h"

#include <cmath>

#include "base/errors.h"
#include "library/arithmetic.h"
#include "library/complex.h"
#include "library/complex_steps.h"
#include "library/exponential.h"
#include "library/library_constants.h"
#include "numbers/extended.h"
#include "numbers/extended_math.h"

namespace kalko {

// The composed functions name every step, so that the steps, and the
// positions they store, come in the order the formulas are written. Where
// a formula subtracts nearly equal numbers, it still runs first, for its
// errors and positions, and the value is then taken from a form that does
// not cancel.

namespace {

// Both parts of z - centre below `bound` in magnitude.
bool near(const Value& z, Extended centre, Extended bound) {
    return std::fabs(z.re - centre) < bound && std::fabs(z.im) < bound;
}

// -i ln(1 + w) with w = iz - z^2/(1 + sqrt(1 - z^2)), which is
// iz + sqrt(1 - z^2) - 1 without the rounding to 1 that loses a small z;
// 1 - z^2 is taken as (1 - re)(1 + re) + im^2, exact near 1 and -1.
Complex arcsineByLogOnePlus(Complex z) {
    const Complex radicand{(1 - z.re) * (1 + z.re) + z.im * z.im, -(2 * (z.re * z.im))};
    const Complex w = timesI(z) - (z * z) / (Complex{1, 0} + squareRoot(radicand));
    return timesMinusI(logOnePlus(w));
}

}  // namespace

Value sin(const Value& z) {
    Value r;
    copyMarks(r, z);
    errorPosition = z.end;
    r.re = extMul(extSin(z.re), extCosh(z.im));
    r.im = extMul(extCos(z.re), extSinh(z.im));
    return r;
}

Value cos(const Value& z) {
    Value r;
    copyMarks(r, z);
    errorPosition = z.end;
    r.re = extMul(extCos(z.re), extCosh(z.im));
    r.im = extMul(extNeg(extSin(z.re)), extSinh(z.im));
    return r;
}

Value tan(const Value& z) {
    Value r;
    copyMarks(r, z);
    errorPosition = z.end;
    const Extended twiceRe = extMul(2, z.re);
    const Extended twiceIm = extMul(2, z.im);
    const Extended d = extAdd(extCos(twiceRe), extCosh(twiceIm));
    r.re = extDiv(extSin(twiceRe), d);
    r.im = extDiv(extSinh(twiceIm), d);
    // Beside a pole on the real axis d cancels; d/2 = cos^2 re + sinh^2 im
    // does not.
    if (std::fabs(z.im) < 1) {
        if (z.isReal()) {
            r.re = tangent(z.re);
        } else {
            const Extended s = extSin(z.re), c = extCos(z.re);
            const Extended sh = extSinh(z.im), ch = extCosh(z.im);
            const Extended half = c * c + sh * sh;
            r.re = s * c / half;
            r.im = sh * ch / half;
        }
    }
    return r;
}

Value sec(const Value& z) { return inv(cos(z)); }

Value csc(const Value& z) { return inv(sin(z)); }

Value cot(const Value& z) { return inv(tan(z)); }

// -i ln(iz + sqrt(1 - z^2)). In the half-plane where iz points against the
// root the two cancel, to 0 itself for a large z (asin(-1e10) would be
// "cannot be 0"), so there the odd symmetry asin(z) = -asin(-z) is used; on
// the cuts both ways give the same value.
Value asin(const Value& z) {
    if (z.im > 0 || (z.im == 0 && z.re < 0)) return neg(asin(neg(z)));
    const Value minusI = neg(imaginaryUnit);
    const Value iz = mul(imaginaryUnit, z);
    const Value square = sqr(z);
    const Value radicand = sub(oneValue, square);
    const Value radical = sqrt(radicand);
    const Value sum = add(iz, radical);
    const Value logarithm = ln(sum);
    Value r = mul(minusI, logarithm);
    if (near(z, 0, 2)) {
        if (z.isReal() && std::fabs(z.re) <= 1) {
            r.re = principalAngle(std::sqrt((1 - z.re) * (1 + z.re)), z.re);
            r.im = 0;
        } else {
            const Complex a = arcsineByLogOnePlus({z.re, z.im});
            r.re = a.re;
            r.im = a.im;
        }
    }
    return r;
}

// Near 1, pi/2 - asin z cancels; 2 asin(sqrt((1 - z)/2)) does not.
Value acos(const Value& z) {
    const Value arcsine = asin(z);
    Value r = sub(halfPiValue, arcsine);
    if (near(z, 1, 0.5L)) {
        if (z.isReal() && z.re <= 1) {
            r.re = 2 * principalAngle(std::sqrt(1 + z.re), std::sqrt(1 - z.re));
            r.im = 0;
        } else {
            const Complex a = 2 * arcsineByLogOnePlus(squareRoot({(1 - z.re) / 2, -z.im / 2}));
            r.re = a.re;
            r.im = a.im;
        }
    }
    return r;
}

// (i/2) (ln(1 - iz) - ln(1 + iz))
Value atan(const Value& z) {
    const Value halfI = div(imaginaryUnit, twoValue);
    const Value izLeft = mul(imaginaryUnit, z);
    const Value difference = sub(oneValue, izLeft);
    const Value lnDifference = ln(difference);
    const Value izRight = mul(imaginaryUnit, z);
    const Value sum = add(oneValue, izRight);
    const Value lnSum = ln(sum);
    const Value logarithms = sub(lnDifference, lnSum);
    Value r = mul(halfI, logarithms);
    // For a small z both logarithms are of numbers near 1.
    if (near(z, 0, 0.5L)) {
        const Complex iz = timesI({z.re, z.im});
        const Complex a = Complex{0, 0.5L} * (logOnePlus(Complex{} - iz) - logOnePlus(iz));
        r.re = a.re;
        r.im = a.im;
    }
    return r;
}

Value asec(const Value& z) { return acos(inv(z)); }

Value acsc(const Value& z) { return asin(inv(z)); }

Value acot(const Value& z) { return atan(inv(z)); }

}  // namespace kalko
