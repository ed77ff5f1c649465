// A calculator value: a complex number in x87 extended precision that
// remembers where in the evaluated line its text stood.
#pragma once

#include <cstdint>

namespace kalko {

using Extended = long double;

struct Value {
    // Text positions within the evaluated expression; -1 when unknown.
    std::int32_t start = -1;
    std::int32_t realEnd = -1;
    std::int32_t imagEnd = -1;
    std::int32_t end = -1;
    Extended re = 0;
    Extended im = 0;

    Value() = default;
    Value(Extended real, Extended imag) : re(real), im(imag) {}

    // A NaN imaginary part compares unequal to 0, so it counts as complex.
    bool isReal() const { return im == 0; }
};

// Gives `destination` the four text positions of `source`; the numbers stay.
inline void copyMarks(Value& destination, const Value& source) {
    destination.start = source.start;
    destination.realEnd = source.realEnd;
    destination.imagEnd = source.imagEnd;
    destination.end = source.end;
}

}  // namespace kalko
