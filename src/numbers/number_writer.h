// The number writer: the text of a value in one output format and one base
// (2 to 36). It keeps no state; it reads the format word, the current marks
// and the guarded primitives, and raises Except when a step fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/value.h"
#include "numbers/number_format.h"

namespace kalko {

// A value's text: the real part alone, or «(re; im)» when the imaginary
// part is not zero (a NaN imaginary part counts as not zero).
std::string writeValue(const Value& value, NumberFormat format, std::uint32_t base);
// The same text appended to `out`; on an error `out` may keep a part of it.
void appendValue(std::string& out, const Value& value, NumberFormat format, std::uint32_t base);

// writeReal's text in base 10 straight from one 64-bit integer that holds the
// whole and the fraction digits, for the common case: x is 0 or lies within
// 8 .. 2^64 (its fraction is read exactly from the significand), the format
// is Automatic, FixedPoint or Currency without a base prefix, and the digits
// fit 19. Answers false, having written nothing, for every other case and for
// a rounding that carries into the whole part, where appendValue's general
// steps are needed.
bool appendShortDecimal(std::string& out, Extended x, NumberFormat format);

// The same text, written so that it ends just before `end`, within the
// shortDecimalRoom characters before it, which it may use all of, also before
// the text: answers its first character, or nullptr.
constexpr std::size_t shortDecimalRoom = 42;  // the sign, 19 digits, 19 marks, a group's 3 spare
char* writeShortDecimal(char* end, Extended x, NumberFormat format);

// One real: zero-out, the Integer truncation, the sign, "inf" and "NaN",
// the base prefix, then the form of the format's type.
std::string writeReal(Extended x, NumberFormat format, std::uint32_t base);

// Automatic writes x > 0 in Scientific when the logarithm of x in the base,
// rounded, passes the exponent limit L. Most values need no logarithm to tell
// that they stay in fixed point: those that certainly lie within B^-L .. B^L,
// whose logarithms are at most L in size, and round to at most L.
bool passesExponentLimit(Extended x, std::uint32_t base, std::uint32_t limit);
bool withinExponentLimit(Extended x, std::uint32_t base, std::uint32_t limit);

// Scientific starts from the whole part of the logarithm of x in the base.
// In base 10 most x from 1 to 10^19 need no logarithm for it: those clear of
// the powers of ten by far more than the logarithm's rounding, whose whole
// part is the number of their whole digits less one. False elsewhere.
// passesExponentLimit takes it too.
bool wholeDecimalLogarithm(Extended x, Extended& logarithm);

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
