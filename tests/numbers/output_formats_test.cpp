/*
 * Checks the preset number formats at three levels: the packed word and its fields, the choice of
 * one entry from a table, and the text written with each preset. A table is indexed by the numeric
 * value of the format type, so the tests go between index, type and preset with a plain cast.
 * Tests that fill or edit a table work on a local one and leave formatPresets as it is.
 */
#include "numbers/output_formats.h"

#include <gtest/gtest.h>

#include <numbers>

#include "numbers/number_writer.h"

namespace kalko {
namespace {

TEST(OutputFormats, ResetRestoresEveryPreset) {
    FormatTable table{};
    resetFormats(table);
    for (std::uint32_t i = 0; i < formatTypeCount; ++i) {
        EXPECT_EQ(table[i].word, formatPresets[i].word) << i;
        EXPECT_EQ(static_cast<std::uint32_t>(table[i].type()), i);
    }
    // The loop compares the table with formatPresets, so it would still pass if a preset itself
    // changed. This literal pins the word of entry 0.
    EXPECT_EQ(table[0].word, 0x03421044u);
    // The half rounds away from zero, 12345678.5 to 12345679, and groups of four counted from the
    // right give 1234,5679.
    EXPECT_EQ(writeReal(12345678.5L, table[4], 10), "1234,5679");
}

TEST(OutputFormats, PresetFields) {
    const NumberFormat automatic = formatPresets[0];
    EXPECT_EQ(automatic.get(FormatField::groupSize), 3u);
    EXPECT_EQ(automatic.get(FormatField::fractionDigits), 8u);
    EXPECT_EQ(automatic.get(FormatField::significantDigits), 8u);
    EXPECT_EQ(automatic.get(FormatField::exponentLimit), 8u);
    EXPECT_TRUE(automatic.has(FormatField::zeroOut));
    EXPECT_TRUE(automatic.has(FormatField::groupWhole));
    EXPECT_FALSE(automatic.has(FormatField::basePrefix));
    EXPECT_EQ(formatPresets[4].get(FormatField::truncation), static_cast<std::uint32_t>(Truncation::Round));
    EXPECT_EQ(formatPresets[4].get(FormatField::groupSize), 4u);
    EXPECT_EQ(formatPresets[5].get(FormatField::fractionDigits), 3u);
    EXPECT_EQ(formatPresets[3].get(FormatField::fractionDigits), 2u);
    EXPECT_TRUE(formatPresets[3].has(FormatField::trailingZeros));
}

TEST(OutputFormats, SelectionDefaultsToAutomatic) {
    FormatTable table = formatPresets;
    // The edit is made in the local table, so the check of selection 2 below compares with the
    // table's current entry, edit included.
    table[2].set(FormatField::fractionDigits, 3);
    EXPECT_EQ(selectedWord(table, defaultSelectedFormat).word, 0x03421044u);
    EXPECT_EQ(selectedWord(table, 2), table[2]);
    // A selection of 7 falls back to the word of entry 0, as the default selection does.
    EXPECT_EQ(selectedWord(table, 7).word, 0x03421044u);
}

// Each preset as a result is written with it.
TEST(OutputFormats, EveryPresetWritesItsExamples) {
    constexpr auto pi = std::numbers::pi_v<Extended>;
    // Some rows sit on either side of a switch. Under Automatic, eight whole digits stay plain
    // while ten go to an exponent. The fractional form of pi is the rational one with the whole
    // part taken out: 3 * 113 + 16 = 355. Where the fraction rounds away, as for 0.9999 and
    // 0.0001, only the whole number is written.
    struct Case {
        FormatType type;
        Extended x;
        const char* expected;
    } const cases[] = {
        {FormatType::Automatic,  1.0L / 3,      "0.3333333"},
        {FormatType::Automatic,  12345678.9L,   "12,345,679"},
        {FormatType::Automatic,  1234567891,    "1.2345679e+9"},
        {FormatType::Scientific, 0,             "0"},
        {FormatType::Scientific, 1,             "1"},
        {FormatType::Scientific, 123456789,     "1.2345679e+8"},
        {FormatType::Scientific, 1e-13L,        "0"},
        {FormatType::FixedPoint, 1234.5678L,    "1,234.5678"},
        {FormatType::FixedPoint, 1.0L / 3,      "0.33333333"},
        {FormatType::FixedPoint, 1234567891,    "1,234,567,891"},
        {FormatType::Currency,   1234.5L,       "1,234.50"},
        {FormatType::Currency,   0.126L,        "0.13"},
        {FormatType::Currency,   7,             "7.00"},
        {FormatType::Currency,   1e-13L,        "0.00"},
        {FormatType::Integer,    12345678.5L,   "1234,5679"},
        {FormatType::Integer,    -2.5L,         "-3"},
        {FormatType::Rational,   3.5L,          "7/2"},
        {FormatType::Rational,   pi,            "355/113"},
        {FormatType::Rational,   2,             "2"},
        {FormatType::Fractional, 3.5L,          "3 1/2"},
        {FormatType::Fractional, pi,            "3 16/113"},
        {FormatType::Fractional, 0.9999L,       "1"},
        {FormatType::Fractional, 0.0001L,       "0"},
    };
    for (const Case& c : cases) {
        // All rows share one expectation, so the trace is what tells which row failed.
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(writeValue(Value(c.x, 0), formatPresets[static_cast<std::uint32_t>(c.type)], 10), c.expected);
    }
}

}  // namespace
}  // namespace kalko
