/*
 * Pins down the exact text that the writer gives for numbers, and checks its shortcuts against
 * slower calculations of the same result. The table tests pass rows of value, format and base
 * through one helper that calls writeReal; their formats are copies of the presets with some
 * fields changed. The later tests generate values at powers, halves and neighbouring numbers as
 * well as at random. Where a shortcut may decline a value, they skip it and count the answers, so
 * that a shortcut that declines too often fails as well. The marks are state shared between tests,
 * so a test that changes them has to put them back before the next one runs.
 */
#include "numbers/number_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/scanner.h"
#include "numbers/extended.h"
#include "numbers/output_formats.h"

namespace kalko {
namespace {

constexpr Extended inf = std::numeric_limits<Extended>::infinity();
constexpr Extended nan = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended pi = std::numbers::pi_v<Extended>;

// The enumerator's value is the index into the table, so the presets have to stand in the order of
// FormatType. The result is a copy, which a test may change without touching the table.
NumberFormat preset(FormatType type) { return formatPresets[static_cast<std::uint32_t>(type)]; }

using FieldChanges = std::initializer_list<std::pair<FormatField, std::uint32_t>>;

// A format with fields changed, as {field, value} pairs.
NumberFormat changed(NumberFormat format, FieldChanges changes) {
    // The changes are applied in order, so the last one wins if a field is named twice. The format
    // came in by value, so the caller's own stays as it was.
    for (auto [field, value] : changes) format.set(field, value);
    return format;
}

NumberFormat preset(FormatType type, FieldChanges changes) { return changed(preset(type), changes); }

// One row of a table test. The expected text is compared by content, since writeReal returns a
// std::string.
struct Case {
    Extended x;
    NumberFormat format;
    std::uint32_t base;
    const char* expected;
};

class NumberWriter : public testing::Test {
protected:
    // Runs after each test of the fixture, even one that a failed assertion ended early, so
    // changed marks can't leak into the texts that the next test expects.
    void TearDown() override { resetMarks(); }

