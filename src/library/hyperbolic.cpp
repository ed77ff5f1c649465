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

// ln(z + sqrt(z^2 + 1))
Value asinh(const Value& z) {
    const Value square = sqr(z);
    const Value radicand = add(square, oneValue);
    const Value radical = sqrt(radicand);
    return ln(add(z, radical));
}

// ln(z + sqrt(z^2 - 1))
Value acosh(const Value& z) {
    const Value square = sqr(z);
    const Value radicand = sub(square, oneValue);
    const Value radical = sqrt(radicand);
    return ln(add(z, radical));
}

// ln((1 + z) / (1 - z)) / 2
Value atanh(const Value& z) {
    const Value numerator = add(oneValue, z);
    const Value denominator = sub(oneValue, z);
    const Value logarithm = ln(div(numerator, denominator));
    return mul(halfValue, logarithm);
}

// ln(1/z + sqrt(1/z^2 - 1))
Value asech(const Value& z) {
    const Value reciprocal = inv(z);
    const Value square = sqr(z);
    const Value radicand = sub(inv(square), oneValue);
    const Value radical = sqrt(radicand);
    return ln(add(reciprocal, radical));
}

// ln(1/z + sqrt(1 + 1/z^2))
Value acsch(const Value& z) {
    const Value reciprocal = inv(z);
    const Value square = sqr(z);
    const Value radicand = add(oneValue, inv(square));
    const Value radical = sqrt(radicand);
    return ln(add(reciprocal, radical));
}

// ln((z + 1) / (z - 1)) / 2
Value acoth(const Value& z) {
    const Value numerator = add(z, oneValue);
    const Value denominator = sub(z, oneValue);
    const Value logarithm = ln(div(numerator, denominator));
    return mul(halfValue, logarithm);
}

}  // namespace kalko
