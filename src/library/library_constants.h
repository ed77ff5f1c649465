// The numbers the library's formulas are made of: real values and the
// imaginary unit, all with unknown text positions.
#pragma once

#include "base/value.h"

namespace kalko {

// The extended value nearest to pi.
constexpr Extended piExtended = 3.14159265358979323846264338327950288L;

extern const Value imaginaryUnit;
extern const Value oneValue;
extern const Value twoValue;
extern const Value threeValue;
extern const Value halfValue;
extern const Value tenValue;
extern const Value hundredValue;
extern const Value halfPiValue;

}  // namespace kalko