    static void check(const std::vector<Case>& cases) {
        // A failed EXPECT doesn't end the loop, so one run reports all the wrong rows of a table.
        for (const Case& c : cases) {
            // The format word is shown in hexadecimal. That setting stays on the stream, so
            // std::dec has to come before the base, or base 16 would read as 10.
            SCOPED_TRACE(testing::Message() << "x = " << static_cast<double>(c.x) << ", word 0x" << std::hex
                                            << c.format.word << ", base " << std::dec << c.base);
            EXPECT_EQ(writeReal(c.x, c.format, c.base), c.expected);
        }
    }
};

const NumberFormat automatic = preset(FormatType::Automatic);

// The rows show the preset's limits: 12345678.9 keeps eight significant digits, 1/3 keeps seven
// fraction digits. 1e-9 goes to the exponent form, while 4e-8 stays in fixed point, where seven
// fraction digits leave nothing of it but 0.
TEST_F(NumberWriter, AutomaticWritesTheDefaultWordsExamples) {
    check({
        {0, automatic, 10, "0"},
        {-0.0L, automatic, 10, "0"},
        {1e-13L, automatic, 10, "0"},
        {-2.5L, automatic, 10, "-2.5"},
        {1.0L / 3, automatic, 10, "0.3333333"},
        {2.0L / 3, automatic, 10, "0.6666667"},
        {0.000123L, automatic, 10, "0.000123"},
        {12345678.9L, automatic, 10, "12,345,679"},
        {1234567891, automatic, 10, "1.2345679e+9"},
        {1000, automatic, 10, "1,000"},
        {100, automatic, 10, "100"},
        {1000000, automatic, 10, "1,000,000"},
        {0.000000001L, automatic, 10, "1e-9"},
        {0.00000004L, automatic, 10, "0"},
        {-1234.5L, automatic, 10, "-1,234.5"},
        {std::numeric_limits<Extended>::max(), automatic, 10, "1.1897315e+4932"},
        {255, automatic, 16, "FF"},
        {0.5L, automatic, 2, "0.1"},
    });
}

// Rounding a fraction may add one to the whole part, and that may add a digit. 99999999.7 becomes
// 100000000, nine digits where the format has eight, so it turns to 1e+8. 1.96875 is 1.332 in base
// 4; at two digits the final 2 is a half, rounds up and carries through both 3s to give 2.
TEST_F(NumberWriter, CarriesReachTheWholePart) {
    // Without fraction digits the rounding of 99999999.7 reaches a ninth digit.
    const NumberFormat nineDigits = preset(FormatType::Automatic, {{FormatField::significantDigits, 9},
                                                                   {FormatField::fractionDigits, 0}});
    check({
        {999999.9999999999L, automatic, 10, "1,000,000"},
        {99999999.7L, automatic, 10, "1e+8"},
        {99999999.7L, nineDigits, 10, "100,000,000"},
        {99999999.7L, preset(FormatType::Automatic, {{FormatField::significantDigits, 9}}), 10, "99,999,999.7"},
        {0.99999999L, automatic, 10, "1"},
        {0.999L, preset(FormatType::Currency), 10, "1.00"},
        {9.996L, preset(FormatType::Currency), 10, "10.00"},
        {255.999999999L, automatic, 16, "100"},
        {1.96875L, preset(FormatType::FixedPoint, {{FormatField::fractionDigits, 2}}), 4, "2"},
    });
}

// The mantissa must stay below the base after rounding: 9.99999999e5 rounds to 10 at eight digits,
// so it is written as 1 with the exponent raised to 6. Above base 14 the letter E is a digit,
// hence the @ there. 2^-20 is 16^-5, which gives 1@-5.
TEST_F(NumberWriter, ScientificMantissaRoundsIntoItsWholeDigit) {
    const NumberFormat scientific = preset(FormatType::Scientific);
    // Without this flag an exponent of 0 is left out, as in the row that writes 1 as "1".
    const NumberFormat always = preset(FormatType::Scientific, {{FormatField::alwaysExponent, 1}});
    check({
        {0, scientific, 10, "0"},
        {1, scientific, 10, "1"},
        {123456789, scientific, 10, "1.2345679e+8"},
        {1234.5L, scientific, 10, "1.2345e+3"},
        {0.001L, scientific, 10, "1e-3"},
        {-0.00125L, scientific, 10, "-1.25e-3"},
        {2.99999999L, scientific, 10, "3"},
        {29.9999999L, scientific, 10, "3e+1"},
        {9.99999999e5L, scientific, 10, "1e+6"},
        {9.99999999e-5L, scientific, 10, "1e-4"},
        {1.0L / (1 << 20), scientific, 16, "1@-5"},
        {0x1.FFFFFFFFFFp20L, scientific, 16, "2@+5"},
        {0.75L, scientific, 2, "1.1e-1"},
        {1e100L, scientific, 10, "1e+100"},
        {1, always, 10, "1e+0"},
        {35.5L, always, 36, "Z.I@+0"},
    });
}

// The mantissa of the ends of the range keeps all its digits.
TEST_F(NumberWriter, ScientificDigitsAtTheEndsOfTheRange) {
    // Zeroing out has to be off here, or the smallest values would be written as 0. The exponent
    // is written in the number's own base: the largest value lies just below 16^4096, so its
    // exponent is 4095, or FFF.
    const NumberFormat twenty = preset(FormatType::Scientific, {{FormatField::significantDigits, 20},
                                                                {FormatField::zeroOut, 0}});
    check({
        {std::numeric_limits<Extended>::max(), twenty, 10, "1.189731495357231765e+4932"},
        {std::numeric_limits<Extended>::min(), twenty, 10, "3.3621031431120935063e-4932"},
        {std::numeric_limits<Extended>::max(), twenty, 16, "F.FFFFFFFFFFFFFFF@+FFF"},
        {1e4000L, twenty, 10, "1e+4000"},
        {1e-4000L, twenty, 10, "1e-4000"},
    });
}

// The smallest subnormal is about 3.6e-4951. The factor 10^4951 that would bring it to a mantissa
// is itself above the largest extended value, about 1.19e4932, so a single scaling by that power
// would overflow.
TEST_F(NumberWriter, ScientificWritesValuesBelowTheNormalRange) {
    const NumberFormat scientific = preset(FormatType::Scientific, {{FormatField::zeroOut, 0}});
    check({
        {std::numeric_limits<Extended>::denorm_min(), scientific, 10, "3.6451995e-4951"},
        {std::numeric_limits<Extended>::min(), scientific, 10, "3.3621031e-4932"},
    });
}

// Whole digits are grouped from the units leftwards, fraction digits from the decimal mark
// rightwards. Trailing zeros go together with the marks between them, so 1.234 doesn't end in a
// comma, but zeros inside stay: 1.2340005 gives 1.234,000,5.
TEST_F(NumberWriter, GroupMarksNeverDangle) {
    const NumberFormat fixedGrouped = preset(FormatType::FixedPoint, {{FormatField::groupFraction, 1}});
    // The Integer preset groups by four digits in whichever base is asked for, so the same format
    // serves the rows in base 2 and in base 16.
    const NumberFormat binary = preset(FormatType::Integer);
    check({
        {1.5L, fixedGrouped, 10, "1.5"},
        {1.23456789L, fixedGrouped, 10, "1.234,567,89"},
        {1.2340005L, fixedGrouped, 10, "1.234,000,5"},
        {1.234L, fixedGrouped, 10, "1.234"},
        {123456.5L, fixedGrouped, 10, "123,456.5"},
        {256, binary, 2, "1,0000,0000"},
        {255, binary, 2, "1111,1111"},
        {65535, binary, 16, "FFFF"},
        {65536, binary, 16, "1,0000"},
    });
}

// Whole numbers below 2^64 are exact in the extended format, and so are
// their digits in every base: a bit-level result shows its last bit.
TEST_F(NumberWriter, WholeNumbersBelowTwoTo64AreWrittenExactly) {
    const NumberFormat fixed = preset(FormatType::FixedPoint);
    const NumberFormat integer = preset(FormatType::Integer);
    // Ungrouped, so that long digit strings can be compared directly. 2^63 + 1 in base 2 must show
    // its first and its last bit set with 62 zeros between; losing the lowest bit would change the
    // last digit.
    const NumberFormat plain = preset(FormatType::Integer, {{FormatField::groupWhole, 0}});
    check({
        {18446744073709551607.0L, fixed, 10, "18,446,744,073,709,551,607"},  // bNand(12; 10)
        {18446744073709551615.0L, integer, 10, "1844,6744,0737,0955,1615"},
        {9223372036854775809.0L, plain, 2, "1000000000000000000000000000000000000000000000000000000000000001"},
        {9223372036854775809.0L, plain, 3, "2021110011022210012102010021220101221000"},
        {18446744073709551607.0L, plain, 3, "11112220022122120101211020120210210211121"},
        {18446744073709551615.0L, plain, 7, "45012021522523134134601"},
        {18446744073709551607.0L, integer, 16, "FFFF,FFFF,FFFF,FFF7"},
        {18446744073709551607.0L, plain, 36, "3W5E11264SGS7"},
        {10000000000000000000.0L, fixed, 10, "10,000,000,000,000,000,000"},
        {18446744073709551616.0L, integer, 10, "1844,6744,0737,0955,1616"},  // 2^64: the digit arithmetic
    });
}

// 1e20 is above 2^64, about 1.8e19, so its 21 digits can't come from one 64-bit integer. Groups of
// two are counted from the right, which leaves the odd digit of 1234567 in front.
TEST_F(NumberWriter, FixedPointOptions) {
    const NumberFormat fixed = preset(FormatType::FixedPoint);
    check({
        {1234.5678L, fixed, 10, "1,234.5678"},
        {2, preset(FormatType::FixedPoint, {{FormatField::alwaysDecimalMark, 1}}), 10, "2."},
        {2, preset(FormatType::FixedPoint, {{FormatField::trailingZeros, 1}, {FormatField::fractionDigits, 3}}), 10,
         "2.000"},
        {1234567, preset(FormatType::FixedPoint, {{FormatField::groupSize, 2}}), 10, "1,23,45,67"},
        {5, preset(FormatType::FixedPoint, {{FormatField::showPlus, 1}}), 10, "+5"},
        {1e20L, fixed, 10, "100,000,000,000,000,000,000"},
    });
}

// Round takes halves away from zero, so -2.5 gives -3. StatRound takes them to the even neighbour:
// 2.5 gives 2 and 3.5 gives 4. Whole cuts towards zero. The sign follows the rounded result, so
// -0.4 is written 0 and not -0.
TEST_F(NumberWriter, IntegerTruncationMethods) {
    const auto integer = [](Truncation t) {
        return preset(FormatType::Integer, {{FormatField::truncation, static_cast<std::uint32_t>(t)}});
    };
    check({
        {12345678.5L, integer(Truncation::Round), 10, "1234,5679"},
        {-2.5L, integer(Truncation::Round), 10, "-3"},
        {2.5L, integer(Truncation::StatRound), 10, "2"},
        {3.5L, integer(Truncation::StatRound), 10, "4"},
        {-2.5L, integer(Truncation::Floor), 10, "-3"},
        {-2.5L, integer(Truncation::Ceiling), 10, "-2"},
        {-2.7L, integer(Truncation::Whole), 10, "-2"},
        {-0.4L, integer(Truncation::Round), 10, "0"},
    });
    // A code that stands for no method must raise an Except instead of falling back on some kind
    // of rounding.
    EXPECT_THROW(writeReal(1, preset(FormatType::Integer, {{FormatField::truncation, 5}}), 10), Except);
}

// The loop takes the presets by index, so a format type added to the table is tested without a
// change here. The sign bit of a NaN is ignored, yet showPlus still puts a plus before it. No base
// prefix is written, as there are no digits for it to explain.
TEST_F(NumberWriter, NonFiniteValuesInEveryFormat) {
    for (std::uint32_t type = 0; type < formatTypeCount; ++type) {
        const NumberFormat format = formatPresets[type];
        NumberFormat plus = format;
        plus.setFlag(FormatField::showPlus, true);
        NumberFormat prefixed = format;
        prefixed.setFlag(FormatField::basePrefix, true);
        check({
            {inf, format, 10, "inf"},
            {-inf, format, 10, "-inf"},
            {nan, format, 10, "NaN"},
            {-nan, format, 10, "NaN"},
            {std::numeric_limits<Extended>::signaling_NaN(), format, 10, "NaN"},
            {nan, plus, 10, "+NaN"},
            {inf, plus, 10, "+inf"},
            {-inf, prefixed, 16, "-inf"},
        });
    }
}

// The prefix gives the base in decimal, whatever the base of the digits. A mixed number gets a
// single prefix that covers its whole part and its fraction alike.
TEST_F(NumberWriter, BasePrefixStandsBehindTheSign) {
    NumberFormat prefixed = automatic;
    prefixed.setFlag(FormatField::basePrefix, true);
    NumberFormat plus = prefixed;
    plus.setFlag(FormatField::showPlus, true);
    NumberFormat fractional = preset(FormatType::Fractional);
    fractional.setFlag(FormatField::basePrefix, true);
    check({
        {255, prefixed, 16, "16'FF"},
        {-255, prefixed, 16, "-16'FF"},
        {255, plus, 16, "+16'FF"},
        {0, prefixed, 2, "2'0"},
        {-2.5L, fractional, 16, "-16'2 1/2"},
        {35, prefixed, 36, "36'Z"},
    });
}

// In the ratio forms fractionDigits bounds the digits of the denominator: six allow 364913 for pi,
// seven allow 1725033. The digits are counted in the output base. In base 2 one digit leaves only
// the denominator 1, so 0.5 rounds to 1; two digits allow 10, which is two, and give 1/10.
TEST_F(NumberWriter, RatioForms) {
    const NumberFormat fractional = preset(FormatType::Fractional);
    const NumberFormat rational = preset(FormatType::Rational);
    const NumberFormat sixDigits = preset(FormatType::Rational, {{FormatField::fractionDigits, 6}});
    // groupFraction is what groups the numerator and the denominator; without it even 1e18 is
    // written as an unbroken row of digits. The whole part of a mixed number is grouped regardless
    // of it.
    const NumberFormat sixGrouped = preset(FormatType::Rational, {{FormatField::fractionDigits, 6},
                                                                  {FormatField::groupFraction, 1}});
    const NumberFormat sevenDigits = preset(FormatType::Fractional, {{FormatField::fractionDigits, 7}});
    check({
        {3.5L, fractional, 10, "3 1/2"},
        {3.5L, rational, 10, "7/2"},
        {0.5L, fractional, 10, "1/2"},
        {0.5L, rational, 10, "1/2"},
        {2, fractional, 10, "2"},
        {2, rational, 10, "2"},
        {pi, fractional, 10, "3 16/113"},
        {pi, rational, 10, "355/113"},
        {0.0001L, fractional, 10, "0"},
        {0.9999L, fractional, 10, "1"},
        {1.9999L, rational, 10, "2"},
        {0, rational, 10, "0"},
        {-3.5L, fractional, 10, "-3 1/2"},
        {-3.5L, rational, 10, "-7/2"},
        {1.0L / 3, fractional, 10, "1/3"},
        {1234567.25L, fractional, 10, "1,234,567 1/4"},
        {1e18L, rational, 10, "1000000000000000000"},
        {pi, sixDigits, 10, "1146408/364913"},
        {pi, sixGrouped, 10, "1,146,408/364,913"},
        {pi, sevenDigits, 10, "3 244252/1725033"},
        {0.5L, preset(FormatType::Fractional, {{FormatField::fractionDigits, 1}}), 2, "1"},
        {0.5L, preset(FormatType::Fractional, {{FormatField::fractionDigits, 2}}), 2, "1/10"},
        {2.75L, rational, 16, "B/4"},
        {std::numeric_limits<Extended>::denorm_min(), sevenDigits, 10, "0"},
    });
}

// The form in parentheses depends on the value of the imaginary part, not on its text. 1e-15 isn't
// zero, so the pair is written although the part shows as 0, while 0 and -0.0 leave a plain real
// number. Plus sign and base prefix are applied to each part separately.
TEST_F(NumberWriter, ComplexValues) {
    NumberFormat plus = automatic;
    plus.setFlag(FormatField::showPlus, true);
    plus.setFlag(FormatField::basePrefix, true);
    EXPECT_EQ(writeValue(Value(1, 2), automatic, 10), "(1; 2)");
    EXPECT_EQ(writeValue(Value(0.5L, -3), automatic, 10), "(0.5; -3)");
    EXPECT_EQ(writeValue(Value(1, 1e-15L), automatic, 10), "(1; 0)");
    EXPECT_EQ(writeValue(Value(1, nan), automatic, 10), "(1; NaN)");
    EXPECT_EQ(writeValue(Value(1, 0), automatic, 10), "1");
    EXPECT_EQ(writeValue(Value(1, -0.0L), automatic, 10), "1");
    EXPECT_EQ(writeValue(Value(1, 2), plus, 16), "(+16'1; +16'2)");
}

// The marks are looked up when a number is written, so a format made earlier follows a change.
// Swapping exchanges the decimal and the group mark but leaves the list separator as it was.
TEST_F(NumberWriter, TakesTheCurrentMarks) {
    swapDecimalMarks(true, false);
    EXPECT_EQ(writeReal(1234.5L, automatic, 10), "1.234,5");
    EXPECT_EQ(writeValue(Value(1.5L, 2), automatic, 10), "(1,5; 2)");
    // Undoes the swap first, so that the next texts differ from the defaults only in the three
    // marks set below.
    resetMarks();
    setMark(ListSeparator, '|');
    setMark(BaseMark, '#');
    setMark(ExponentMark, '~');
    NumberFormat prefixed = preset(FormatType::Scientific);
    prefixed.setFlag(FormatField::basePrefix, true);
    EXPECT_EQ(writeValue(Value(1, 2), automatic, 10), "(1| 2)");
    EXPECT_EQ(writeReal(256, prefixed, 16), "16#1~+2");
}

TEST_F(NumberWriter, FieldsThatDoNotFitAreInternalFaults) {
    NumberFormat format = automatic;
    // 15 is the largest group size that the field holds. A refused value must leave the whole word
    // unchanged and not spill into a neighbouring field, which the comparison with the preset
    // shows.
    EXPECT_THROW(format.set(FormatField::groupSize, 16), Except);
    EXPECT_EQ(format, automatic);
    format.set(FormatField::groupSize, 15);
    EXPECT_EQ(format.get(FormatField::groupSize), 15u);
    // Zero fits the field, so making the format succeeds; the fault has to come from writeReal,
    // which needs at least one significant digit. The format is built outside the try block to
    // keep the two apart.
    const NumberFormat noDigits = preset(FormatType::Scientific, {{FormatField::significantDigits, 0}});
    try {
        writeReal(1, noDigits, 10);
        FAIL() << "no error";
    } catch (const Except& e) {
        EXPECT_EQ(e.code, InternalFault);
    }
    // The digits 0 to 9 and A to Z serve bases up to 36, and a positional base needs at least two
    // digits, so 37 and 1 lie just outside the range.
    EXPECT_THROW(writeReal(1, automatic, 37), Except);
    EXPECT_THROW(writeReal(1, automatic, 1), Except);
}

// Automatic tells most values that stay in fixed point without a logarithm;
// no value it so tells may be one whose rounded logarithm passes the limit.
// The values lie at the powers of every base up to beyond every limit, a few
// units from them either way, and at random over the whole range.
TEST(NumberWriterShortcut, AValueWithinTheExponentLimitNeverPassesIt) {
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937_64 random(2027);
    // The smallest normal value is 2^-16382, so the low end of this range reaches into the
    // subnormals, while the high end stays below the overflow at 2^16384.
    std::uniform_real_distribution<double> exponent(-16440, 16380);
    std::vector<Extended> randomValues;
    for (int i = 0; i < 200; ++i) randomValues.push_back(std::ldexp(0.5L + 0.5L * std::ldexp(random() >> 1, -63),
                                                                      static_cast<int>(exponent(random))));
    // With a 64-bit significand the neighbours of 1 are 1 + 2^-63 and 1 - 2^-64, as the spacing
    // halves below a power of two. The wider factors move a value clearly off the power.
    const Extended nudges[] = {1, 1 + 0x1p-63L, 1 - 0x1p-64L, 1 + 0x1p-40L, 1 - 0x1p-40L, 0.5L, 2, 0.999L, 1.001L};
    int shortcuts = 0;
    for (std::uint32_t base = 2; base <= 36; ++base) {
        for (std::uint32_t limit = 0; limit <= 31; ++limit) {
            std::vector<Extended> values = randomValues;
            Extended up = 1, down = 1;
            // Goes one power past the limit, so each table holds values on both sides of it. For
            // base 10 and limit 8 the powers run up to 1e9, whose logarithm 9 passes the limit,
            // and down to 1e-9.
            for (std::uint32_t k = 0; k <= limit + 1; ++k) {
                for (const Extended nudge : nudges) {
                    values.push_back(up * nudge);
                    values.push_back(down * nudge);
                }
                up *= base;
                down /= base;
            }
            for (const Extended x : values) {
                // The promise is one-sided: a true result must be right, while a false one only
                // means that the logarithm has to be worked out.
                if (!withinExponentLimit(x, base, limit)) continue;
                ++shortcuts;
                ASSERT_FALSE(passesExponentLimit(x, base, limit))
                    << std::setprecision(21) << x << " in base " << base << ", limit " << limit;
            }
        }
    }
    // The shortcut is taken, for most of the values near the powers.
    EXPECT_GT(shortcuts, 35 * 32 * 9);
}

// Scientific and the exponent limit take the whole part of the decimal
// logarithm from the digit count where x is clear of the powers of ten; it is
// the logarithm's, and so is the limit's answer, at the powers, a few units
// and ulps from them either way, and at random.
TEST(NumberWriterShortcut, TheWholeDecimalLogarithmIsTheLogarithmsWholePart) {
    std::mt19937_64 random(2027);
    // The ends of the range are given apart: 1 and a value just below it, 1e19 and its lower
    // neighbour, and 2e19, which no longer fits 64 bits.
    std::vector<Extended> values = {1, 1e19L, std::nextafter(1e19L, 0.0L), 0.999L, 2e19L};
    Extended power = 1;
    for (int k = 0; k <= 19; ++k) {
        for (const Extended nudge : {1.0L, 1 + 0x1p-63L, 1 - 0x1p-64L, 1 + 0x1p-41L, 1 - 0x1p-41L, 1 + 0x1p-39L,
                                     1 - 0x1p-39L, 1.001L, 0.999L, 2.0L, 5.0L}) {
            values.push_back(power * nudge);
        }
        // The product stays exact, since 10^19 is 5^19 times a power of two and 5^19 fits the
        // significand easily. The nudges are therefore measured from the true powers.
        power *= 10;
    }
    // Drawing the exponent evenly, not the value, spreads the numbers over the decades: about 1050
    // of the 20000 fall between each power of ten and the next.
    for (int i = 0; i < 20000; ++i) values.push_back(std::pow(10.0L, std::ldexp(random() >> 11, -53) * 19));
    int shortcuts = 0;
    for (const Extended x : values) {
        // No value tested here has -1 as the whole part of its logarithm, so a call that returns
        // true without setting the result fails the comparison.
        Extended logarithm = -1;
        if (!wholeDecimalLogarithm(x, logarithm)) continue;
        ++shortcuts;
        ASSERT_EQ(logarithm, std::trunc(extLog(10, x))) << std::setprecision(21) << x;
        // The limit goes by the rounded logarithm, for which the digit count isn't enough. 5000
        // has the logarithm 3.7: its whole part is 3, but it rounds to 4 and so passes a limit of
        // 3.
        for (std::uint32_t limit = 0; limit <= 20; ++limit) {
            ASSERT_EQ(passesExponentLimit(x, 10, limit), std::round(extLog(10, x)) > limit)
                << std::setprecision(21) << x << ", limit " << limit;
        }
    }
    // There are 20225 values, 225 of them at the powers and the ends, so the shortcut must answer
    // for nearly all of the random ones.
    EXPECT_GT(shortcuts, 19000);
}

// The short decimal path writes from one integer what the general steps write,
// wherever it answers: at 0, at the powers of ten and the halves of their
// last places, and at random across 8 .. 2^64, in random formats (every field
// that the path reads, taken around its bounds) and with either decimal mark.
TEST(NumberWriterShortcut, TheShortDecimalIsTheGeneralText) {
    std::mt19937_64 random(2027);
    std::vector<Extended> values = {0, -0.0L, 8, 9.5L, 0x1p63L, std::nextafter(0x1p64L, 0.0L), 99.995L,
                                    999999.995L, 12345678.5L, 0.5L, 7.999L, 0x1p64L};
    Extended power = 1;
    for (int k = 1; k <= 20; ++k) {
        power *= 10;
        // Half a place below a power is where rounding carries through every digit: 100 - 0.005 is
        // 99.995, which at two fraction digits becomes 100.00.
        for (const Extended place : {1.0L, 0.1L, 0.01L, 1e-8L}) {
            values.insert(values.end(), {power, power - place / 2, power + place / 2, power - place,
                                         std::nextafter(power, 0.0L)});
        }
    }
    // A random integer with its top bit set lies in 2^63 .. 2^64, so scaling by e - 63 puts it
    // between 2^e and 2^(e+1). Starting at e = 3 gives 8 as the lower end, and each power of two
    // gets four values.
    for (int e = 3; e < 64; ++e) {
        for (int i = 0; i < 4; ++i) {
            values.push_back(std::ldexp(static_cast<Extended>(random() | (std::uint64_t{1} << 63)), e - 63));
        }
    }
    // The size is read once before the loop, because each push_back makes the vector longer and
    // the loop would otherwise never end.
    for (std::size_t i = 0, size = values.size(); i < size; ++i) values.push_back(-values[i]);

    const auto pick = [&](std::initializer_list<std::uint32_t> choices) {
        return choices.begin()[random() % choices.size()];
    };
    int shortcuts = 0;
    for (int round = 0; round < 600; ++round) {
        swapDecimalMarks(round % 2 != 0, false);
        // The type 0 stands twice in the list, so about half of the rounds use it.
        NumberFormat format = preset(static_cast<FormatType>(pick({0, 0, 2, 3})));
        format.set(FormatField::fractionDigits, pick({0, 1, 2, 3, 8, 12, 17, 19, 31}));
        format.set(FormatField::significantDigits, pick({0, 1, 2, 6, 8, 12, 19, 20, 31}));
        format.set(FormatField::exponentLimit, pick({0, 1, 5, 8, 19, 31}));
        format.set(FormatField::groupSize, pick({0, 1, 2, 3, 4, 15}));
        for (const FormatField flag : {FormatField::trailingZeros, FormatField::groupFraction,
                                       FormatField::groupWhole, FormatField::alwaysDecimalMark,
                                       FormatField::showPlus, FormatField::zeroOut}) {
            format.setFlag(flag, random() % 2 != 0);
        }
        for (const Extended x : values) {
            std::string text;
            // A refusal is allowed for any value; only a text that is given has to match. The
            // string is new for each value because the function appends to it.
            if (!appendShortDecimal(text, x, format)) continue;
            ++shortcuts;
            ASSERT_EQ(text, writeReal(x, format, 10))
                << std::setprecision(21) << x << ", word 0x" << std::hex << format.word;
        }
    }
    // This test has no fixture to tidy up after it, and the last round, 599, is odd and leaves the
    // marks swapped.
    resetMarks();
    // On average more than 100 values in each of the 600 rounds must be answered.
    EXPECT_GT(shortcuts, 600 * 100);

    std::string text;
    for (const FormatType type : {FormatType::Scientific, FormatType::Integer, FormatType::Rational,
                                  FormatType::Fractional}) {
        // The value 100 is within the path's range, so it is the format type that has to cause the
        // refusal here, and the base prefix in the check after the loop.
        EXPECT_FALSE(appendShortDecimal(text, 100, preset(type)));
    }
    EXPECT_FALSE(appendShortDecimal(text, 100, preset(FormatType::Automatic, {{FormatField::basePrefix, 1}})));
    // A refusal must leave the string as it was, so that a caller can go on and append the general
    // text to it.
    EXPECT_EQ(text, "");
}

// The short decimal path at the ends of each of its steps: groups written
// three digits a step or one, fraction groups counted from the decimal mark,
// fractions of one or several products, 0, signs, and the ends of 8 .. 2^64;
// and what it leaves to the general steps (an empty text), carries into the
// whole part above all. Each text stays within the room before its end, and
// is the general text.
TEST(NumberWriterShortcut, TheShortDecimalAtTheEndsOfItsSteps) {
    using F = FormatField;
    const NumberFormat automatic = preset(FormatType::Automatic);
    const NumberFormat fixed = preset(FormatType::FixedPoint);
    const NumberFormat whole = preset(FormatType::FixedPoint, {{F::fractionDigits, 0}});
    // Trailing zeros are kept, so the fraction has exactly the given number of digits and its last
    // group can be seen: 12.5 with nine digits gives 12.500,000,000.
    const auto grouped = [](std::uint32_t size, std::uint32_t digits) {
        return preset(FormatType::FixedPoint, {{F::groupSize, size}, {F::groupFraction, 1},
                                               {F::fractionDigits, digits}, {F::trailingZeros, 1}});
    };
    // Here the significant digits set the bound and not the 31 fraction digits: -9.5 has one whole
    // digit, which leaves 19 - 1 = 18 for the fraction.
    const NumberFormat nineteen = preset(FormatType::Automatic, {{F::significantDigits, 19}, {F::exponentLimit, 19},
                                                                 {F::fractionDigits, 31}});
    // An empty text stands for a null result. In these rows the edge lies at 19 digits for whole
    // part and fraction together: 8 1/3 with 18 fraction digits is written, while 123456.5 with 14
    // would need 20 and is left. So is 12.996 at two digits, whose fraction carries into the whole
    // part.
    const struct {
        Extended x;
        NumberFormat format;
        const char* text;
    } cases[] = {
        {215333.66L, automatic, "215,333.66"},
        {36115.218L, automatic, "36,115.218"},
        {209961, automatic, "209,961"},
        {999, automatic, "999"},
        {-1234.5L, automatic, "-1,234.5"},
        {12345678, automatic, "12,345,678"},
        {1234567.125L, fixed, "1,234,567.125"},
        {1234567.125L, grouped(1, 3), "1,2,3,4,5,6,7.1,2,5"},
        {1234567.125L, grouped(2, 3), "1,23,45,67.12,5"},
        {1234567.125L, grouped(4, 3), "123,4567.125"},
        {1234567.125L, grouped(0, 3), "1234567.125"},
        {1234567.125L, preset(FormatType::FixedPoint, {{F::groupWhole, 0}}), "1234567.125"},
        {12.3456789L, grouped(3, 7), "12.345,678,9"},
        {12.3456789L, grouped(3, 6), "12.345,679"},
        {12.3456789L, grouped(3, 3), "12.346"},
        {12.3456789L, grouped(2, 7), "12.34,56,78,9"},
        {12.5L, grouped(3, 9), "12.500,000,000"},
        {9.0625L, preset(FormatType::FixedPoint, {{F::fractionDigits, 17}}), "9.0625"},
        {300.999L, fixed, "300.999"},
        {8 + 1.0L / 3, preset(FormatType::FixedPoint, {{F::fractionDigits, 18}}), "8.333333333333333333"},
        {8.25L, preset(FormatType::FixedPoint, {{F::fractionDigits, 1}}), "8.3"},
        {8.25L, preset(FormatType::FixedPoint, {{F::alwaysDecimalMark, 1}, {F::fractionDigits, 0}}), "8."},
        {12.994L, preset(FormatType::Currency), "12.99"},
        {0, automatic, "0"},
        {-0.0L, automatic, "0"},
        {0, preset(FormatType::Automatic, {{F::trailingZeros, 1}}), "0.0000000"},
        {-0.0L, preset(FormatType::FixedPoint, {{F::showPlus, 1}}), "+0"},
        {0, preset(FormatType::Currency), "0.00"},
        {0, preset(FormatType::Automatic, {{F::exponentLimit, 0}}), "0"},
        {8, automatic, "8"},
        {-9.5L, changed(nineteen, {{F::trailingZeros, 1}, {F::groupSize, 1}, {F::groupFraction, 1}}),
         "-9.5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
        {1234567890123456789.0L, changed(whole, {{F::groupSize, 1}, {F::showPlus, 1}}),
         "+1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7,8,9"},
        {0x1p63L, whole, "9,223,372,036,854,775,808"},
        {9999999999999999999.0L, whole, "9,999,999,999,999,999,999"},
        {-9999999999999999999.0L, changed(whole, {{F::groupWhole, 0}}), "-9999999999999999999"},
        // Left to the general steps.
        {7.999L, automatic, ""},
        {0x1p64L, whole, ""},
        {std::nextafter(0x1p64L, 0.0L), whole, ""},
        {10000000000000000000.0L, whole, ""},
        {0x1p63L, automatic, ""},
        {123456789, automatic, ""},
        {12345678, preset(FormatType::Automatic, {{F::exponentLimit, 7}}), ""},
        {999999.995L, automatic, ""},
        {9.96L, preset(FormatType::FixedPoint, {{F::fractionDigits, 1}}), ""},
        {12.996L, preset(FormatType::Currency), ""},
        {123456.5L, preset(FormatType::FixedPoint, {{F::fractionDigits, 14}}), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(21) << c.x << ", word 0x" << std::hex
                                        << c.format.word);
        constexpr std::size_t guard = 8;
        char buffer[guard + shortDecimalRoom + guard];
        // The buffer is filled with a character that the writer doesn't produce here, so a write
        // outside the room shows up in one of the two guards.
        std::memset(buffer, '#', sizeof buffer);
        char* const end = buffer + guard + shortDecimalRoom;
        // The text is built to end at the given pointer, and the result points to its first
        // character. There is no terminating zero, so the string is taken from the range between
        // the two.
        char* const first = writeShortDecimal(end, c.x, c.format);
        const std::string text = first ? std::string(first, end) : "";
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(std::string(buffer, guard), std::string(guard, '#'));
        EXPECT_EQ(std::string(end, guard), std::string(guard, '#'));
        if (first) {
            EXPECT_EQ(text, writeReal(c.x, c.format, 10));
        }
    }
}

// The fraction digits as the products in the extended format give them,
// rounded up from the last one when the rest is a half or more.
std::string productDigits(Extended x, std::uint32_t base, std::uint32_t digits) {
    constexpr char digitChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Taking off the whole part is exact, and so is taking off each digit below; only the product
    // can round. x must not be negative, or the digits would index before the start of the table.
    Extended f = x - std::trunc(x);
    std::string text = ".";
    for (std::uint32_t k = 0; k < digits; ++k) {
        f *= base;
        const Extended digit = std::trunc(f);
        f -= digit;
        text += digitChars[static_cast<int>(digit)];
    }
    bool carry = f >= 0.5L;
    // The loop stops before index 0, which holds the decimal mark. A carry out of the first digit
    // is dropped: .996 at two digits becomes .00, and the one that belongs to the whole part isn't
    // reported.
    for (std::size_t i = text.size() - 1; carry && i > 0; --i) {
        const char* digit = std::strchr(digitChars, text[i]);
        carry = digit - digitChars == static_cast<int>(base) - 1;
        text[i] = carry ? '0' : digit[1];
    }
    return text;
}

// The writer takes the digits of most fractions from the significand as
// integers; they are the products' digits, in every base, at the bounds of
// that reading (values below 2^64 whose remainders times the base still fit
// 64 bits) and at random across them.
TEST(NumberWriterFraction, DigitsFromTheSignificandAreTheProductsDigits) {
    std::mt19937_64 random(2027);
    for (std::uint32_t base = 2; base <= 36; ++base) {
        std::vector<Extended> values;
        // Goes one power beyond the bound of 2^64, so values that have no fraction bits left are
        // compared too.
        for (int e = 0; e <= 64; ++e) {
            for (int i = 0; i < 6; ++i) {
                const Extended significand = std::ldexp(static_cast<Extended>(random() | (std::uint64_t{1} << 63)), -63);
                values.push_back(std::ldexp(significand, e));
            }
            // A fraction of exactly a half is a lasting tie in odd bases: in base 3 each product
            // is 1.5, giving the digit 1 and again a half, so the last digit must round up to 2.
            // Above 2^62 the half no longer fits the significand.
            values.push_back(std::ldexp(1.0L, e) + 0.5L);
            // The number just below a power of two has a fraction of all ones while it has one at
            // all, so rounding carries through the whole row of digits.
            values.push_back(std::nextafter(std::ldexp(1.0L, e), 0.0L));
        }
        for (const std::uint32_t digits : {1u, 7u, 19u, 31u}) {
            // Trailing zeros must stay, as productDigits gives the full number of digits too.
            const NumberFormat format = preset(FormatType::FixedPoint, {{FormatField::fractionDigits, digits},
                                                                         {FormatField::trailingZeros, 1}});
            for (const Extended x : values) {
                ASSERT_EQ(writeFractionDigits(x, format, base).text, productDigits(x, base, digits))
                    << std::setprecision(21) << x << " in base " << base << ", " << digits << " digits";
            }
        }
    }
}

// The whole part below 2^64 is read from the bits; it is the truncated value,
// for subnormal, small, fractional and the largest values alike.
TEST(NumberWriterWhole, TheWholePartFromTheBitsIsTheTruncatedValue) {
    const NumberFormat plain = preset(FormatType::FixedPoint, {{FormatField::groupWhole, 0}});
    std::mt19937_64 random(2027);
    std::vector<Extended> values = {0, std::numeric_limits<Extended>::denorm_min(),
                                    std::numeric_limits<Extended>::min(), 0.5L, 1, 9.999L, 10,
                                    std::nextafter(0x1p64L, 0.0L), 0x1p63L};
    // Negative exponents give values below 1, whose whole part must be 0 however far the bits are
    // shifted; 63 is the last exponent that stays below 2^64.
    for (int e = -70; e <= 63; ++e) {
        for (int i = 0; i < 4; ++i) {
            values.push_back(std::ldexp(static_cast<Extended>(random() | (std::uint64_t{1} << 63)), e - 63));
        }
    }
    for (const Extended x : values) {
        // The conversion to a 64-bit integer is defined only below 2^64, which holds for all
        // values in the list.
        ASSERT_EQ(writeWhole(x, plain, 10), std::to_string(static_cast<std::uint64_t>(std::trunc(x))))
            << std::setprecision(21) << x;
    }
    // 2^64 is the first value that doesn't fit the integer used above, so its text is given
    // literally.
    EXPECT_EQ(writeWhole(0x1p64L, plain, 10), "18446744073709551616");
}

}  // namespace
}  // namespace kalko
