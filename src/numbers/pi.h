// The extended reals nearest to pi and to 2 pi; pi is also the value the x87
// loads as its own constant.
#pragma once

#include "base/value.h"

namespace kalko {

constexpr Extended extendedPi = 3.14159265358979323846264338327950288L;
constexpr Extended extendedTwoPi = 6.283185307179586477L;

}  // namespace kalko
