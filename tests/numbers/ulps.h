// How far a result lies from its correctly rounded value, in units in the
// last place of that value.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>

#include "base/value.h"

namespace kalko {

inline Extended ulpsApart(Extended got, Extended want) {
    if (got == want) return 0;
    int exponent = 0;
    std::frexp(want, &exponent);
    // A subnormal's last place is that of the smallest normal exponent.
    const Extended ulp = std::ldexp(Extended{1}, std::max(exponent, -16381) - 64);
    return std::fabs(got - want) / ulp;
}

// Within one ulp of the true value: the correctly rounded value or the
// neighbour on the other side of the truth, never farther.
inline testing::AssertionResult withinAnUlp(Extended got, Extended want) {
    if (ulpsApart(got, want) <= 1 && std::signbit(got) == std::signbit(want)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << std::hexfloat << got << " is " << std::defaultfloat
                                       << ulpsApart(got, want) << " ulps from " << std::hexfloat << want;
}

}  // namespace kalko
