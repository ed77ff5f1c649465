// Elementary functions in x87 extended precision, computed here rather than
// taken from the C library: the libraries of the two builds differ in the
// last bits (and mingw's sine and cosine lose most of their digits near
// multiples of pi), while every result must be the same in both builds.
// No checks: the guarded primitives of extended.h call these.
#pragma once

#include "base/value.h"

namespace kalko {

// e to the power x, times 2 to the power `shift` (scaled before rounding,
// so the scale neither overflows early nor loses bits). Infinite or 0 when
// the result leaves the format.
Extended exponential(Extended x, int shift = 0);

// Natural logarithm of x > 0.
Extended naturalLog(Extended x);

// ln(1 + x) for x > -1, to full precision for a small x.
Extended logOnePlus(Extended x);

// Sine, cosine and tangent of x in radians, within an ulp for every finite
// x (reduced by pi/2 to about 128 bits, angle_reduction.h).
Extended sine(Extended x);
Extended cosine(Extended x);
Extended tangent(Extended x);

// Hyperbolic sine and cosine; infinite when too large for the format.
Extended hyperbolicSine(Extended x);
Extended hyperbolicCosine(Extended x);

}  // namespace kalko
