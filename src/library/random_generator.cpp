/*
 * Advances two 32-bit words by rotation and subtraction modulo 2^32, joins two steps into 64 bits,
 * and scales those to a fraction below 1.
 */
#include "library/random_generator.h"

#include <bit>
#include <ctime>

#include "numbers/extended.h"

namespace kalko {

RandomGenerator randomGenerator;

void RandomGenerator::seed(std::uint32_t n) {
    s0_ = n;
    s1_ = std::rotl(n, 16);
    step();
}

std::uint32_t RandomGenerator::step() {
    for (int i = 0; i < 3; ++i) s0_ = std::rotl(s0_, 13) - 0x59E97B00u;
    s1_ = std::rotl(s1_, 13) - 0x4CAA2900u;
    return s0_ ^ s1_;
}

std::uint64_t RandomGenerator::draw64() {
    // The high half needs its own statement: the operands of | have no fixed order of evaluation,
    // which could swap the halves.
    const std::uint64_t high = step();
    return high << 32 | step();
}

void seedRandomFromClock() {
    randomGenerator.seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

Extended randomUnit() {
    // Only the draw of all ones reaches 1.
    constexpr Extended allOnes = 18446744073709551615.0L;
    for (;;) {
        const Extended u = extDiv(static_cast<Extended>(randomGenerator.draw64()), allOnes);
        if (u < 1) return u;
    }
}

}  // namespace kalko
