// Whole-number functions: quotient and remainder, factorial, greatest common
// divisor and least common multiple.
#pragma once

#include "base/value.h"
#include "base/value_list.h"

namespace kalko {

Value mod(const Value& a, const Value& b);  // trunc(a / b) of whole numbers
Value rem(const Value& a, const Value& b);  // remainder with the sign of a
Value fact(const Value& n);
Value gcd(const ValueList& list);
// Zeros and ones take no part; a result above 18446744073709551615 raises
// "domain range" rather than wrapping.
Value lcm(const ValueList& list);

}  // namespace kalko
