// The logarithm and the exponential carried in two words, so that powers,
// roots and quotients of logarithms round once, at the end. Built from
// + - × ÷, frndint, fscale, field moves and generated tables alone: the
// same bits on every x86 and in both builds.
#pragma once

#include "base/value.h"
#include "numbers/two_word.h"

namespace kalko {

// ln x for x > 0 (subnormals too), relative error below 2^-88. Outside the
// domain: NaN, -infinity for 0, +infinity for +infinity.
TwoWord logInTwoWords(Extended x);

// ln(1 + t) for t > -1, to the same relative precision however small t is.
TwoWord logOnePlusInTwoWords(TwoWord t);

// e^z × 2^shift, rounded once (twice in the subnormal range): infinite or 0
// when the result leaves the format.
Extended exponentialOf(TwoWord z, int shift = 0);

}  // namespace kalko
