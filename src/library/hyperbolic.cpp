#include "library/hyperbolic.h"

#include "library/arithmetic.h"
#include "library/exponential.h"
#include "library/library_constants.h"

namespace kalko {

// Built from the exponential and the logarithm; every step is named so that
// the steps, and the positions they store, come in the order written.

Value sinh(const Value& z) {
    const Value up = exp(z);
    const Value down = exp(neg(z));
    const Value difference = sub(up, down);
    return div(difference, twoValue);
}

Value cosh(const Value& z) {
    const Value up = exp(z);
    const Value down = exp(neg(z));
    const Value sum = add(up, down);
    return div(sum, twoValue);
}

Value tanh(const Value& z) {
    const Value upLeft = exp(z);
    const Value downLeft = exp(neg(z));
    const Value difference = sub(upLeft, downLeft);
    const Value upRight = exp(z);
    const Value downRight = exp(neg(z));
    const Value sum = add(upRight, downRight);
    return div(difference, sum);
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
    return ln(add(z, radical));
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
    return mul(twoValue, logarithm);
}

// ln((1 + z) / (1 - z)) / 2
Value atanh(const Value& z) {
    const Value numerator = add(oneValue, z);
    const Value denominator = sub(oneValue, z);
    const Value logarithm = ln(div(numerator, denominator));
    return mul(halfValue, logarithm);
}

// acosh(1/z) and asinh(1/z): the single-root forms ln(1/z + sqrt(1/z^2 -+ 1))
// share the faults that acosh and asinh avoid.
Value asech(const Value& z) { return acosh(inv(z)); }

Value acsch(const Value& z) { return asinh(inv(z)); }

// ln((z + 1) / (z - 1)) / 2
Value acoth(const Value& z) {
    const Value numerator = add(z, oneValue);
    const Value denominator = sub(z, oneValue);
    const Value logarithm = ln(div(numerator, denominator));
    return mul(halfValue, logarithm);
}

}  // namespace kalko
