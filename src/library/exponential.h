// Powers, roots, the exponential and the logarithms.
#pragma once

#include "base/value.h"

namespace kalko {

Value sqr(const Value& z);
Value cube(const Value& z);
// Refuses a real part outside the exponential's limits with "limit exceeded".
Value exp(const Value& z);
// The principal logarithm: ln|z| + arg(z) i.
Value ln(const Value& z);
Value sqrt(const Value& z);
Value cbrt(const Value& z);
// The n-th root of x, x^(1/n).
Value root(const Value& n, const Value& x);
// The logarithm of x to the base b.
Value logB(const Value& b, const Value& x);
Value log(const Value& z);
Value lg(const Value& z);

}  // namespace kalko
