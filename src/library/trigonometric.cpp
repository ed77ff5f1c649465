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

constexpr Complex one{1, 0};

// 1 - z^2, without the rounding of re^2 near 1 and -1.
Complex oneMinusSquareOf(Complex z) { return {oneMinusSquare(z.re) + z.im * z.im, -(2 * (z.re * z.im))}; }

// -i ln(1 + w) with w = iz - z^2/(1 + sqrt(1 - z^2)), which is
// iz + sqrt(1 - z^2) - 1 without the rounding to 1 that loses a small z.
// The caller may know 1 - z^2 better than z does.
Complex arcsineByLogOnePlus(Complex z, Complex radicand) {
    const Complex w = timesI(z) - (z * z) / (one + squareRoot(radicand));
    return timesMinusI(logOnePlus(w));
}

// asin(1/z) near 1 and -1, where asin magnifies the rounding of 1/z: the
// radicand 1 - 1/z^2 is formed as (z - 1)(z + 1)/z^2, and the written
// formula's symmetry is kept, so that the cuts keep their sides.
Complex arcsineOfInverse(const Value& z) {
    if (z.isReal() && std::fabs(z.re) >= 1) {
        const Extended a = std::fabs(z.re);
        return {principalAngle(std::sqrt((a - 1) * (a + 1)), z.re < 0 ? -1 : 1), 0};
    }
    const Complex zz = partsOf(z);
    const Complex w = one / zz;
    const Complex radicand = Complex{(z.re - 1) * (z.re + 1) - z.im * z.im, 2 * (z.re * z.im)} / (zz * zz);
    if (w.im > 0 || (w.im == 0 && w.re < 0)) return -arcsineByLogOnePlus(-w, radicand);
    return arcsineByLogOnePlus(w, radicand);
}

// The written tan, and beside it the parts that replace its value where it
// cancels; the mend answers whether it replaced them. cot takes inv of the
// written value, so that it raises where it always did (cot(pi), whose
// written tan is 0), and then 1 over the mended one.
struct WrittenTan {
    Value value;
    Extended denominator;  // cos 2re + cosh 2im
};

WrittenTan writtenTan(const Value& z) {
    WrittenTan t;
    copyMarks(t.value, z);
    errorPosition = z.end;
    const Extended twiceRe = extMul(2, z.re);
    const Extended twiceIm = extMul(2, z.im);
    t.denominator = extAdd(extCos(twiceRe), extCosh(twiceIm));
    t.value.re = extDiv(extSin(twiceRe), t.denominator);
    t.value.im = extDiv(extSinh(twiceIm), t.denominator);
    return t;
}

// Where the denominator falls below 1, beside a pole on the real axis, its
// terms cancel (cosh 2im is at least 1); its half cos^2 re + sinh^2 im does
// not.
bool mendTan(const Value& z, WrittenTan& t) {
    if (!(t.denominator < 1)) return false;
    Value& r = t.value;
    if (z.isReal()) {
        r.re = tangent(z.re);
    } else {
        const Extended s = extSin(z.re), c = extCos(z.re);
        const Extended sh = extSinh(z.im), ch = extCosh(z.im);
        const Extended half = c * c + sh * sh;
        setParts(r, {s * c / half, sh * ch / half});
    }
    return true;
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
    WrittenTan t = writtenTan(z);
    mendTan(z, t);
    return t.value;
}

Value sec(const Value& z) { return inv(cos(z)); }

Value csc(const Value& z) { return inv(sin(z)); }

Value cot(const Value& z) {
    WrittenTan t = writtenTan(z);
    const Value checked = inv(t.value);
    return mendTan(z, t) ? reciprocal(checked, t.value) : checked;
}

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
    // Near 0 the sum is near 1; near 1 and -1 the radicand is small. From -1
    // to 1 the value is real, where the formula leaves the logarithm of a
    // magnitude of 1, a residue that a small value cannot hide.
    if (within(z, {0, 0}, mendRadius) || within(z, one, mendRadius) || within(z, -one, mendRadius)) {
        if (z.isReal() && std::fabs(z.re) <= 1) {
            r.re = principalAngle(std::sqrt(oneMinusSquare(z.re)), z.re);
            r.im = 0;
        } else {
            setParts(r, arcsineByLogOnePlus(partsOf(z), oneMinusSquareOf(partsOf(z))));
        }
    }
    return r;
}

// Near 1, pi/2 - asin z cancels; 2 asin(sqrt((1 - z)/2)) does not.
Value acos(const Value& z) {
    const Value arcsine = asin(z);
    Value r = sub(halfPiValue, arcsine);
    if (within(z, one, mendRadius)) {
        if (z.isReal() && z.re <= 1) {
            r.re = 2 * principalAngle(std::sqrt(1 + z.re), std::sqrt(1 - z.re));
            r.im = 0;
        } else {
            const Complex root = squareRoot({(1 - z.re) / 2, -z.im / 2});
            setParts(r, 2 * arcsineByLogOnePlus(root, oneMinusSquareOf(root)));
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
    if (within(z, {0, 0}, mendRadius)) {
        const Complex iz = timesI(partsOf(z));
        setParts(r, Complex{0, 0.5L} * (logOnePlus(-iz) - logOnePlus(iz)));
    } else if (!within(z, {0, 0}, 1 / mendRadius) && r.im != 0) {
        // Far out the two magnitudes' logarithms are nearly equal; their
        // difference is ln(1 + 4 im / |1 + iz|^2), scaled so that no
        // square leaves the range. Where they came out equal, the difference
        // lies below the last digit of the real part, and stays 0.
        const Extended a = std::fabs(1 - z.im), b = std::fabs(z.re);
        const Extended m = a > b ? a : b;
        const Extended p = (1 - z.im) / m, q = z.re / m;
        r.im = logOnePlus(4 * (z.im / m) / (m * (p * p + q * q))) / 4;
    }
    return r;
}

// Near 1, acos magnifies the rounding of 1/z: there acos(1/z) is taken as
// 2 asin(sqrt((z - 1)/(2z))); near -1 as pi/2 - asin(1/z) with the radicand
// formed from z.
Value asec(const Value& z) {
    Value r = acos(inv(z));
    if (within(z, one, mendRadius)) {
        if (z.isReal() && z.re >= 1) {
            r.re = 2 * principalAngle(std::sqrt(z.re + 1), std::sqrt(z.re - 1));
            r.im = 0;
        } else {
            const Complex zz = partsOf(z);
            const Complex root = squareRoot((zz - one) / (2 * zz));
            setParts(r, 2 * arcsineByLogOnePlus(root, oneMinusSquareOf(root)));
        }
    } else if (within(z, -one, mendRadius)) {
        const Complex a = arcsineOfInverse(z);
        setParts(r, {halfPiValue.re - a.re, -a.im});
    }
    return r;
}

Value acsc(const Value& z) {
    Value r = asin(inv(z));
    if (within(z, one, mendRadius) || within(z, -one, mendRadius)) setParts(r, arcsineOfInverse(z));
    return r;
}

// Near i and -i, atan magnifies the rounding of 1/z: there 1 -+ i/z are
// formed as (z -+ i)/z.
Value acot(const Value& z) {
    Value r = atan(inv(z));
    if (within(z, {0, 1}, mendRadius) || within(z, {0, -1}, mendRadius)) {
        const Complex zz = partsOf(z), i{0, 1};
        setParts(r, Complex{0, 0.5L} * (logarithm((zz - i) / zz) - logarithm((zz + i) / zz)));
    }
    return r;
}

}  // namespace kalko
