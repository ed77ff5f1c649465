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
Value pct(const Value& a);

}  // namespace kalko
