// Conversions between calculator values and 64-bit integers, for the
// whole-number, prime and bit functions.
#pragma once

#include <cstdint>

#include "base/value.h"
#include "numbers/requirement.h"

namespace kalko {

// The truncated real part of v as an unsigned 64-bit integer. Checked in
// this order: real, at most 18446744073709551615, Whole, not negative,
// NotZero, NotOne; every refusal raises at checkPosition (an unknown
// position is v's end), whether or not Throw is among the requirements.
std::uint64_t toUnsigned64(const Value& v, Requirement requirements,
                           std::int32_t position = unknownPosition);

// The same for the signed 64-bit range; the requirements are those of
// checkReal.
std::int64_t toSigned64(const Value& v, Requirement requirements,
                        std::int32_t position = unknownPosition);

// n as a real value with unknown positions; all 64 bits count as magnitude.
Value fromUnsigned64(std::uint64_t n);

}  // namespace kalko
