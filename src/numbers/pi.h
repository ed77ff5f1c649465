// The extended reals nearest to pi and to 2 pi; pi is also the value the x87
// loads as its own constant. Beside them pi and pi/2 in two words, for the
// routines that carry angles to about 128 bits.
#pragma once

#include "base/value.h"
#include "numbers/two_word.h"

namespace kalko {

constexpr Extended extendedPi = 3.14159265358979323846264338327950288L;
constexpr Extended extendedTwoPi = 6.283185307179586477L;

constexpr TwoWord twoWordPi{0xc90fdaa22168c235p-62L, -0xece675d1fc8f8cbbp-128L};
constexpr TwoWord twoWordHalfPi{0xc90fdaa22168c235p-63L, -0xece675d1fc8f8cbbp-129L};

}  // namespace kalko
