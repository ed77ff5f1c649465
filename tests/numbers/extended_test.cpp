/*
 * Checks the arithmetic, transcendental, rounding and checking primitives of the extended type
 * against tables of expected values and expected errors. Most tests build an array of Case rows
 * through value() and error() and pass each to run(), which makes the call under errorOf and then
 * compares either the error and its position or the result. Tests of functions that write through
 * a reference, or that need several answers for one operand, assert directly instead.
 * errorPosition is shared state: a row that expects success also demands that it still holds
 * keptPosition afterwards.
 */
#include "numbers/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "base/errors.h"
#include "numbers/requirement.h"
#include "support/raised_error.h"

namespace kalko {
namespace {

// Stands in Case::code for a row that expects success. run() and the checkReal table branch on it,
// so it must differ from every real error code.
constexpr int noError = -1;
// At namespace scope, so the lambdas in the tables can use it without a capture.
const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
// Must stay constexpr: the static_asserts on extLimits further down compare against it at compile
// time.
constexpr Extended maxFinite = std::numeric_limits<Extended>::max();

// One table row. The call is held in a std::function so that it runs inside errorOf; evaluated
// while the table was being built, an expected error would end the test before any row was
// compared.
struct Case {
    const char* name;
    std::function<Extended()> call;
    // A NaN here accepts any NaN result, since NaN compares unequal even to itself. With tolerance
    // 0, a zero here also fixes the sign of the zero.
    Extended expected;
    Extended tolerance;  // relative; 0 asks for the exact value
    int code;
    std::int32_t position;  // errorPosition after the error
};

// Left at its default, the tolerance makes run() demand equality down to the sign of zero. The
// position is filled only for completeness: on success run() compares errorPosition with
// keptPosition itself.
Case value(const char* name, std::function<Extended()> call, Extended expected, Extended tolerance = 0) {
    return {name, std::move(call), expected, tolerance, noError, keptPosition};
}
// The two zeros for expected and tolerance are placeholders; run() returns before it looks at
// them. A position of keptPosition says that the error leaves errorPosition as it was, while 0
// says that it stores 0.
Case error(const char* name, std::function<Extended()> call, int code, std::int32_t position) {
    return {name, std::move(call), 0, 0, code, position};
}

// Runs one row. Its ASSERT leaves just this function, so the loops in the tests go on to the next
// row after a failure, and the trace names the row that failed.
void run(const Case& c) {
    SCOPED_TRACE(c.name);
    Extended result = 0;
    // The assignment happens inside the lambda, so when the call raises, result keeps its 0 and
    // error holds the code and position.
    const std::optional<RaisedError> error = errorOf([&] { result = c.call(); });
    // A call that returns normally where an error was due yields nullopt, which equals no
    // RaisedError, so the row fails here. The result means nothing after an error, hence the early
    // return.
    if (c.code != noError) {
        EXPECT_EQ(error, (RaisedError{c.code, c.position}));
        return;
    }
    // Fatal, because after an unexpected error result is still 0 and comparing it would only add a
    // misleading second failure.
    ASSERT_EQ(error, std::nullopt);
    EXPECT_EQ(errorPosition, keptPosition);
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(result));
    } else if (c.tolerance == 0) {
        EXPECT_EQ(result, c.expected) << static_cast<double>(result);
        // 0 and -0 compare equal, so the sign is checked apart. Without this line "neg 0" would
        // pass with 0 as well as with -0.
        EXPECT_EQ(std::signbit(result), std::signbit(c.expected));
    } else {
        // The bound scales with the expected value, so it suits finite nonzero expectations.
        // Infinite ones need tolerance 0: infinity minus infinity is NaN, and a NaN fails this
        // comparison.
        EXPECT_LE(std::fabs(result - c.expected), c.tolerance * std::fabs(c.expected))
            << static_cast<double>(result);
    }
}

