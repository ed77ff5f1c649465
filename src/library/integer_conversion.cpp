/*
 * Moves numbers between the calculator's extended-precision values and 64-bit integers. Both
 * conversions to integers settle the error position first, refuse a complex value, and test the
 * range before the cast, because casting an out-of-range floating-point number is undefined.
 * toUnsigned64 tests each requirement itself, while toSigned64 hands them to checkReal.
 */
#include "library/integer_conversion.h"

#include "base/errors.h"
#include "library/argument_checks.h"

namespace kalko {

namespace {

constexpr Extended two63 = 9223372036854775808.0L;
constexpr Extended maxUnsigned64 = 18446744073709551615.0L;

}  // namespace

std::uint64_t toUnsigned64(const Value& v, Requirement requirements, std::int32_t position) {
    position = checkPosition(v, position);
    if (!v.isReal()) raiseError(ComplexNotAllowed, position);
    const Extended x = v.re;
    // A NaN has no integer either; refusing it here keeps the conversion
    // below defined.
    if (!(x <= maxUnsigned64)) raiseError(DomainRange, position);
    if ((requirements & Whole) && x != __builtin_truncl(x)) raiseError(FractionalNotAllowed, position);
    if (x < 0) raiseError(NegativeNotAllowed, position);
    if ((requirements & NotZero) && x == 0) raiseError(CannotBeZero, position);
    if ((requirements & NotOne) && x == 1) raiseError(CannotBeOne, position);
    if (x < two63) return static_cast<std::uint64_t>(x);
    // From 2^63 up, only the excess is cast and the top bit is added back: 2^63 + 5 casts 5.
    return static_cast<std::uint64_t>(x - two63) + (std::uint64_t{1} << 63);
}

std::int64_t toSigned64(const Value& v, Requirement requirements, std::int32_t position) {
    position = checkPosition(v, position);
    if (!v.isReal()) raiseError(ComplexNotAllowed, position);
    const Extended x = v.re;
    // The upper bound is strict, as 2^63 is one past the largest signed value.
    if (!(x >= -two63 && x < two63)) raiseError(DomainRange, position);
    checkReal(x, requirements | Throw, position);
    return static_cast<std::int64_t>(x);
}

Value fromUnsigned64(std::uint64_t n) {
    return Value(static_cast<Extended>(n), 0);
}

}  // namespace kalko
