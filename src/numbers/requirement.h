// What an argument must satisfy, and the check of a real number against it.
#pragma once

#include <cstdint>

#include "base/value.h"

namespace kalko {

// Bits of a requirement, checked in this order; each refusal has its error.
enum Requirement : std::uint32_t {
    NoRequirement = 0x00,
    Throw = 0x01,        // raise the error; without it the check answers false
    Whole = 0x02,        // "fractional value not allowed"
    NotNegative = 0x04,  // "negative value not allowed"
    RealOnly = 0x08,     // "complex value not allowed"
    NotZero = 0x10,      // "cannot be 0"
    NotOne = 0x20,       // "cannot be 1"
};

constexpr Requirement operator|(Requirement a, Requirement b) {
    return static_cast<Requirement>(static_cast<std::uint32_t>(a) | b);
}

// True when x lies in the finite range and meets the requirements. With
// Throw, a refusal raises its error at `position`; an unknown position
// reports at the start of the line.
bool checkReal(Extended x, Requirement requirements, std::int32_t position);

}  // namespace kalko
