// The extended real nearest to e (pi is in numbers/pi.h).
#pragma once

#include "base/value.h"
#include "numbers/pi.h"

namespace kalko {

constexpr Extended extendedE = 2.71828182845904523536028747135266250L;

}  // namespace kalko
