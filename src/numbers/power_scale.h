// x × B^n for the mantissa of the scientific form: the power is carried in
// twice the extended precision, so the product is off by about one rounding,
// where e^(n ln B) would lose a bit for every doubling of |n ln B|. Works
// also where B^n alone lies outside the extended range.
#pragma once

#include <cstdint>

#include "base/value.h"

namespace kalko {

// x > 0 and finite; the result must lie in the extended range.
Extended scaleByPower(Extended x, std::uint32_t base, std::int32_t n);

}  // namespace kalko
