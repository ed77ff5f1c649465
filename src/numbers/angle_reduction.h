// An angle in radians less its nearest whole number of quarter turns, for
// the sine, cosine and tangent: to about 128 bits for every finite angle,
// however large, with as many bits of 2/pi as its exponent needs.
#pragma once

#include "base/value.h"
#include "numbers/two_word.h"

namespace kalko {

struct ReducedAngle {
    TwoWord angle;     // x - k pi/2, at most about pi/4 in magnitude
    int quadrant = 0;  // k modulo 4
};

// |x| <= pi/4 is left as it is (keeping a zero's sign and a tiny x's digits).
// A whole multiple of extendedTwoPi, the angle of (-2)^2 and the like, keeps
// the angle 0, so that those powers stay real. NaN and infinities give NaN.
ReducedAngle reduceAngle(Extended x);

}  // namespace kalko
