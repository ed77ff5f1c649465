#include "library/hyperbolic.h"

#include <cmath>

#include "library/arithmetic.h"
#include "library/complex.h"
#include "library/complex_steps.h"
#include "library/exponential.h"
#include "library/library_constants.h"
#include "numbers/extended.h"
#include "numbers/extended_math.h"

namespace kalko {

// Built from the exponential and the logarithm; every step is named so that
// the steps, and the positions they store, come in the order written. Where
// a formula subtracts nearly equal numbers, it still runs first, for its
// errors and positions, and the value is then taken from a form that does
// not cancel.

namespace {

constexpr Complex one{1, 0};

// ln(1 + w) with w = z + z^2/(1 + sqrt(z^2 + 1)), which is
// z + sqrt(z^2 + 1) - 1 without the rounding to 1 that loses a small z.
// The caller may know z^2 + 1 better than z does.
Complex arcsinhByLogOnePlus(Complex z, Complex radicand) {
    return logOnePlus(z + (z * z) / (one + squareRoot(radicand)));
}

// acosh(1 + 2h) = 2 ln(sqrt(1 + h) + sqrt h) as 2 ln(1 + w),
// w = h/(1 + sqrt(1 + h)) + sqrt h: near 1 the sum is near 1.
Complex arccoshByHalfStep(Complex h) {
    return 2 * logOnePlus(h / (one + squareRoot(one + h)) + squareRoot(h));
}

// The written formulas of sinh, cosh and tanh, and beside each the parts
// that replace the written value where it cancels; the mend answers whether
// it replaced them. The reciprocal functions take inv of the written value,
// so that they raise where they always did, and then 1 over the mended one.

Value writtenSinh(const Value& z) {
    const Value up = exp(z);
    const Value down = exp(neg(z));
    const Value difference = sub(up, down);
    return div(difference, twoValue);
}

// Near the imaginary axis e^z - e^-z cancels: there the parts are taken as
// sinh re cos im and cosh re sin im.
bool mendSinh(const Value& z, Value& r) {
    if (!(std::fabs(z.re) < mendRadius)) return false;
    if (z.isReal()) {
        r.re = extSinh(z.re);
    } else {
        setParts(r, {extSinh(z.re) * extCos(z.im), extCosh(z.re) * extSin(z.im)});
    }
    return true;
}

Value writtenCosh(const Value& z) {
    const Value up = exp(z);
    const Value down = exp(neg(z));
    const Value sum = add(up, down);
    return div(sum, twoValue);
}

bool mendCosh(const Value& z, Value& r) {
    if (!(std::fabs(z.re) < mendRadius) || z.isReal()) return false;
    setParts(r, {extCosh(z.re) * extCos(z.im), extSinh(z.re) * extSin(z.im)});
    return true;
}

Value writtenTanh(const Value& z) {
    const Value upLeft = exp(z);
    const Value downLeft = exp(neg(z));
    const Value difference = sub(upLeft, downLeft);
    const Value upRight = exp(z);
    const Value downRight = exp(neg(z));
    const Value sum = add(upRight, downRight);
    return div(difference, sum);
}

// Near the imaginary axis both e^z - e^-z and, beside a pole, e^z + e^-z
// cancel; (sinh re cosh re + i sin im cos im)/(sinh^2 re + cos^2 im) does not.
bool mendTanh(const Value& z, Value& r) {
    if (!(std::fabs(z.re) < mendRadius)) return false;
    const Extended sh = extSinh(z.re), ch = extCosh(z.re);
    if (z.isReal()) {
        r.re = sh / ch;
    } else {
        const Extended s = extSin(z.im), c = extCos(z.im);
        const Extended d = sh * sh + c * c;
        setParts(r, {sh * ch / d, s * c / d});
    }
    return true;
}

}  // namespace

Value sinh(const Value& z) {
    Value r = writtenSinh(z);
    mendSinh(z, r);
    return r;
}

Value cosh(const Value& z) {
    Value r = writtenCosh(z);
    mendCosh(z, r);
    return r;
}

Value tanh(const Value& z) {
    Value r = writtenTanh(z);
    mendTanh(z, r);
    return r;
}

Value sech(const Value& z) {
    Value value = writtenCosh(z);
    const Value checked = inv(value);
    return mendCosh(z, value) ? reciprocal(checked, value) : checked;
}

Value csch(const Value& z) {
    Value value = writtenSinh(z);
    const Value checked = inv(value);
    return mendSinh(z, value) ? reciprocal(checked, value) : checked;
}

Value coth(const Value& z) {
    Value value = writtenTanh(z);
    const Value checked = inv(value);
    return mendTanh(z, value) ? reciprocal(checked, value) : checked;
}

// ln(z + sqrt(z^2 + 1)). For a z left of the imaginary axis (and on its
// lower half) z and the root cancel, to 0 itself for a large z, so there the
// odd symmetry asinh(z) = -asinh(-z) is used.
Value asinh(const Value& z) {
    if (z.re < 0 || (z.re == 0 && z.im < 0)) return neg(asinh(neg(z)));
    const Value square = sqr(z);
    const Value radicand = add(square, oneValue);
    const Value radical = sqrt(radicand);
    Value r = ln(add(z, radical));
    // Near 0 the sum is near 1; near i and -i the radicand is small, and
    // z^2 + 1 is taken without the rounding of im^2.
    if (within(z, {0, 0}, mendRadius) || within(z, {0, 1}, mendRadius) || within(z, {0, -1}, mendRadius)) {
        if (z.isReal()) {
            r.re = logOnePlus(z.re + z.re * z.re / (1 + std::sqrt(1 + z.re * z.re)));
        } else {
            const Complex radicand{oneMinusSquare(z.im) + z.re * z.re, 2 * (z.re * z.im)};
            setParts(r, arcsinhByLogOnePlus(partsOf(z), radicand));
        }
    }
    return r;
}

// 2 ln(sqrt((z + 1)/2) + sqrt((z - 1)/2)). The single root of
// ln(z + sqrt(z^2 - 1)) gives the other branch left of the imaginary axis
// (acosh(-2) = -1.317 + pi i) and cancels to 0 for a large negative z. Here
// both roots lie right of the imaginary axis, so nothing cancels, the real
// part is never negative, and no rounding residue can tip the angle of the
// sum across the negative real axis.
Value acosh(const Value& z) {
    const Value above = div(add(z, oneValue), twoValue);
    const Value rootAbove = sqrt(above);
    const Value below = div(sub(z, oneValue), twoValue);
    const Value rootBelow = sqrt(below);
    const Value logarithm = ln(add(rootAbove, rootBelow));
    Value r = mul(twoValue, logarithm);
    // On the cut from -1 to 1 the value is i acos z, its real part 0: the
    // formula leaves there the residue of a root of a negative number.
    if (z.isReal() && z.re >= -1 && z.re <= 1) {
        r.re = 0;
        r.im = 2 * principalAngle(std::sqrt(1 + z.re), std::sqrt(1 - z.re));
    } else if (within(z, one, mendRadius)) {
        const Extended h = (z.re - 1) / 2;
        if (z.isReal()) {
            r.re = 2 * logOnePlus(h / (1 + std::sqrt(1 + h)) + std::sqrt(h));
        } else {
            setParts(r, arccoshByHalfStep({h, z.im / 2}));
        }
    }
    return r;
}

// ln((1 + z) / (1 - z)) / 2; for a small z the quotient is near 1, and
// ln(1 + w), w = 2z/(1 - z), keeps the digits.
Value atanh(const Value& z) {
    const Value numerator = add(oneValue, z);
    const Value denominator = sub(oneValue, z);
    const Value logarithm = ln(div(numerator, denominator));
    Value r = mul(halfValue, logarithm);
    if (within(z, {0, 0}, mendRadius)) {
        if (z.isReal()) {
            r.re = logOnePlus(2 * z.re / (1 - z.re)) / 2;
        } else {
            setParts(r, 0.5L * logOnePlus(2 * partsOf(z) / (one - partsOf(z))));
        }
    }
    return r;
}

// acosh(1/z) and asinh(1/z): the single-root forms ln(1/z + sqrt(1/z^2 -+ 1))
// share the faults that acosh and asinh avoid. Near 1 and -1, acosh
// magnifies the rounding of 1/z: there the half steps (1/z -+ 1)/2 are
// formed as (1 -+ z)/(2z).
Value asech(const Value& z) {
    Value r = acosh(inv(z));
    if (within(z, one, mendRadius)) {
        if (z.isReal() && z.re <= 1) {
            const Extended h = (1 - z.re) / (2 * z.re);
            r.re = 2 * logOnePlus(h / (1 + std::sqrt(1 + h)) + std::sqrt(h));
        } else if (z.isReal()) {
            r.re = 0;
            r.im = 2 * principalAngle(std::sqrt(z.re + 1), std::sqrt(z.re - 1));
        } else {
            setParts(r, arccoshByHalfStep((one - partsOf(z)) / (2 * partsOf(z))));
        }
    } else if (within(z, -one, mendRadius)) {
        if (z.isReal() && z.re <= -1) {
            r.re = 0;
            r.im = 2 * principalAngle(std::sqrt((z.re + 1) / z.re), std::sqrt((z.re - 1) / z.re));
        } else {
            const Complex zz = partsOf(z);
            setParts(r, 2 * logarithm(squareRoot((one + zz) / (2 * zz)) + squareRoot((one - zz) / (2 * zz))));
        }
    }
    return r;
}

// Near i and -i, asinh magnifies the rounding of 1/z: there 1/z^2 + 1 is
// formed as (z^2 + 1)/z^2, and asinh's symmetry is kept, so that the cuts
// keep their sides.
Value acsch(const Value& z) {
    Value r = asinh(inv(z));
    if (within(z, {0, 1}, mendRadius) || within(z, {0, -1}, mendRadius)) {
        const Complex zz = partsOf(z);
        const Complex w = one / zz;
        const Complex radicand = Complex{(1 - z.im) * (1 + z.im) + z.re * z.re, 2 * (z.re * z.im)} / (zz * zz);
        const bool mirrored = w.re < 0 || (w.re == 0 && w.im < 0);
        setParts(r, mirrored ? -arcsinhByLogOnePlus(-w, radicand) : arcsinhByLogOnePlus(w, radicand));
    }
    return r;
}

// ln((z + 1) / (z - 1)) / 2; for a large z the quotient is near 1, and
// ln(1 + w), w = 2/(z - 1), keeps the digits.
Value acoth(const Value& z) {
    const Value numerator = add(z, oneValue);
    const Value denominator = sub(z, oneValue);
    const Value logarithm = ln(div(numerator, denominator));
    Value r = mul(halfValue, logarithm);
    if (!within(z, {0, 0}, 1 / mendRadius)) {
        if (z.isReal()) {
            r.re = logOnePlus(2 / (z.re - 1)) / 2;
        } else {
            setParts(r, 0.5L * logOnePlus(Complex{2, 0} / (partsOf(z) - one)));
        }
    }
    return r;
}

}  // namespace kalko
