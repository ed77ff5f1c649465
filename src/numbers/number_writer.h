// The number writer: the text of a value in one output format and one base
// (2 to 36). It keeps no state; it reads the format word, the current marks
// and the guarded primitives, and raises Except when a step fails.
#pragma once

#include <cstdint>
#include <string>

#include "base/value.h"
#include "numbers/number_format.h"

namespace kalko {

// A value's text: the real part alone, or «(re; im)» when the imaginary
// part is not zero (a NaN imaginary part counts as not zero).
std::string writeValue(const Value& value, NumberFormat format, std::uint32_t base);

// One real: zero-out, the Integer truncation, the sign, "inf" and "NaN",
// the base prefix, then the form of the format's type.
std::string writeReal(Extended x, NumberFormat format, std::uint32_t base);

// The digits of the whole part of x >= 0, grouped when `groupWhole` is set.
std::string writeWhole(Extended x, NumberFormat format, std::uint32_t base);

struct FractionText {
    std::string text;
    bool carry = false;  // the rounding passed the first fraction digit
};

// The decimal mark and the `fractionDigits` digits of x >= 0, rounded.
FractionText writeFractionDigits(Extended x, NumberFormat format, std::uint32_t base);

// The forms of the format families, each for x >= 0.
std::string writeFixed(Extended x, NumberFormat format, std::uint32_t base);
std::string writeScientific(Extended x, NumberFormat format, std::uint32_t base);
std::string writeRatio(Extended x, NumberFormat format, std::uint32_t base);

}  // namespace kalko
