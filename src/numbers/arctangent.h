// The angle of a point, from + - × ÷ and a table alone: the x87's own
// instruction for it differs in the last bit between processor makers.
#pragma once

#include "base/value.h"

namespace kalko {

// The angle of the point (x, y) in [-pi, pi], within an ulp; a zero y gives
// 0 or pi with the sign of y, as the two-argument arctangent does. NaN
// stays NaN.
Extended arctangent(Extended y, Extended x);

}  // namespace kalko