// The rows fix which errors carry a position. An infinite operand, or a sum or product that
// overflows, reports 0; a zero divisor or an overflowing quotient keeps the old position. NaN
// operands pass through without an error. The smallest subnormal is 2^-16445, so its inverse,
// 2^16445, lies beyond the largest finite value, just under 2^16384, and raises although the
// operand is not zero.
TEST(ExtendedPrimitives, ArithmeticGuards) {
    const Case cases[] = {
        value("1 + 2", [] { return extAdd(1, 2); }, 3),
        error("1e4932 + 1e4932", [] { return extAdd(1e4932L, 1e4932L); }, DomainRange, 0),
        value("max - -0 stays finite", [] { return extSub(maxFinite, -0.0L); }, maxFinite),
        error("-1e4932 - 1e4932", [] { return extSub(-1e4932L, 1e4932L); }, DomainRange, 0),
        value("NaN flows through a sum", [] { return extAdd(nan, 1); }, nan),
        error("1e2466 * 1e2467", [] { return extMul(1e2466L, 1e2467L); }, DomainRange, 0),
        value("1 / 4", [] { return extDiv(1, 4); }, 0.25L),
        error("1 / 0", [] { return extDiv(1, 0); }, DivisionByZero, keptPosition),
        error("1 / -0", [] { return extDiv(1, -0.0L); }, DivisionByZero, keptPosition),
        error("1e4000 / 1e-4000", [] { return extDiv(1e4000L, 1e-4000L); }, DomainRange, keptPosition),
        value("a NaN divisor passes", [] { return extDiv(1, nan); }, nan),
        value("inv 8", [] { return extInv(8); }, 0.125L),
        error("inv 0", [] { return extInv(0); }, DivisionByZero, keptPosition),
        error("inv of an infinity", [] { return extInv(-HUGE_VALL); }, DomainRange, 0),
        error("inv of the smallest subnormal", [] { return extInv(std::numeric_limits<Extended>::denorm_min()); },
              DomainRange, keptPosition),
        value("neg 0", [] { return extNeg(0.0L); }, -0.0L),
        value("neg -0", [] { return extNeg(-0.0L); }, 0.0L),
        error("neg of an infinity", [] { return extNeg(HUGE_VALL); }, DomainRange, 0),
        value("abs -3", [] { return extAbs(-3); }, 3),
        error("abs of an infinity", [] { return extAbs(-HUGE_VALL); }, DomainRange, 0),
        value("square -3", [] { return extSquare(-3); }, 9),
        error("square 1e2467", [] { return extSquare(1e2467L); }, DomainRange, 0),
        value("sqrt 2", [] { return extSqrt(2); }, 1.41421356237309504880168872420969808L, 1e-19L),
        value("sqrt -4", [] { return extSqrt(-4); }, nan),
        error("sqrt of an infinity", [] { return extSqrt(HUGE_VALL); }, DomainRange, 0),
        value("sign -0", [] { return extSign(-0.0L); }, 0),
        value("sign NaN", [] { return extSign(nan); }, 0),
        value("sign -7", [] { return extSign(-7); }, -1),
        value("sign 1e-4940", [] { return extSign(1e-4940L); }, 1),
        error("sign of an infinity", [] { return extSign(HUGE_VALL); }, DomainRange, 0),
    };
    for (const Case& c : cases) run(c);
}

