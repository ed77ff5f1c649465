/*
 * The report position is settled first, then the imaginary part decides: zero hands the real part
 * to checkReal, anything else is judged here. A refused complex value raises under Throw and
 * otherwise gives false. realOf drops that answer, so it adds Throw.
 */
#include "library/argument_checks.h"

#include "base/errors.h"

namespace kalko {

namespace {

bool refuseComplex(Requirement requirements, std::int32_t position) {
    if (requirements & Throw) raiseError(ComplexNotAllowed, position);
    return false;
}

}  // namespace

bool checkValue(const Value& v, Requirement requirements, std::int32_t position) {
    position = checkPosition(v, position);
    if (v.im == 0) return checkReal(v.re, requirements, position);
    if (requirements & RealOnly) return refuseComplex(requirements, position);
    // NotZero goes before the parts are checked singly: 0 + 2i is not zero, yet its real part is.
    const auto remaining =
        static_cast<Requirement>(requirements & ~static_cast<std::uint32_t>(RealOnly | NotZero));
    if (remaining == NoRequirement) return true;
    return checkReal(v.re, remaining, v.realEnd) && checkReal(v.im, remaining, v.imagEnd);
}

bool checkRealValue(const Value& v, Requirement requirements, std::int32_t position) {
    position = checkPosition(v, position);
    if (v.im != 0) return refuseComplex(requirements, position);
    return checkReal(v.re, requirements, position);
}

Extended realOf(const Value& v, Requirement requirements, std::int32_t position) {
    checkRealValue(v, requirements | Throw, position);
    return v.re;
}

}  // namespace kalko
