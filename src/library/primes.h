// Primality by trial division, and the neighbouring primes.
#pragma once

#include <cstdint>

#include "base/value.h"

namespace kalko {

// The first prime above 10^15: the largest number `prime` accepts.
constexpr std::uint64_t primeLimit = 1000000000000037;
// `prNext` accepts numbers below this.
constexpr std::uint64_t nextPrimeLimit = 1000000000000000;

Value prime(const Value& n);   // 1 or 0
Value prNext(const Value& n);  // the smallest prime above n
Value prPrev(const Value& n);  // the largest prime below n, or 0

}  // namespace kalko
