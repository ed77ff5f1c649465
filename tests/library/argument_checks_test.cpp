#include "library/argument_checks.h"

#include <gtest/gtest.h>

#include <limits>

#include "library/library_test_support.h"

namespace kalko {
namespace {

TEST(ArgumentChecks, TheFirstFailingRequirementDecidesInBitOrder) {
    const Requirement all = Throw | Whole | NotNegative | RealOnly | NotZero | NotOne;
    const struct {
        Extended re, im;
        Requirement requirements;
        ErrorCode code;
    } cases[] = {
        {std::numeric_limits<Extended>::infinity(), 0, Throw, DomainRange},  // the range whatever the bits
        {-2.5L, 0, all, FractionalNotAllowed},
        {-2, 0, all, NegativeNotAllowed},
        {0, 0, all, CannotBeZero},
        {1, 0, all, CannotBeOne},
        {1, 1, all, ComplexNotAllowed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.re);
        expectError([&] { checkValue(pairAt(c.re, c.im, 0, 3, 5, 7), c.requirements, -1); },
                    c.code, 7);
    }
}

TEST(ArgumentChecks, WithoutThrowAnswerFalseAndStoreNothing) {
    errorPosition = 5;
    EXPECT_FALSE(checkValue(literal(0, 0, 1), NotZero, -1));
    EXPECT_FALSE(checkRealValue(Value(1, 1), NoRequirement, -1));
    EXPECT_TRUE(checkValue(literal(2, 0, 1), NotZero | NotOne, -1));
    EXPECT_EQ(errorPosition, 5);
}

TEST(ArgumentChecks, AComplexValueIsNeverZeroAndHasEachPartChecked) {
    // Only the real part is 0: a value with an imaginary part is not 0.
    EXPECT_TRUE(checkValue(Value(0, 2), Throw | NotZero, -1));
    // No bits left once NotZero is gone: nothing to check.
    EXPECT_TRUE(checkValue(Value(0, 2), NotZero, -1));
    // The remaining bits apply to each part, reported at that part's end.
    expectError([] { checkValue(pairAt(2, 1, 0, 2, 4, 5), Throw | NotOne, -1); }, CannotBeOne, 4);
    expectError([] { checkValue(pairAt(1, 2, 0, 2, 4, 5), Throw | NotOne, -1); }, CannotBeOne, 2);
    expectError([] { checkValue(pairAt(-1, 2, 0, 2, 4, 5), Throw | NotNegative, 9); },
                NegativeNotAllowed, 2);
}

TEST(ArgumentChecks, CheckRealValueRefusesComplexWhateverTheBits) {
    expectError([] { checkRealValue(pairAt(1, 1, 0, 2, 4, 5), Throw, -1); }, ComplexNotAllowed, 5);
    expectError([] { checkRealValue(pairAt(1, 1, 0, 2, 4, 5), Throw, 3); }, ComplexNotAllowed, 3);
    expectError([] { realOf(literal(-1, 2, 4), NotNegative, -1); }, NegativeNotAllowed, 4);
    EXPECT_EQ(realOf(literal(7, 0, 1), Whole, -1), 7);
    // A real value whose imaginary part is -0 is real.
    EXPECT_TRUE(checkRealValue(Value(3, -0.0L), NoRequirement, -1));
}

}  // namespace
}  // namespace kalko
