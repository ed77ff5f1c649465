#include "base/errors.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/value.h"

namespace kalko {
namespace {

// The messages the user meets are checked with the lines that raise them
// (line rules); here the codes that no input raises, and codes outside the
// table.
TEST(ErrorMessages, CodesNoInputRaisesAndCodesOutsideTheTable) {
    EXPECT_STREQ(errorMessage(WrongArgumentCount), "wrong number of arguments");
    EXPECT_STREQ(errorMessage(InternalFault), "internal fault");
    for (const int code : {0, 25, -1, 1000}) {
        SCOPED_TRACE(code);
        EXPECT_STREQ(errorMessage(code), "invalid expression");
    }
}

TEST(RaiseError, StoresThePositionBeforeThrowing) {
    errorPosition = 0;
    try {
        raiseError(DomainRange, 7);
        FAIL();
    } catch (const Except& e) {
        EXPECT_EQ(e.code, DomainRange);
        EXPECT_EQ(errorPosition, 7);
    }
    // An unknown position keeps what an earlier step stored.
    try {
        raiseError(DivisionByZero, unknownPosition);
        FAIL();
    } catch (const Except& e) {
        EXPECT_EQ(e.code, DivisionByZero);
        EXPECT_EQ(errorPosition, 7);
    }
}

TEST(ValueType, ConstructionAndMarks) {
    Value v(1.5L, -2);
    EXPECT_EQ(v.start, -1);
    EXPECT_EQ(v.realEnd, -1);
    EXPECT_EQ(v.imagEnd, -1);
    EXPECT_EQ(v.end, -1);
    Value zero;
    EXPECT_EQ(zero.re, 0);
    EXPECT_EQ(zero.im, 0);

    Value source(9, 9);
    source.start = 1;
    source.realEnd = 2;
    source.imagEnd = 3;
    source.end = 4;
    copyMarks(v, source);
    EXPECT_EQ(v.re, 1.5L);
    EXPECT_EQ(v.im, -2);
    EXPECT_EQ(v.start, 1);
    EXPECT_EQ(v.realEnd, 2);
    EXPECT_EQ(v.imagEnd, 3);
    EXPECT_EQ(v.end, 4);
}

TEST(ValueType, RealMeansImaginaryExactlyZero) {
    EXPECT_TRUE(Value(3, 0).isReal());
    EXPECT_TRUE(Value(3, -0.0L).isReal());
    EXPECT_FALSE(Value(3, std::nanl("")).isReal());
    EXPECT_FALSE(Value(3, 1e-4000L).isReal());
}

}  // namespace
}  // namespace kalko
