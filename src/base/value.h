// A calculator value: a complex number in x87 extended precision that
// remembers where in the evaluated line its text stood.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kalko {

using Extended = long double;

// A text position that is not known: the positions of a value built from
// numbers. Given as a position argument it asks for the rule of the
// function that takes it (raiseError, checkReal, checkValue, ...).
constexpr std::int32_t unknownPosition = -1;

struct Value {
    // Text positions within the evaluated expression.
    std::int32_t start = unknownPosition;
    std::int32_t realEnd = unknownPosition;
    std::int32_t imagEnd = unknownPosition;
    std::int32_t end = unknownPosition;
    Extended re = 0;
    Extended im = 0;

    Value() = default;
    Value(Extended real, Extended imag) : re(real), im(imag) {}

    // A NaN imaginary part compares unequal to 0, so it counts as complex.
    bool isReal() const { return im == 0; }
};

// Gives `destination` the four text positions of `source`; the numbers stay.
// The four lie side by side: one copy of 16 bytes.
inline void copyMarks(Value& destination, const Value& source) {
    static_assert(offsetof(Value, end) - offsetof(Value, start) == 3 * sizeof(std::int32_t));
    std::memcpy(&destination.start, &source.start, 4 * sizeof(std::int32_t));
}

}  // namespace kalko
