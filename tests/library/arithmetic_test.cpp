#include "library/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "library/complex.h"
#include "library/exponential.h"
#include "library/library_test_support.h"
#include "numbers/extended.h"

namespace kalko {
namespace {

// Positions below are those of the text "12+34": a at [0, 2), b at [3, 5).
const Value a = literal(12, 0, 2);
const Value b = literal(34, 3, 5);

TEST(ValueOperations, ResultsCarryTheRightOperandsPositions) {
    for (const Value& r : {add(a, b), sub(a, b), mul(a, b), div(a, b)}) expectMarks(r, 3, 5, -1, 5);
    const Value z = pairAt(1, 2, 0, 2, 4, 5);
    expectMarks(neg(z), 0, 2, 4, 5);
    expectMarks(inv(z), 0, 2, 4, 5);
    // Built from constants: the real reciprocal, the zero base, percent.
    expectMarks(inv(a), -1, -1, -1, -1);
    expectMarks(pow(literal(0, 0, 1), b), -1, -1, -1, -1);
    expectMarks(pct(a), -1, -1, -1, -1);
}

TEST(ValueOperations, ComputeOnBothParts) {
    const Value z(1, 2), w(3, -4);
    const struct {
        Value r;
        Extended re, im;
    } cases[] = {
        {add(z, w), 4, -2},
        {sub(z, w), -2, 6},
        {mul(z, w), 11, 2},
        {div(Value(11, 2), w), 1, 2},
        {inv(Value(0, 2)), 0, -0.5L},
        {inv(Value(4, 0)), 0.25L, 0},
        {mul(Value(0, 1), Value(0, 1)), -1, 0},  // exactly
        {pct(Value(50, 0)), 0.5L, 0},
        {add(Value(200, 0), pct(Value(10, 0))), 200.1L, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.re << " " << c.im);
        EXPECT_TRUE(near(c.r.re, c.re, 1e-18L * (1 + std::fabs(c.re))));
        EXPECT_EQ(c.r.im, c.im);
    }
}

TEST(ValueOperations, NegationFlipsTheSignOfAZero) {
    const Value minusOne = neg(Value(1, 0));
    EXPECT_EQ(minusOne.re, -1);
    EXPECT_TRUE(std::signbit(minusOne.im));
    EXPECT_TRUE(minusOne.isReal());
}

TEST(ValueOperations, ErrorsLandWhereTheRuleSays) {
    const Value zero = literal(0, 3, 4);
    const Value huge = literal(1e4000L, 3, 9);
    const Value veryLarge = literal(1e3000L, 3, 9);
    const Value largest = literal(1e4932L, 3, 9);
    expectError([&] { div(a, zero); }, DivisionByZero, 3);
    expectError([&] { div(pairAt(1, 1, 0, 2, 4, 5), zero); }, DivisionByZero, 3);
    // The divisor's square overflows; range failures report the line's start.
    expectError([&] { div(veryLarge, veryLarge); }, DomainRange, 0);
    expectError([&] { mul(huge, huge); }, DomainRange, 0);
    expectError([&] { add(largest, largest); }, DomainRange, 0);
    // The real reciprocal stores the real part's end.
    expectError([&] { inv(literal(0, 6, 8)); }, DivisionByZero, 8);
    // A complex reciprocal whose squared magnitude underflows to 0 stores its end.
    expectError([&] { inv(pairAt(1e-3000L, 1e-3000L, 0, 6, 12, 13)); }, DivisionByZero, 13);
}

// The complex formulas of the product and the quotient with every step
// checked, which the operations shorten for two reals.
Value productByTheFormula(const Value& x, const Value& y) {
    Value r;
    copyMarks(r, y);
    errorPosition = y.start;
    r.im = extAdd(extMul(x.re, y.im), extMul(x.im, y.re));
    r.re = extSub(extMul(x.re, y.re), extMul(x.im, y.im));
    return r;
}

Value quotientByTheFormula(const Value& x, const Value& y) {
    const Extended n = squaredMagnitude(y);
    Value r;
    copyMarks(r, y);
    errorPosition = y.start;
    r.re = extDiv(extAdd(extMul(x.re, y.re), extMul(x.im, y.im)), n);
    r.im = extDiv(extSub(extMul(x.im, y.re), extMul(x.re, y.im)), n);
    return r;
}

// Two reals, each imaginary part +0 or -0, over zeros, NaNs, infinities,
// subnormals and the magnitudes where a product or a divisor's square
// overflows: the value to the bit, the marks, the error and its position.
TEST(ValueOperations, TwoRealsMultiplyAndDivideAsTheComplexFormulaDoes) {
    const Extended parts[] = {0, 1, 3, 0.1L, 1e-4000L, 0x1p-16400L, 1e2466L, 1.1e2466L, 1e4000L,
                              std::numeric_limits<Extended>::max(), std::numeric_limits<Extended>::infinity(),
                              std::numeric_limits<Extended>::quiet_NaN()};
    std::vector<Value> reals;
    for (const Extended re : parts) {
        for (const Extended im : {0.0L, -0.0L}) {
            reals.push_back(pairAt(re, im, 0, 2, 4, 5));
            reals.push_back(pairAt(-re, im, 0, 2, 4, 5));
        }
    }
    const auto sameBits = [](Extended u, Extended v) { return std::memcmp(&u, &v, 10) == 0; };
    for (const Value& x : reals) {
        for (Value y : reals) {
            y.start = 7;
            y.realEnd = 9;
            y.imagEnd = 11;
            y.end = 12;
            SCOPED_TRACE(testing::Message() << std::setprecision(21) << "(" << x.re << "; " << x.im << ") and ("
                                            << y.re << "; " << y.im << ")");
            using Operation = Value (*)(const Value&, const Value&);
            const std::pair<Operation, Operation> operations[] = {{mul, productByTheFormula},
                                                                  {div, quotientByTheFormula}};
            for (const auto& [operation, formula] : operations) {
                Value shortcut, full;
                const auto shortcutError = errorOf([&] { shortcut = operation(x, y); });
                const std::int32_t shortcutPosition = errorPosition;
                const auto fullError = errorOf([&] { full = formula(x, y); });
                ASSERT_EQ(shortcutError, fullError);
                ASSERT_EQ(shortcutPosition, errorPosition);
                if (fullError) continue;
                ASSERT_TRUE(sameBits(shortcut.re, full.re));
                ASSERT_TRUE(sameBits(shortcut.im, full.im));
                expectMarks(shortcut, full.start, full.realEnd, full.imagEnd, full.end);
            }
        }
    }
}

TEST(Power, ARealExponentOfAZeroBaseGivesZero) {
    for (const Extended e : {0.0L, 3.0L, -1.0L}) {
        SCOPED_TRACE(e);
        const Value r = pow(Value(0, 0), Value(e, 0));
        EXPECT_EQ(r.re, 0);
        EXPECT_EQ(r.im, 0);
    }
    // A zero written with a negative sign is a zero base all the same.
    EXPECT_EQ(pow(neg(Value(0, 0)), Value(2, 0)).re, 0);
}

TEST(Power, ANonRealExponentOfAZeroBaseGivesZeroOnlyWhereTheLimitExists) {
    const Value zero = literal(0, 0, 1);
    const Value r = pow(zero, pairAt(2, 1, 2, 4, 6, 7));
    EXPECT_EQ(r.re, 0);
    EXPECT_EQ(r.im, 0);
    expectMarks(r, -1, -1, -1, -1);
    expectError([&] { pow(zero, pairAt(-1, 1, 2, 4, 6, 7)); }, CannotBeZero, 1);
    expectError([&] { pow(zero, pairAt(0, 1, 2, 4, 6, 7)); }, CannotBeZero, 1);
}

TEST(Power, GivesThePrincipalValue) {
    // The imaginary unit squared through the exponential: -1 and a residue.
    const Value square = pow(Value(0, 1), Value(2, 0));
    EXPECT_TRUE(near(square.re, -1, 1e-18L));
    EXPECT_TRUE(near(square.im, 0, 1e-18L));
    // (-8)^(1/3), with -8 made as the parser makes it.
    const Value cubeRoot = pow(neg(Value(8, 0)), div(Value(1, 0), Value(3, 0)));
    EXPECT_TRUE(near(cubeRoot.re, 1, 1e-18L));
    EXPECT_TRUE(near(cubeRoot.im, 1.73205080756887729353L, 1e-18L));
    expectMarks(pow(literal(2, 0, 1), literal(10, 2, 4)), 2, 4, -1, 4);
    EXPECT_TRUE(near(pow(Value(2, 0), Value(10, 0)).re, 1024, 1e-15L));
}

// A real base to a whole power: real, exact wherever the format holds the
// power, with the sign of an odd power; e^(b ln a) was off in the last bits
// (2^64 by 14) and left a residue in the imaginary part of a negative base.
TEST(Power, ARealBaseToAWholePowerIsRealAndExact) {
    const struct {
        Extended base, exponent, power;
    } cases[] = {
        {2, 64, 18446744073709551616.0L},
        {10, 18, 1e18L},
        {10, 27, 1e27L},
        {3, 40, 12157665459056928801.0L},
        {12, 10, 61917364224.0L},
        {-2, 3, -8},
        {-2, 65, -36893488147419103232.0L},
        {-10, 18, 1e18L},
        {-0.5L, -3, -8},
        {2, -3, 0.125L},
        {-1, 1e19L, 1},
        {-1, 65537, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<double>(c.base)) + "^" + std::to_string(static_cast<double>(c.exponent)));
        const Value r = pow(Value(c.base, 0), Value(c.exponent, 0));
        EXPECT_EQ(r.re, c.power);
        EXPECT_EQ(r.im, 0);
    }
    // Beyond the format's exact integers the power is real and rounded once:
    // 3^41 = 36472996377170786403 needs 65 bits and lies midway between
    // its neighbours, which the two-word power (2^-75 off) may give either.
    const Value big = pow(Value(-3, 0), Value(41, 0));
    EXPECT_TRUE(big.re == -36472996377170786402.0L || big.re == -36472996377170786404.0L)
        << static_cast<double>(big.re);
    EXPECT_EQ(big.im, 0);
    expectMarks(pow(literal(-2, 0, 2), literal(3, 3, 4)), 3, 4, -1, 4);
    // Non-whole exponents and complex bases keep the principal value.
    EXPECT_NE(pow(Value(-4, 0), Value(0.5L, 0)).im, 0);
    EXPECT_NE(pow(Value(-2, 1e-30L), Value(3, 0)).im, 0);
}

// The code of the error that f raises, or 0.
template <typename F>
std::int32_t raisedCode(F f) {
    try {
        f();
    } catch (const Except& e) {
        return e.code;
    }
    return 0;
}

// Small whole powers of moderate reals, and powers of positive reals, skip
// the complex formula; they must leave what it leaves: the value, the
// exponent's marks, the error and the position it is reported at. The bases
// near the format's ends lie on both sides of the shortcut's bound; whole
// bases around 2^32 and 2^63 and exponents around 64 on both sides of the
// integer power's.
TEST(Power, AWholePowerTakenDirectlyLeavesWhatTheFormulaLeaves) {
    const Extended bases[] = {2, -2, 464, -464, 0.1L, -0.1L, 3.5L, 1, -1, 1e300L, -1e-300L, 1e4000L, -1e-4000L,
                              4294967295.0L, -4294967296.0L, 9223372036854775807.0L, -9223372036854775808.0L};
    const Extended exponents[] = {0, -0.0L, 1, 2, 3, -1, -2, 7, 16, 30, -30, 63, 64, 65, 100, 1000, 0.5L, -2.5L, 1000.25L};
    for (const Extended base : bases) {
        for (const Extended exponent : exponents) {
            if (base < 0 && exponent != std::trunc(exponent)) continue;  // a complex power
            SCOPED_TRACE(std::to_string(static_cast<double>(base)) + "^" +
                         std::to_string(static_cast<double>(exponent)));
            const Value a = literal(base, 0, 2);
            const Value b = pairAt(exponent, 0, 3, 5, 7, 8);
            Value r;
            errorPosition = -7;
            const std::int32_t code = raisedCode([&] { r = pow(a, b); });
            const std::int32_t position = errorPosition;

            Value formula;
            Extended magnitude = 0;
            errorPosition = -7;
            EXPECT_EQ(code, raisedCode([&] {
                          formula = exp(mul(ln(a), b));
                          magnitude = extPow(std::fabs(base), exponent);
                      }));
            EXPECT_EQ(position, errorPosition);
            if (code != 0) continue;
            EXPECT_EQ(r.re, base < 0 && std::fmod(exponent, 2) != 0 ? -magnitude : magnitude);
            EXPECT_EQ(r.im, 0);
            expectMarks(r, formula.start, formula.realEnd, formula.imagEnd, formula.end);
        }
    }
}

TEST(Power, AnOverflowingPowerExceedsTheLimitAtTheExponent) {
    expectError([] { pow(literal(10, 0, 2), literal(5000, 3, 7)); }, LimitExceeded, 7);
    expectError([] { pow(literal(-2, 0, 2), literal(16384, 3, 8)); }, LimitExceeded, 8);
    expectError([] { pow(literal(2, 0, 1), literal(-16445, 2, 8)); }, LimitExceeded, 8);
}

}  // namespace
}  // namespace kalko
