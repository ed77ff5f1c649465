// The library's one pseudo-random generator: two 32-bit words of state, so
// that a seed reproduces its sequence on every platform.
#pragma once

#include <cstdint>

#include "base/value.h"

namespace kalko {

class RandomGenerator {
public:
    void seed(std::uint32_t n);
    std::uint32_t step();
    // The first step gives the high 32 bits, the next the low 32.
    std::uint64_t draw64();

private:
    std::uint32_t s0_ = 0;
    std::uint32_t s1_ = 0;
};

// The process-wide instance every random function draws from.
extern RandomGenerator randomGenerator;

// Seeds from the calendar time in whole seconds; called once at start-up.
void seedRandomFromClock();

// A uniform number in [0, 1).
Extended randomUnit();

}  // namespace kalko