// The tolerances follow the conditioning. Rounding the literal 11356.5234 to 64 bits can shift it
// by 2^-64 of itself, which moves e^x by up to 11356 * 2^-64, about 6e-16 of its value, so 1e-15
// is asked there and not 1e-19. Powers refuse a base of 0 or below with the same codes as the
// logarithm, even for 0^2, while a NaN base flows through. A logarithm to base 1 divides by ln 1 =
// 0 and so raises DivisionByZero.
TEST(ExtendedPrimitives, ExponentialLogarithmAndPower) {
    const Case cases[] = {
        value("exp 0", [] { return extExp(0); }, 1),
        value("exp 1", [] { return extExp(1); }, 2.71828182845904523536028747135266250L, 1e-19L),
        value("exp 11356.5234", [] { return extExp(11356.5234L); }, 1.18972400703950504e4932L, 1e-15L),
        error("exp 11356.6", [] { return extExp(11356.6L); }, LimitExceeded, keptPosition),
        error("exp -11359", [] { return extExp(-11359); }, LimitExceeded, keptPosition),
        value("exp -11358 is subnormal", [] { return extExp(-11358); }, 1.9198e-4933L, 1e-4L),
        value("exp NaN", [] { return extExp(nan); }, nan),
        value("ln 1", [] { return extLn(1); }, 0),
        // The two-word logarithm rounds once: correctly rounded, as is the
        // quotient of two of them.
        value("ln 10", [] { return extLn(10); }, 0x9.35d8dddaaa8ac17p-2L),
        error("ln 0", [] { return extLn(0); }, CannotBeZero, 0),
        error("ln -1", [] { return extLn(-1); }, NegativeNotAllowed, 0),
        error("ln of an infinity", [] { return extLn(HUGE_VALL); }, DomainRange, 0),
        value("log 2 of 1024", [] { return extLog(2, 1024); }, 10),
        value("log 10 of 1000", [] { return extLog(10, 1000); }, 3),
        error("log 1 of 5", [] { return extLog(1, 5); }, DivisionByZero, keptPosition),
        error("log -2 of 5", [] { return extLog(-2, 5); }, NegativeNotAllowed, 0),
        value("10^1 is exact", [] { return extPow(10, 1); }, 10),
        value("2^0.5", [] { return extPow(2, 0.5L); }, 1.41421356237309504880168872420969808L, 1e-18L),
        value("10^-4932", [] { return extPow(10, -4932); }, 1e-4932L, 1e-15L),
        error("10^4933", [] { return extPow(10, 4933); }, LimitExceeded, keptPosition),
        error("0^2", [] { return extPow(0, 2); }, CannotBeZero, 0),
        value("NaN^2", [] { return extPow(nan, 2); }, nan),
        error("(-8)^(1/3)", [] { return extPow(-8, 1 / 3.0L); }, NegativeNotAllowed, 0),
    };
    for (const Case& c : cases) run(c);
}

// Reduction uses the extended pi, which exceeds the true one by about 5.0e-20, so its sine is that
// small negative number and not 0. An infinite argument raises, yet a finite one whose hyperbolic
// result overflows returns an infinity without an error. cosh 11357 must stay finite although
// e^11357 overflows: halving takes ln 2 off the exponent, and 11356.31 is below the limit near
// 11356.52.
TEST(ExtendedPrimitives, TrigonometricAndHyperbolic) {
    // A local, so the lambdas that use it need the [=] capture.
    const Extended pi = 3.14159265358979323846264338327950288L;
    const Case cases[] = {
        value("sin 0", [] { return extSin(0); }, 0),
        value("sin -0", [] { return extSin(-0.0L); }, -0.0L),
        value("sin 1", [] { return extSin(1); }, 0.841470984807896506652502321630298999L, 1e-19L),
        value("sin pi/6", [=] { return extSin(pi / 6); }, 0.5L, 1e-19L),
        value("sin of the extended pi", [=] { return extSin(pi); }, -5.01655761266833202355732708e-20L, 1e-17L),
        value("cos pi", [=] { return extCos(pi); }, -1),
        // Any size is first reduced by the extended 2 pi, exactly.
        value("cos 1e4000", [] { return extCos(1e4000L); }, 0xd.31143593ff9dec5p-4L, 1e-19L),
        value("sin 100", [] { return extSin(100); }, -0.506365641109758793656557610459785432L, 1e-17L),
        error("sin of an infinity", [] { return extSin(HUGE_VALL); }, DomainRange, 0),
        error("cos of an infinity", [] { return extCos(-HUGE_VALL); }, DomainRange, 0),
        value("sin NaN", [] { return extSin(nan); }, nan),
        value("cos NaN", [] { return extCos(nan); }, nan),
        value("sinh 1e-10", [] { return extSinh(1e-10L); }, 1e-10L, 1e-19L),
        value("sinh -1", [] { return extSinh(-1); }, -1.17520119364380145688238185059560082L, 1e-18L),
        value("cosh 2", [] { return extCosh(2); }, 3.76219569108363145956221347777499025L, 1e-18L),
        // e^x / 2 rounded once, within an ulp (2^-63 relative).
        value("cosh 11357 is finite", [] { return extCosh(11357); }, 0xc.e2773666cc8cc68p+16380L, 0x1p-63L),
        value("cosh 11400 is infinite", [] { return extCosh(11400); }, HUGE_VALL),
        value("sinh -11400 is infinite", [] { return extSinh(-11400); }, -HUGE_VALL),
        error("cosh of an infinity", [] { return extCosh(HUGE_VALL); }, DomainRange, 0),
    };
    for (const Case& c : cases) run(c);
}

