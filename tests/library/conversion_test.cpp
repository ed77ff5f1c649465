#include "library/conversion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "library/arithmetic.h"
#include "library/library_test_support.h"

namespace kalko {
namespace {

// Unit values as the unit table holds them: the factor to the base unit in
// re, a temperature scale's offset in im.
const Value kelvin(1, 0);
const Value celsius(1, -273.15L);
const Value fahrenheit(div(Value(5, 0), Value(9, 0)).re, -459.67L);
const Value metre(1, 0);
const Value foot(0.3048L, 0);

TEST(Conversion, AppliesTheTemperatureOffsets) {
    const struct {
        Extended amount;
        Value from, to;
        Extended expected;
    } cases[] = {
        {0, celsius, fahrenheit, 32},
        {100, celsius, fahrenheit, 212},
        {32, fahrenheit, celsius, 0},
        {-40, celsius, fahrenheit, -40},
        {0, kelvin, celsius, -273.15L},
        {1, metre, foot, 3.28083989501312335958L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        const Value r = convert(Value(c.amount, 0), c.from, c.to);
        EXPECT_TRUE(near(r.re, c.expected, 1e-16L));
        EXPECT_EQ(r.im, 0);
        expectMarks(r, -1, -1, -1, -1);
    }
}

TEST(Conversion, AValueInBaseUnitsActsAsAUnitOfItsOwn) {
    // "300 -> C" converts 1 of a unit whose factor is 300.
    EXPECT_TRUE(near(convert(Value(1, 0), Value(300, 0), celsius).re, 26.85L, 1e-16L));
}

TEST(Conversion, ATemperatureWithoutConversionIsAComplexNumber) {
    const Value fiveC = mul(Value(5, 0), celsius);
    EXPECT_EQ(fiveC.re, 5);
    EXPECT_TRUE(near(fiveC.im, -1365.75L, 1e-15L));
}

TEST(Conversion, RefusesAComplexAmountAndAZeroTarget) {
    expectError([] { convert(pairAt(1, 2, 0, 2, 4, 5), metre, foot); }, ComplexNotAllowed, 5);
    errorPosition = 9;
    try {
        convert(Value(1, 0), metre, Value(0, 0));
        ADD_FAILURE() << "no error raised";
    } catch (const Except& e) {
        EXPECT_EQ(e.code, DivisionByZero);
        EXPECT_EQ(errorPosition, 9);  // the position stored before stays
    }
}

}  // namespace
}  // namespace kalko
