// The fields of an x87 extended value, read and written as bytes: 64
// significand bits with the integer bit written out, then the sign and a
// 15-bit exponent biased by 16383.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

#include "base/value.h"

namespace kalko {

static_assert(std::numeric_limits<Extended>::digits == 64 && std::numeric_limits<Extended>::max_exponent == 16384,
              "the x87 extended format");
constexpr int exponentBias = 16383;

struct ExtendedFields {
    std::uint64_t significand;
    int biasedExponent;  // without the sign
};

inline ExtendedFields extendedFieldsOf(Extended x) {
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &x, sizeof bytes);
    ExtendedFields fields;
    std::memcpy(&fields.significand, bytes, 8);
    std::uint16_t top;
    std::memcpy(&top, bytes + 8, 2);
    fields.biasedExponent = top & 0x7FFF;
    return fields;
}

// 2^k for a normal power, -16382 <= k <= 16383, exact.
inline Extended twoToThe(int k) {
    unsigned char bytes[sizeof(Extended)] = {};
    const std::uint64_t significand = std::uint64_t{1} << 63;
    const std::uint16_t top = static_cast<std::uint16_t>(k + exponentBias);
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &top, 2);
    Extended x;
    std::memcpy(&x, bytes, sizeof bytes);
    return x;
}

}  // namespace kalko
