// The value operations behind the operators. Before a step that can fail,
// each stores one of its operands' positions into errorPosition; a
// two-operand result carries the right operand's positions, a one-operand
// result its operand's.
#pragma once

#include "base/value.h"
#include "numbers/extended.h"

namespace kalko {

// Sum, difference and product are inline: the caller's value then takes the
// result without a call and a copy of the whole value. Each result is made
// once the steps that may raise are done: a store into it before them is
// one the compiler must keep.
inline Value add(const Value& a, const Value& b) {
    errorPosition = b.start;
    const Extended im = extAdd(a.im, b.im);
    Value r(extAdd(a.re, b.re), im);
    copyMarks(r, b);
    return r;
}

inline Value sub(const Value& a, const Value& b) {
    errorPosition = b.start;
    const Extended im = extSub(a.im, b.im);
    Value r(extSub(a.re, b.re), im);
    copyMarks(r, b);
    return r;
}

// Two reals: every product with an imaginary part is a zero (or a NaN) and
// cannot leave the range, so only the product of the real parts is checked.
// The operations are those of the complex formula, with the same bits.
inline Value mul(const Value& a, const Value& b) {
    errorPosition = b.start;
    Extended re, im;
    if (a.isReal() && b.isReal()) {
        im = a.re * b.im + a.im * b.re;
        re = inRange(a.re * b.re) - a.im * b.im;
    } else {
        im = extAdd(extMul(a.re, b.im), extMul(a.im, b.re));
        re = extSub(extMul(a.re, b.re), extMul(a.im, b.im));
    }
    Value r(re, im);
    copyMarks(r, b);
    return r;
}

Value div(const Value& a, const Value& b);
Value neg(const Value& a);
Value inv(const Value& a);
// The principal value of a^b, through exp(ln(a) b).
Value pow(const Value& a, const Value& b);
// Whether pow(a, b) takes its direct path, where no step of the formula can
// raise, and what that path leaves for the magnitude |a|^b of the power:
// roots use them with magnitudes of their own.
bool isDirectPower(const Value& a, const Value& b);
Value directPower(const Value& a, const Value& b, Extended magnitude);
Value pct(const Value& a);

}  // namespace kalko
