// The numbers the library's formulas are made of: real values and the
// imaginary unit, all with unknown text positions.
#pragma once

#include "base/value.h"
#include "numbers/pi.h"

namespace kalko {

extern const Value imaginaryUnit;
extern const Value oneValue;
extern const Value twoValue;
extern const Value threeValue;
extern const Value halfValue;
extern const Value tenValue;
extern const Value hundredValue;
extern const Value halfPiValue;

}  // namespace kalko
