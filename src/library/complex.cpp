/*
 * Splits complex values into real results such as magnitude, angle or a single part, and builds
 * one from polar form. Magnitudes run from abs through norm2 to squaredMagnitude, whose checked
 * steps rely on errorPosition being set beforehand.
 */
#include "library/complex.h"

#include "base/errors.h"
#include "library/argument_checks.h"
#include "library/exponential.h"
#include "library/library_constants.h"
#include "numbers/arctangent.h"
#include "numbers/extended.h"
#include "numbers/pi.h"

namespace kalko {

Extended principalAngle(Extended re, Extended im) {
    // The parser's -1 is a negation, -1 - 0i; its angle must still be +pi.
    if (im == 0) return re < 0 ? extendedPi : re != re ? re : 0;
    return arctangent(im, re);
}

Extended squaredMagnitude(const Value& z) {
    // Set before each step, so an overflowing square is reported at the part that caused it.
    errorPosition = z.realEnd;
    const Extended a = extSquare(z.re);
    errorPosition = z.imagEnd;
    const Extended b = extSquare(z.im);
    errorPosition = z.end;
    return extAdd(a, b);
}

// A value on either axis skips the squaring, so a huge part cannot overflow; otherwise 3 + 4i goes
// through norm2 = 25 to 5.
Value abs(const Value& z) {
    Value r;
    if (z.re == 0) {
        r.re = extAbs(z.im);
    } else if (z.im == 0) {
        r.re = extAbs(z.re);
    } else {
        r = sqrt(norm2(z));
    }
    copyMarks(r, z);
    return r;
}

Value norm(const Value& z) { return abs(z); }

Value arg(const Value& z) {
    checkValue(z, Throw, z.end);
    Value r(principalAngle(z.re, z.im), 0);
    copyMarks(r, z);
    return r;
}

Value conj(const Value& z) {
    Value r = z;
    errorPosition = z.imagEnd;
    r.im = extNeg(z.im);
    return r;
}

Value real(const Value& z) {
    Value r(z.re, 0);
    copyMarks(r, z);
    return r;
}

Value imag(const Value& z) {
    Value r(z.im, 0);
    copyMarks(r, z);
    return r;
}

Value norm2(const Value& z) {
    Value r(squaredMagnitude(z), 0);
    copyMarks(r, z);
    return r;
}

// Both arguments need a zero imaginary part, or realOf raises at that argument's end. The result
// takes no marks from either.
Value polar(const Value& r, const Value& t) {
    const Extended magnitude = realOf(r, NoRequirement, r.end);
    const Extended angle = realOf(t, NoRequirement, t.end);
    const Extended re = extMul(magnitude, extCos(angle));
    return Value(re, extMul(magnitude, extSin(angle)));
}

}  // namespace kalko
