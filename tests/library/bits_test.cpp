/*
 * Checks the bitwise operations on whole numbers of up to 64 bits. Tables of operands and results
 * cover the two-operand functions and the shifts, and a last test pairs refused operands with the
 * error code and position they raise. Operands come from placed, so a result's start and end show
 * which operand it took its positions from: the right one for the two-operand functions, the left
 * one for bShift and bKeep.
 */
#include "library/bits.h"

#include <gtest/gtest.h>

#include "library/function_test_support.h"

namespace kalko {
namespace {

using fixtures::placed;

// 2^64 - 1. Subtracting a small number from it clears exactly that number's bits, so allOnes - 6
// is the complement of 6.
constexpr Extended allOnes = 18446744073709551615.0L;

// In bits, 12 is 1100 and 10 is 1010. bInh leaves the bits set in a but not in b, 0100 = 4, and
// bImp is its complement, allOnes - 4. The last row needs bit 63, which a signed conversion would
// lose.
TEST(Bits, TwoOperandOperations) {
    const struct {
        const char* name;
        Value (*function)(const Value&, const Value&);
        Extended a, b, result;
    } cases[] = {
        {"bAnd", bAnd, 12, 10, 8},
        {"bOr", bOr, 12, 10, 14},
        {"bXor", bXor, 12, 10, 6},
        {"bEq", bEq, 5, 5, allOnes},
        {"bEq", bEq, 12, 10, allOnes - 6},
        {"bImp", bImp, 12, 10, allOnes - 4},
        {"bInh", bInh, 12, 10, 4},
        {"bNand", bNand, 12, 10, allOnes - 8},
        {"bNor", bNor, 12, 10, allOnes - 14},
        {"bAnd", bAnd, allOnes, 9223372036854775808.0L, 9223372036854775808.0L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Value r = c.function(placed(c.a, 0, 0, 2), placed(c.b, 0, 3, 5));
        EXPECT_EQ(r.re, c.result);
        EXPECT_EQ(r.start, 3);
        EXPECT_EQ(r.end, 5);
    }
    EXPECT_EQ(bNot(Value(0, 0)).re, allOnes);
    EXPECT_EQ(bNot(Value(allOnes, 0)).re, 0);
}

// A positive count shifts right (256 by 4 gives 16) and a negative one left. Counts of 64 or more
// must give 0, though a C++ shift by the full width is undefined, and the count -2^63 has no
// positive counterpart in a signed 64-bit integer. bKeep keeps the n lowest bits, so 64 leaves the
// value whole.
TEST(Bits, ShiftAndKeep) {
    const struct {
        const char* name;
        Value (*function)(const Value&, const Value&);
        Extended a, n, result;
    } cases[] = {
        {"bShift", bShift, 256, 4, 16},
        {"bShift", bShift, 1, -4, 16},
        {"bShift", bShift, 1, -63, 9223372036854775808.0L},
        {"bShift", bShift, 1, 64, 0},
        {"bShift", bShift, 1, -64, 0},
        {"bShift", bShift, 5, 0, 5},
        {"bShift", bShift, allOnes, -9223372036854775808.0L, 0},
        {"bKeep", bKeep, 255, 4, 15},
        {"bKeep", bKeep, 255, 0, 0},
        {"bKeep", bKeep, allOnes, 63, 9223372036854775807.0L},
        {"bKeep", bKeep, 255, 64, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(static_cast<double>(c.n));
        const Value r = c.function(placed(c.a, 0, 0, 2), placed(c.n, 0, 3, 5));
        EXPECT_EQ(r.re, c.result);
        EXPECT_EQ(r.start, 0);
        EXPECT_EQ(r.end, 2);
    }
}

TEST(Bits, Errors) {
    EXPECT_EQ(errorOf([] { bAnd(placed(-1, 0, 0, 2), placed(3, 0, 3, 4)); }),
              (RaisedError{NegativeNotAllowed, 2}));
    EXPECT_EQ(errorOf([] { bAnd(placed(1.5L, 0, 0, 3), placed(3, 0, 4, 5)); }),
              (RaisedError{FractionalNotAllowed, 3}));
    EXPECT_EQ(errorOf([] { bOr(placed(1, 0, 0, 1), placed(1e20L, 0, 2, 6)); }),
              (RaisedError{DomainRange, 6}));
    EXPECT_EQ(errorOf([] { bNot(placed(1, 1, 0, 6)); }), (RaisedError{ComplexNotAllowed, 6}));
    // The shift count has the signed range: 1e19 would fit in 64 unsigned bits but exceeds 2^63 -
    // 1.
    EXPECT_EQ(errorOf([] { bShift(placed(1, 0, 0, 1), placed(1e19L, 0, 2, 6)); }),
              (RaisedError{DomainRange, 6}));
    EXPECT_EQ(errorOf([] { bShift(placed(1, 0, 0, 1), placed(-1.5L, 0, 2, 6)); }),
              (RaisedError{FractionalNotAllowed, 6}));
    EXPECT_EQ(errorOf([] { bKeep(placed(1, 0, 0, 1), placed(-1, 0, 2, 4)); }),
              (RaisedError{NegativeNotAllowed, 4}));
}

}  // namespace
}  // namespace kalko
