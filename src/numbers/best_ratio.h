// Rational approximation of a fraction 0 < f < 1 with a bounded denominator,
// as the ratio forms of the number writer need it.
#pragma once

#include "base/value.h"

namespace kalko {

struct Ratio {
    Extended numerator = 0;
    Extended denominator = 1;
};

// Denominators above this are left to the continued fraction.
constexpr Extended ratioSearchLimit = 999999;

// The answer of the exhaustive search over every denominator from 1 to
// `limit` (at most ratioSearchLimit): the first denominator whose error
// |d·f - n| (n = d·f rounded, halves away from zero, in extended precision)
// is strictly smaller than every earlier one; an exact hit ends the search.
// Found from the convergents of f where the errors lie far enough apart for
// the rounding of d·f not to matter, else by the search itself.
Ratio searchBestRatio(Extended f, Extended limit);

// The exhaustive search, trying every denominator.
Ratio exhaustiveBestRatio(Extended f, Extended limit);

// The last convergent of the continued fraction of f whose denominator is
// below `limit`.
Ratio continuedFractionRatio(Extended f, Extended limit);

}  // namespace kalko
