// The extended reals nearest to pi and e; pi is also the value the x87 loads
// as its own pi constant.
#pragma once

#include "base/value.h"

namespace kalko {

constexpr Extended extendedPi = 3.14159265358979323846264338327950288L;
constexpr Extended extendedE = 2.71828182845904523536028747135266250L;

}  // namespace kalko
