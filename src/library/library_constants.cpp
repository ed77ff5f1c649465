/*
 * Defines the shared constant values; halfPiValue is computed from extendedPi, the others are
 * written as literals.
 */
#include "library/library_constants.h"
#include "numbers/pi.h"

namespace kalko {

const Value imaginaryUnit{0, 1};
const Value oneValue{1, 0};
const Value twoValue{2, 0};
const Value threeValue{3, 0};
const Value halfValue{0.5L, 0};
const Value tenValue{10, 0};
const Value hundredValue{100, 0};
const Value halfPiValue{extendedPi / 2, 0};

}  // namespace kalko