// The split truncates toward zero and gives both parts the operand's sign: -2.75 becomes -2 and
// -0.75, where a floor would give -3 and 0.25.
TEST(ExtendedPrimitives, SplitAndRounding) {
    Extended whole = 5;
    EXPECT_EQ(extSplit(-2.75L, whole), -0.75L);
    EXPECT_EQ(whole, -2);
    EXPECT_EQ(extSplit(7.5L, whole), 0.5L);
    EXPECT_EQ(whole, 7);
    // Planted afresh, since the previous call left 7 here; the check after the error then shows
    // that a refused split does not write its reference argument.
    whole = 5;
    EXPECT_EQ(errorOf([&] { extSplit(HUGE_VALL, whole); }), (RaisedError{DomainRange, 0}));
    EXPECT_EQ(whole, 5);

    const struct {
        // round takes halves away from zero and statRound takes them to the even neighbour: 2.5
        // gives 3 and 2, 3.5 gives 4 and 4, -2.5 gives -3 and -2. The nextafter row sits one step
        // above the tie, so there statRound must give 3. 1e30 is above 2^64, where the format has
        // no fraction bits left, so each rounding returns it unchanged.
        Extended x, frac, wholePart, floor, ceil, round, statRound;
    } cases[] = {
        {2.5L, 0.5L, 2, 2, 3, 3, 2},
        {3.5L, 0.5L, 3, 3, 4, 4, 4},
        {-2.5L, -0.5L, -2, -3, -2, -3, -2},
        {-3.5L, -0.5L, -3, -4, -3, -4, -4},
        {0.5L, 0.5L, 0, 0, 1, 1, 0},
        {-0.5L, -0.5L, -0.0L, -1, -0.0L, -1, -0.0L},
        {2.75L, 0.75L, 2, 2, 3, 3, 3},
        {-2.25L, -0.25L, -2, -3, -2, -2, -2},
        {std::nextafter(2.5L, 3.0L), std::nextafter(2.5L, 3.0L) - 2, 2, 2, 3, 3, 3},
        {1e30L, 0, 1e30L, 1e30L, 1e30L, 1e30L, 1e30L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.x));
        EXPECT_EQ(extFrac(c.x), c.frac);
        EXPECT_EQ(extWhole(c.x), c.wholePart);
        EXPECT_EQ(extFloor(c.x), c.floor);
        EXPECT_EQ(extCeil(c.x), c.ceil);
        EXPECT_EQ(extRound(c.x), c.round);
        EXPECT_EQ(extStatRound(c.x), c.statRound);
    }
}

// The operand is changed in place, so both failing calls are followed by a check that it still
// holds its old value.
TEST(ExtendedPrimitives, IncrementChangesItsOperandOnlyOnSuccess) {
    Extended x = 41;
    extIncrement(x);
    EXPECT_EQ(x, 42);
    // maxFinite + 1 rounds back to maxFinite in 64 bits, so the sum itself shows no overflow. The
    // increment must refuse it all the same, leaving the position alone, whereas the infinity
    // below reports 0.
    x = maxFinite;
    EXPECT_EQ(errorOf([&] { extIncrement(x); }), (RaisedError{DomainRange, keptPosition}));
    EXPECT_EQ(x, maxFinite);
    x = -HUGE_VALL;
    EXPECT_EQ(errorOf([&] { extIncrement(x); }), (RaisedError{DomainRange, 0}));
    EXPECT_EQ(x, -HUGE_VALL);
}

TEST(ExtendedPrimitives, QuotientAndRemainder) {
    const Case cases[] = {
        value("7 rem -3", [] { return extRemainder(7, -3); }, 1),
        value("-7 rem 3", [] { return extRemainder(-7, 3); }, -1),
        value("7.9 rem 3.2", [] { return extRemainder(7.9L, 3.2L); }, 1),
        value("123456789012345 rem 1000", [] { return extRemainder(123456789012345.0L, 1000); }, 345),
        value("6 rem 3", [] { return extRemainder(6, 3); }, 0),
        error("7 rem 0.5", [] { return extRemainder(7, 0.5L); }, DivisionByZero, keptPosition),
        value("quotient -7, 2", [] { return extQuotient(-7, 2); }, -3),
        value("quotient 7.9, 3.2", [] { return extQuotient(7.9L, 3.2L); }, 2),
        error("quotient 1, 0", [] { return extQuotient(1, 0); }, DivisionByZero, keptPosition),
    };
    for (const Case& c : cases) run(c);
}

