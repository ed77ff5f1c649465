// The value operations behind the operators. Before a step that can fail,
// each stores one of its operands' positions into errorPosition; a
// two-operand result carries the right operand's positions, a one-operand
// result its operand's.
#pragma once

#include "base/value.h"

namespace kalko {

Value add(const Value& a, const Value& b);
Value sub(const Value& a, const Value& b);
Value mul(const Value& a, const Value& b);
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
