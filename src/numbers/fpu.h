// The floating-point unit's mode: every program entry and every test main
// calls initFloatingPoint() before anything computes, and every evaluation of
// a line keepExtendedPrecision().
#pragma once

#include <limits>

#include "numbers/x87.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended type");

namespace kalko {

// x87 control word: 64-bit mantissa precision, round to nearest, all six
// exceptions masked. Windows starts threads at 53-bit precision, which
// would silently change results.
constexpr unsigned short extendedControlWord = 0x037F;

void initFloatingPoint();
unsigned short floatingPointControlWord();

// Loads the control word again when something changed it since: a common
// dialog or a DLL it loads may set 53-bit precision in our thread. Storing
// and comparing costs less than a load.
inline void keepExtendedPrecision() {
    if (x87::storeControlWord() != extendedControlWord) x87::loadControlWord(extendedControlWord);
}

}  // namespace kalko
