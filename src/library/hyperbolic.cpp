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

// Both parts of z - centre below `bound` in magnitude.
bool near(const Value& z, Extended centre, Extended bound) {
    return std::fabs(z.re - centre) < bound && std::fabs(z.im) < bound;
}

void assign(Value& r, Complex value) {
    r.re = value.re;
    r.im = value.im;
}

}  // namespace

// Near the imaginary axis e^z - e^-z cancels: there the parts are taken as
// sinh re cos im and cosh re sin im.
Value sinh(const Value& z) {
    const Value up = exp(z);
    const Value down = exp(neg(z));
    const Value difference = sub(up, down);
    Value r = div(difference, twoValue);
    if (std::fabs(z.re) < 1) {
        if (z.isReal()) {
            r.re = extSinh(z.re);
        } else {
            assign(r, {extSinh(z.re) * extCos(z.im), extCosh(z.re) * extSin(z.im)});
        }
    }
    return r;
}

Value cosh(const Value& z) {
    const Value up = exp(z);
    const Value down = exp(neg(z));
    const Value sum = add(up, down);
    Value r = div(sum, twoValue);
    if (std::fabs(z.re) < 1 && !z.isReal()) {
        assign(r, {extCosh(z.re) * extCos(z.im), extSinh(z.re) * extSin(z.im)});
    }
    return r;
}

// Near the imaginary axis both e^z - e^-z and, beside a pole, e^z + e^-z
// cancel; (sinh re cosh re + i sin im cos im)/(sinh^2 re + cos^2 im) does not.
Value tanh(const Value& z) {
    const Value upLeft = exp(z);
    const Value downLeft = exp(neg(z));
    const Value difference = sub(upLeft, downLeft);
    const Value upRight = exp(z);
    const Value downRight = exp(neg(z));
    const Value sum = add(upRight, downRight);
    Value r = div(difference, sum);
    if (std::fabs(z.re) < 1) {
        const Extended sh = extSinh(z.re), ch = extCosh(z.re);
        if (z.isReal()) {
            r.re = sh / ch;
        } else {
            const Extended s = extSin(z.im), c = extCos(z.im);
            const Extended d = sh * sh + c * c;
            assign(r, {sh * ch / d, s * c / d});
        }
    }
    return r;
}

Value sech(const Value& z) { return inv(cosh(z)); }

Value csch(const Value& z) { return inv(sinh(z)); }

Value coth(const Value& z) { return inv(tanh(z)); }

// ln(z + sqrt(z^2 + 1)). For a z left of the imaginary axis (and on its
// lower half) z and the root cancel, to 0 itself for a large z, so there the
// odd symmetry asinh(z) = -asinh(-z) is used.
Value asinh(const Value& z) {
    if (z.re < 0 || (z.re == 0 && z.im < 0)) return neg(asinh(neg(z)));
    const Value square = sqr(z);
    const Value radicand = add(square, oneValue);
    const Value radical = sqrt(radicand);
    Value r = ln(add(z, radical));
    // ln(1 + w) with w = z + z^2/(1 + sqrt(z^2 + 1)), which is the sum less 1
    // without the rounding to 1 that loses a small z; z^2 + 1 is taken as
    // (1 - im)(1 + im) + re^2, exact near i and -i.
    if (near(z, 0, 2)) {
        if (z.isReal()) {
            r.re = logOnePlus(z.re + z.re * z.re / (1 + std::sqrt(1 + z.re * z.re)));
        } else {
            const Complex root = squareRoot({(1 - z.im) * (1 + z.im) + z.re * z.re, 2 * (z.re * z.im)});
            const Complex zz{z.re, z.im};
            assign(r, logOnePlus(zz + (zz * zz) / (Complex{1, 0} + root)));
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
    // Near 1 the sum is near 1: with h = (z - 1)/2 it is 1 + w,
    // w = h/(1 + sqrt(1 + h)) + sqrt h.
    if (near(z, 1, 0.5L)) {
        const Extended h = (z.re - 1) / 2;
        if (z.isReal() && h >= 0) {
            r.re = 2 * logOnePlus(h / (1 + std::sqrt(1 + h)) + std::sqrt(h));
        } else if (z.isReal()) {
            r.re = 0;
            r.im = 2 * principalAngle(std::sqrt(1 + z.re), std::sqrt(1 - z.re));
        } else {
            const Complex half{h, z.im / 2};
            const Complex w = half / (Complex{1, 0} + squareRoot(Complex{1, 0} + half)) + squareRoot(half);
            assign(r, 2 * logOnePlus(w));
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
    if (near(z, 0, 0.5L)) {
        if (z.isReal()) {
            r.re = logOnePlus(2 * z.re / (1 - z.re)) / 2;
        } else {
            const Complex zz{z.re, z.im};
            assign(r, 0.5L * logOnePlus(2 * zz / (Complex{1, 0} - zz)));
        }
    }
    return r;
}

// acosh(1/z) and asinh(1/z): the single-root forms ln(1/z + sqrt(1/z^2 -+ 1))
// share the faults that acosh and asinh avoid.
Value asech(const Value& z) { return acosh(inv(z)); }

Value acsch(const Value& z) { return asinh(inv(z)); }

// ln((z + 1) / (z - 1)) / 2; for a large z the quotient is near 1, and
// ln(1 + w), w = 2/(z - 1), keeps the digits.
Value acoth(const Value& z) {
    const Value numerator = add(z, oneValue);
    const Value denominator = sub(z, oneValue);
    const Value logarithm = ln(div(numerator, denominator));
    Value r = mul(halfValue, logarithm);
    if (!near(z, 0, 2)) {
        if (z.isReal()) {
            r.re = logOnePlus(2 / (z.re - 1)) / 2;
        } else {
            assign(r, 0.5L * logOnePlus(Complex{2, 0} / (Complex{z.re, z.im} - Complex{1, 0})));
        }
    }
    return r;
}

}  // namespace kalko
