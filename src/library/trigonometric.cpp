#include "library/trigonometric.h"

#include "base/errors.h"
#include "library/arithmetic.h"
#include "library/exponential.h"
#include "library/library_constants.h"
#include "numbers/extended.h"

namespace kalko {

// The composed functions name every step, so that the steps, and the
// positions they store, come in the order the formulas are written.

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
    return mul(minusI, logarithm);
}

Value acos(const Value& z) {
    const Value arcsine = asin(z);
    return sub(halfPiValue, arcsine);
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
    return mul(halfI, logarithms);
}

Value asec(const Value& z) { return acos(inv(z)); }

Value acsc(const Value& z) { return asin(inv(z)); }

Value acot(const Value& z) { return atan(inv(z)); }

}  // namespace kalko
