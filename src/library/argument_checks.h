// Checks of a function's argument values against a Requirement (the check
// of a bare real number is checkReal, beside the requirement bits).
#pragma once

#include <cstdint>

#include "base/value.h"
#include "numbers/requirement.h"

namespace kalko {

// Where a check of v reports: at `position`, or at v's end when the
// position is unknown. The checks of values and the integer conversions
// all follow this rule.
inline std::int32_t checkPosition(const Value& v, std::int32_t position) {
    return position == unknownPosition ? v.end : position;
}

// Reports at checkPosition. A real v is checked as its real part; a
// complex v fails RealOnly, is never 0, and has the remaining bits applied
// to each part at that part's own end.
bool checkValue(const Value& v, Requirement requirements, std::int32_t position);

// Like checkValue, but a non-zero imaginary part always fails.
bool checkRealValue(const Value& v, Requirement requirements, std::int32_t position);

// The real part of v after checkRealValue with Throw added.
Extended realOf(const Value& v, Requirement requirements, std::int32_t position);

}  // namespace kalko
