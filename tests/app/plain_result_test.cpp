/*
 * Checks the text that copying a result puts out: the result as Enter would write it, but without
 * group marks. resultCopy takes a line and a format word and returns the text, if there is one,
 * and whether Enter has to evaluate the line first. The expected texts are written out and also
 * compared with the answer line stripped of its marks, which ties the two paths together. Decimal
 * marks and the random generator are global, so the tests set them up and keep track of their
 * state.
 */
#include "app/work_area/plain_result.h"

#include <gtest/gtest.h>

#include <string>

#include "base/scanner.h"
#include "expr/line_rules.h"
#include "library/random_generator.h"
#include "numbers/output_formats.h"

namespace kalko {
namespace {

// The top hex digit is the format type, from 0 for Automatic to 6 for Fractional, and the next one
// the group size. The digits from bit 19 up limit the fraction or denominator: 2 in currency, 3 in
// rational, which is why pi gives 355/113.
constexpr std::uint32_t automatic = 0x03421044, scientific = 0x13020040, fixed = 0x23400044, currency = 0x33100014,
                        integer = 0x44000004, rational = 0x53180000, fractional = 0x63180004;

// The result as Enter writes it, its group marks taken out by hand.
std::string ungrouped(std::string_view line, NumberFormat format) {
    std::string text = answerLine(line, format).result;
    // The mark is looked up at the time of the call, so it follows the current setting: a point is
    // removed when the comma is the decimal mark.
    std::erase(text, markChar(GroupMark));
    return text;
}

TEST(PlainResult, EveryFormatWithoutGroupMarks) {
    const struct {
        const char* line;
        std::uint32_t word;
        bool comma;
        const char* copied;
    } cases[] = {
        {"-1234567.891",        automatic,  false, "-1234567.9"},
        {"2^20",                automatic,  false, "1048576"},
        {"(1234.5; -6789.25)",  automatic,  false, "(1234.5; -6789.25)"},
        {"1e300",               automatic,  false, "1e+300"},
        {"-1.5e-200",           0x03421004, false, "-1.5e-200"},  // zero-out off
        {"1e-13",               automatic,  false, "0"},
        {"'16 2^40+0.5",        automatic,  false, "16'1@+A"},
        {"'16 2^32-1",          fixed,      false, "16'FFFFFFFF"},
        {"'36 2^100/3",         automatic,  false, "36'4YZIQ0H.P"},
        {"NaN",                 automatic,  false, "NaN"},
        {"-1234567.891",        scientific, false, "-1.2345679e+6"},
        {"-2.5e-300",           0x13020000, false, "-2.5e-300"},
        {"1",                   0x13020044, false, "1e+0"},        // always 'e'
        {"1.23456789",          0x1302004C, false, "1.2345679e+0"},  // and grouped fraction
        {"-1234567.891",        fixed,      false, "-1234567.891"},
        {"1234.23456789",       0x2340004C, false, "1234.23456789"},  // grouped fraction
        {"1e21",                fixed,      false, "1000000000000000000000"},
        {"-1234567.891",        currency,   false, "-1234567.89"},
        {"7",                   currency,   false, "7.00"},
        {"-1234567.891",        integer,    false, "-1234568"},
        {"12345678.5",          integer,    false, "12345679"},
        {"1234567.891",         rational,   false, "260493825/211"},
        {"1234567.891",         0x53180008, false, "260493825/211"},  // grouped numerator
        {"pi",                  rational,   false, "355/113"},
        {"-1234567.891",        fractional, false, "-1234567 188/211"},
        {"(1234.5; -6789.25)",  fractional, false, "(1234 1/2; -6789 1/4)"},
        {"-1234567,891",        automatic,  true,  "-1234567,9"},
        {"(1234,5; 2)",         automatic,  true,  "(1234,5; 2)"},
        {"1234,5",              currency,   true,  "1234,50"},
        {"1,5e-200",            0x03421004, true,  "1,5e-200"},
        {"'16 255,5",           fixed,      true,  "16'FF,8"},
        {"3,5",                 fractional, true,  "3 1/2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The marks govern how the line is read as well as how the result is written, so they must
        // be set before either evaluation.
        swapDecimalMarks(c.comma, false);
        const ResultCopy copy = resultCopy(c.line, NumberFormat{c.word});
        EXPECT_EQ(copy.text.value_or("none"), c.copied);
        EXPECT_EQ(copy.text.value_or("none"), ungrouped(c.line, NumberFormat{c.word}));
    }
    // Puts the marks back for the tests that follow.
    swapDecimalMarks(false, false);
}

TEST(PlainResult, ScientificKeepsItsExponentBit) {
    for (const OutputFormat& format : outputFormats) {
        SCOPED_TRACE(format.name);
        const NumberFormat plain = plainFormat(format.preset);
        EXPECT_FALSE(plain.has(FormatField::groupFraction));
        // Bit 0x04 groups the whole part, but in Scientific it means "always show 'e'". Clearing
        // it there would change the result: 0x1302004C must become 0x13020044, so that 1.23456789
        // still gives 1.2345679e+0, while bit 0x08 for the fraction groups goes in either case.
        EXPECT_EQ(plain.has(FormatField::groupWhole), format.preset.type() == FormatType::Scientific &&
                                                          format.preset.has(FormatField::alwaysExponent));
        // Setting both group bits on each side hides them, so the comparison covers the remaining
        // 30 bits.
        EXPECT_EQ(plain.word | 0x0C, format.preset.word | 0x0C) << "nothing else changes";
    }
}

// A line as Enter leaves it is copied as it stands; any other line is
// evaluated first, and an error or a line without an expression copies nothing.
TEST(PlainResult, WhetherEnterRunsFirst) {
    const struct {
        const char* line;
        bool enter;
        const char* copied;
    } cases[] = {
        {"2^10 = 1,024",                  false, "1024"},
        {"2^10",                          true,  "1024"},
        {"2^10 = 1,000",                  true,  "1024"},   // an old result
        {"2^10  = 1,024",                 true,  "1024"},   // not as Enter writes it
        {"1,024",                         false, "1024"},   // the copy Enter leaves below
        {"5",                             false, "5"},
        {"5 ",                            true,  "5"},
        {"'16 255 = 16'FF",               false, "16'FF"},
        {"1/0 = Error (division by zero)", true, "none"},
        {"1/0",                           true,  "none"},
        {"",                              true,  "none"},
        {"   ",                           true,  "none"},
        {"x=1",                           true,  "none"},
        {"= 3",                           true,  "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A line counts as finished only if it matches Enter's own output exactly. One extra blank
        // or an outdated result is enough to have it evaluated again, and the fresh value 1024 is
        // copied, not the 1,000 on the line.
        const ResultCopy copy = resultCopy(c.line, NumberFormat{automatic});
        EXPECT_EQ(copy.enter, c.enter);
        EXPECT_EQ(copy.text.value_or("none"), c.copied);
    }
}

// A random line is evaluated again, and what Enter then writes is the value
// that was copied: the look at the line drew nothing.
TEST(PlainResult, RandomNumbersAreDrawnByEnterAlone) {
    randomGenerator.seed(7);
    // A copy of the generator holds its whole state, so the draw expected next can be worked out
    // later without touching the global one.
    const RandomGenerator before = randomGenerator;
    const ResultCopy copy = resultCopy("rnd()*1e6 = 1", NumberFormat{automatic});
    EXPECT_TRUE(copy.enter);
    // Stepping a copy leaves the global generator where resultCopy left it. The evaluation in the
    // last check then draws the same number that went into the copied text; stepping the global
    // one here would make the two differ.
    RandomGenerator after = randomGenerator;
    RandomGenerator expected = before;
    EXPECT_EQ(after.step(), expected.step());
    EXPECT_EQ(copy.text.value_or("none"), ungrouped("rnd()*1e6", NumberFormat{automatic}));
}

}  // namespace
}  // namespace kalko