// The operand's checks have an order: a fraction is reported before a negative sign, so -1.5 is
// fractional, and NaN counts as fractional too. 2^64 is out of range, while 2^64 - 1 passes that
// test and meets the limit on the operand. That limit lies between 1544 and 1545, well short of
// the format's own: 1545! is about 8e4257 and would still fit.
TEST(ExtendedPrimitives, GammaAndFactorial) {
    const Case cases[] = {
        value("gamma 0.5", [] { return extGamma(0.5L); }, 1.77245385090551602729816748334114518L, 2e-10L),
        value("gamma 5", [] { return extGamma(5); }, 24, 2e-10L),
        value("0!", [] { return extFactorial(0); }, 1),
        value("1!", [] { return extFactorial(1); }, 1),
        value("10!", [] { return extFactorial(10); }, 3628800),
        value("20!", [] { return extFactorial(20); }, 2432902008176640000.0L, 2e-10L),
        value("1544!", [] { return extFactorial(1544); }, 5.17823775681161665e4254L, 1e-9L),
        error("1545!", [] { return extFactorial(1545); }, LimitExceeded, keptPosition),
        error("2.5!", [] { return extFactorial(2.5L); }, FractionalNotAllowed, 0),
        error("-1!", [] { return extFactorial(-1); }, NegativeNotAllowed, 0),
        error("-1.5! is fractional first", [] { return extFactorial(-1.5L); }, FractionalNotAllowed, 0),
        error("2^64!", [] { return extFactorial(18446744073709551616.0L); }, DomainRange, 0),
        error("(2^64 - 1)!", [] { return extFactorial(18446744073709551615.0L); }, LimitExceeded, keptPosition),
        error("NaN!", [] { return extFactorial(nan); }, FractionalNotAllowed, 0),
    };
    for (const Case& c : cases) run(c);
}

TEST(ExtendedPrimitives, FromIntegers) {
    // 2^64 - 1 fills all 64 bits of the significand. A detour through double would round it up to
    // 2^64 and fail here.
    EXPECT_EQ(fromUnsigned64(18446744073709551615u, NoRequirement, -1), 18446744073709551615.0L);
    EXPECT_EQ(fromUnsigned64(9223372036854775808u, NoRequirement, -1), 9223372036854775808.0L);
    // Written as a subtraction because 9223372036854775808 does not fit the signed 64-bit type, so
    // the smallest value cannot be written as a negated literal.
    EXPECT_EQ(fromSigned64(-9223372036854775807 - 1, NoRequirement, -1), -9223372036854775808.0L);
    EXPECT_EQ(fromSigned64(-5, Whole, 3), -5);  // without Throw a refusal only answers
    // A refusal reports the position it was given, 4 or 9 here, but a position of -1 comes out as
    // 0.
    const Case cases[] = {
        error("unsigned 0, cannot be 0", [] { return fromUnsigned64(0, Throw | NotZero, 4); }, CannotBeZero, 4),
        error("signed -2, not negative", [] { return fromSigned64(-2, Throw | NotNegative, -1); }, NegativeNotAllowed,
              0),
        error("signed 1, not one", [] { return fromSigned64(1, Throw | NotOne, 9); }, CannotBeOne, 9),
    };
    for (const Case& c : cases) run(c);
}

