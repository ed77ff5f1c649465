// Guarded extended-precision primitives: each does one step and raises the
// calculator's error instead of letting an infinity or an invalid operation
// through.
#pragma once

#include <cmath>
#include <limits>

#include <cstdint>

#include "base/errors.h"
#include "base/value.h"
#include "numbers/requirement.h"

namespace kalko {

// The limits of the extended type.
struct ExtendedLimits {
    Extended maxFinite;
    Extended minFinite;  // the negation of maxFinite
    Extended infinity;
    Extended quietNaN;
    Extended signallingNaN;
};
inline constexpr ExtendedLimits extLimits{
    std::numeric_limits<Extended>::max(),       -std::numeric_limits<Extended>::max(),
    std::numeric_limits<Extended>::infinity(),  std::numeric_limits<Extended>::quiet_NaN(),
    std::numeric_limits<Extended>::signaling_NaN(),
};

// The exponential's argument limits.
constexpr Extended expLowerLimit = -11358.65226L;
constexpr Extended expUpperLimit = 11356.5234L;

// A range-checked operand or result: checkReal(x, Throw, unknownPosition) spelled out
// inline, since every digit read and written passes here, and a call costs
// the x87 a store and reload of each extended argument.
inline Extended inRange(Extended x) {
    // One comparison of the magnitude; a NaN passes, as the range test wants.
    if (std::fabs(x) > extLimits.maxFinite) raiseError(DomainRange, 0);
    return x;
}

inline Extended extAdd(Extended a, Extended b) { return inRange(a + b); }
inline Extended extSub(Extended a, Extended b) { return inRange(a - b); }
inline Extended extMul(Extended a, Extended b) { return inRange(a * b); }
// A zero divisor and an overflowing quotient keep the position stored before.
inline Extended extDiv(Extended a, Extended b) {
    if (b == 0) raiseError(DivisionByZero);
    const Extended q = a / b;
    if (std::fabs(q) > extLimits.maxFinite) raiseError(DomainRange);
    return q;
}
Extended extInv(Extended x);
Extended extNeg(Extended x);
Extended extAbs(Extended x);
Extended extSquare(Extended x);
Extended extSqrt(Extended x);
Extended extExp(Extended x);
Extended extLn(Extended x);
Extended extLog(Extended base, Extended x);
Extended extPow(Extended x, Extended y);
// The exponent e of a normal x = f 2^e with 0.5 <= |f| < 1, read from its bits.
int binaryExponent(Extended x);
// x^y for a positive normal x when y ln x is known to lie within the
// exponential's limits: extPow's value, without its checks.
Extended extPowWithinLimits(Extended x, Extended y);
Extended extSin(Extended x);
Extended extCos(Extended x);
Extended extSinh(Extended x);
Extended extCosh(Extended x);
Extended extSplit(Extended x, Extended& whole);
Extended extFrac(Extended x);
Extended extWhole(Extended x);
Extended extFloor(Extended x);
Extended extCeil(Extended x);
Extended extRound(Extended x);
Extended extStatRound(Extended x);
Extended extSign(Extended x);
void extIncrement(Extended& x);
Extended extQuotient(Extended a, Extended b);
Extended extRemainder(Extended a, Extended b);
Extended extGamma(Extended x);
Extended extFactorial(Extended x);
Extended fromUnsigned64(std::uint64_t u, Requirement requirements, std::int32_t position);
Extended fromSigned64(std::int64_t i, Requirement requirements, std::int32_t position);

}  // namespace kalko
