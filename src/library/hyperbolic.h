// The hyperbolic functions, their reciprocals and their inverses.
#pragma once

#include "base/value.h"

namespace kalko {

Value sinh(const Value& z);
Value cosh(const Value& z);
Value tanh(const Value& z);
Value sech(const Value& z);
Value csch(const Value& z);
Value coth(const Value& z);
Value asinh(const Value& z);
Value acosh(const Value& z);
Value atanh(const Value& z);
Value asech(const Value& z);
Value acsch(const Value& z);
Value acoth(const Value& z);

}  // namespace kalko