// A value that breaks several requirements reports the first in a fixed order: infinite,
// fractional, negative, zero, one. So -2.5 with Whole and NotNegative is fractional. NaN passes
// the sign, zero and one tests, and -0 counts as zero and not as negative. unknownPosition is
// reported as 0.
TEST(ExtendedPrimitives, CheckRealTestsInOrder) {
    const struct {
        Extended x;
        Requirement requirements;
        std::int32_t position;
        int code;
        std::int32_t reported;
    } cases[] = {
        {HUGE_VALL, Throw | Whole | NotNegative, 5, DomainRange, 5},
        {-maxFinite, Throw, unknownPosition, noError, 0},
        {-HUGE_VALL, Throw, unknownPosition, DomainRange, 0},
        {nan, Throw | NotNegative | NotZero | NotOne, 5, noError, 0},
        {-2.5L, Throw | Whole | NotNegative, 5, FractionalNotAllowed, 5},
        {-2, Throw | Whole | NotNegative | NotZero, 5, NegativeNotAllowed, 5},
        {-0.0L, Throw | NotNegative | NotZero, 6, CannotBeZero, 6},
        {1, Throw | Whole | NotNegative | NotZero | NotOne, 7, CannotBeOne, 7},
        {1, Throw | RealOnly, 7, noError, 0},
        {2, Throw | Whole | NotNegative | NotZero | NotOne, 7, noError, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.x));
        // Starts false so that the success branch proves checkReal really answered true.
        bool passed = false;
        const std::optional<RaisedError> error =
            errorOf([&] { passed = checkReal(c.x, c.requirements, c.position); });
        if (c.code == noError) {
            EXPECT_EQ(error, std::nullopt);
            EXPECT_TRUE(passed);
            continue;
        }
        EXPECT_EQ(error, (RaisedError{c.code, c.reported}));
        // Without Throw the same refusal answers false and stores nothing.
        EXPECT_EQ(errorOf([&] {
                      // Clears Throw alone and keeps the other requirements, so this second call
                      // meets the same refusal as the first and answers through its result.
                      passed = checkReal(c.x, static_cast<Requirement>(c.requirements & ~Throw), c.position);
                  }),
                  std::nullopt);
        EXPECT_FALSE(passed);
        EXPECT_EQ(errorPosition, keptPosition);
    }
}

// The limits are constant data, fixed before anything runs.
static_assert(extLimits.maxFinite == maxFinite && extLimits.minFinite == -maxFinite);
static_assert(extLimits.infinity > extLimits.maxFinite);
// NaN is the one value unequal to itself, so these comparisons hold exactly when both constants
// are NaNs, and they can be evaluated at compile time.
static_assert(extLimits.quietNaN != extLimits.quietNaN && extLimits.signallingNaN != extLimits.signallingNaN);

// The bits come from our own routines, not the C library, so both builds
// (and every x87) must give exactly these.
TEST(ExtendedPrimitives, GiveTheSameBitsInBothBuilds) {
    // The calls run while the table is built, since none of them should raise. The hexadecimal
    // literals spell out the 64-bit significand, so no decimal conversion blurs the comparison,
    // and it allows no tolerance.
    const struct {
        const char* name;
        Extended result, bits;
    } cases[] = {
        {"extExp(1)", extExp(1), 0xa.df85458a2bb4a9bp-2L},
        {"extLn(10)", extLn(10), 0x9.35d8dddaaa8ac17p-2L},
        {"extPow(10, 1)", extPow(10, 1), 10},
        {"extPow(10, 2)", extPow(10, 2), 100},
        {"extPow(10, 20)", extPow(10, 20), 1e20L},
        {"extPow(10, -3)", extPow(10, -3), 0.001L},
        {"extPow(2, -16000)", extPow(2, -16000), 0x1p-16000L},
        {"extPow(10, 30)", extPow(10, 30), 0xc.9f2c9cd04674edfp+96L},
        {"extSin(1)", extSin(1), 0xd.76aa47848677021p-4L},
        {"extCos(1)", extCos(1), 0x8.a51407da8345c92p-4L},
        {"extSin(100)", extSin(100), -0x8.1a12dbc626dc038p-4L},
        {"extSinh(0.75L)", extSinh(0.75L), 0xd.283596e9e347f2ep-4L},
        {"extCosh(30)", extCosh(30), 0x9.b823857614764f4p+39L},
        {"extGamma(0.5L)", extGamma(0.5L), 0xe.2dfc48da7864011p-3L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, c.bits);
    }
}

TEST(ExtendedPrimitives, DivisionRoundsToTheExtendedFormat) {
    // A third rounded to 64 bits differs from its rounding to 53 bits.
    const Extended third = extDiv(1, 3);
    // The round trip through double drops the low 11 of the 64 significand bits. If the quotient
    // had been rounded to 53 bits, the round trip would change nothing and the two would be equal.
    EXPECT_NE(third, static_cast<Extended>(static_cast<double>(third)));
    EXPECT_EQ(extDiv(1, 10), 0.1L);
}

}  // namespace
}  // namespace kalko
