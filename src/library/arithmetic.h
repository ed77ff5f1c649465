// The value operations behind the operators. Before a step that can fail,
// each stores one of its operands' positions into errorPosition; a
// two-operand result carries the right operand's positions, a one-operand
// result its operand's.
#pragma once

#include <cstdint>

#include "base/value.h"
#include "numbers/extended.h"
#include "numbers/extended_fields.h"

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
Value pct(const Value& a);

// Whether pow(a, b) takes its direct path, where no step of the formula can
// raise, and what that path leaves for the magnitude |a|^b of the power:
// roots use them with magnitudes of their own.
bool isDirectPower(const Value& a, const Value& b);
inline Value directPower(const Value& a, const Value& b, Extended magnitude) {
    Value r;
    copyMarks(r, b);
    // The parity only of a negative base: the conversion loads the x87 control word twice.
    r.re = a.re < 0 && static_cast<std::int64_t>(b.re) % 2 != 0 ? -magnitude : magnitude;
    errorPosition = a.re < 0 && b.re != 0 ? b.imagEnd : b.realEnd;
    return r;
}

// a^2 for a real a whose square is exact: a significand whose low 32 bits
// are 0 squares within 64 bits, and a binary exponent within the direct
// bound (2 (|e| + 1) <= 15,000) keeps the square normal. The direct path
// finds that square from the integer; a sheet's a^2 is one product here.
inline bool exactSquare(const Value& a, const Value& b, Extended& square) {
    if (!(b.re == 2 && b.isReal() && a.isReal())) return false;
    const ExtendedFields fields = extendedFieldsOf(a.re);
    constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
    if ((fields.significand & (integerBit | 0xFFFFFFFF)) != integerBit) return false;
    if (static_cast<unsigned>(fields.biasedExponent - (exponentBias - 1) + 7499) > 2 * 7499) return false;
    square = a.re * a.re;
    return true;
}

// pow but the exact square: the zero base, the whole and direct powers, and
// the formula.
Value powerByTheRules(const Value& a, const Value& b);

// The principal value of a^b, through exp(ln(a) b). The exact square is
// inline, like the sum and the product.
inline Value pow(const Value& a, const Value& b) {
    if (Extended square; exactSquare(a, b, square)) return directPower(a, b, square);
    return powerByTheRules(a, b);
}

}  // namespace kalko
