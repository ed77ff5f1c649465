/*
 * Operands become unsigned 64-bit patterns, are worked on with the machine's operators and return
 * as values carrying an operand's marks. The two-operand logical functions differ in the lambda
 * they hand to combine, which takes b's marks. Complement, shift and mask keep a's.
 */
#include "library/bits.h"

#include <cstdint>

#include "library/integer_conversion.h"

namespace kalko {

namespace {

std::uint64_t bitsOf(const Value& v) { return toUnsigned64(v, Whole | Throw); }

Value result(std::uint64_t bits, const Value& marks) {
    Value v = fromUnsigned64(bits);
    copyMarks(v, marks);
    return v;
}

template <typename Operation>
Value combine(const Value& a, const Value& b, Operation operation) {
    // Two statements fix the order, so an error in a is raised before b is looked at; inside one
    // call the order would be unspecified.
    const std::uint64_t x = bitsOf(a);
    const std::uint64_t y = bitsOf(b);
    return result(operation(x, y), b);
}

}  // namespace

Value bAnd(const Value& a, const Value& b) {
    return combine(a, b, [](std::uint64_t x, std::uint64_t y) { return x & y; });
}
Value bOr(const Value& a, const Value& b) {
    return combine(a, b, [](std::uint64_t x, std::uint64_t y) { return x | y; });
}
Value bXor(const Value& a, const Value& b) {
    return combine(a, b, [](std::uint64_t x, std::uint64_t y) { return x ^ y; });
}
// All 64 bits take part: 12 and 10 differ in 0110, and the complement sets the upper bits too,
// giving 2^64 - 7.
Value bEq(const Value& a, const Value& b) {
    return combine(a, b, [](std::uint64_t x, std::uint64_t y) { return ~(x ^ y); });
}
Value bImp(const Value& a, const Value& b) {
    return combine(a, b, [](std::uint64_t x, std::uint64_t y) { return ~x | y; });
}
Value bInh(const Value& a, const Value& b) {
    return combine(a, b, [](std::uint64_t x, std::uint64_t y) { return x & ~y; });
}
Value bNand(const Value& a, const Value& b) {
    return combine(a, b, [](std::uint64_t x, std::uint64_t y) { return ~(x & y); });
}
Value bNor(const Value& a, const Value& b) {
    return combine(a, b, [](std::uint64_t x, std::uint64_t y) { return ~(x | y); });
}

Value bNot(const Value& a) { return result(~bitsOf(a), a); }

Value bShift(const Value& a, const Value& n) {
    const std::uint64_t x = bitsOf(a);
    const std::int64_t places = toSigned64(n, Whole | Throw);
    std::uint64_t bits = 0;
    // C++ leaves a shift by 64 or more undefined, so such counts skip both branches and keep the
    // 0. The lower bound below also keeps the most negative count from being negated.
    if (places >= 0 && places < 64) {
        bits = x >> places;
    } else if (places < 0 && places > -64) {
        bits = x << -places;
    }
    return result(bits, a);
}

Value bKeep(const Value& a, const Value& n) {
    const std::uint64_t x = bitsOf(a);
    const std::uint64_t count = bitsOf(n);
    // This also guards the mask, since 1 << 64 is undefined. A count of 3 gives 8 - 1 = 7, and a
    // count of 0 gives an empty mask.
    if (count >= 64) return a;
    return result(x & ((std::uint64_t{1} << count) - 1), a);
}

}  // namespace kalko
