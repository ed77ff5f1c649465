// The trigonometric functions, their reciprocals and their inverses, on
// angles in radians.
#pragma once

#include "base/value.h"

namespace kalko {

Value sin(const Value& z);
Value cos(const Value& z);
Value tan(const Value& z);
Value sec(const Value& z);
Value csc(const Value& z);
Value cot(const Value& z);
Value asin(const Value& z);
Value acos(const Value& z);
Value atan(const Value& z);
Value asec(const Value& z);
Value acsc(const Value& z);
Value acot(const Value& z);

}  // namespace kalko
