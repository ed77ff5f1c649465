/*
 * Checks which options the number-format dialog offers for a format type, and how the user's
 * choices get into the packed format word. The first tests fetch a page by type and look up its
 * letters as options. The later ones unpack a word with choicesOf, change some choices and pack
 * them over the same word with applyChoices. Fields overlap in the word, so a field that the
 * format type does not use has to keep its old bits.
 */
#include "app/dialogs/format_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "base/errors.h"
#include "numbers/output_formats.h"

namespace kalko {
namespace {

TEST(FormatDialogPages, EachFormatShowsItsOptionsInOrder) {
    const std::string scientific = formatDialogPage(FormatType::Scientific).letters;
    std::string captions;
    for (char letter : scientific) captions += std::string(formatOption(FormatType::Scientific, letter)->caption) + "|";
    EXPECT_EQ(captions,
              "Number of digits in a group|Maximum significant digits|Zero-out insignificant values|"
              "Show trailing zeros|Group digits in the fraction|Always show 'e'|Always show the decimal mark|"
              "Show + for positive values|");
    EXPECT_STREQ(formatDialogPage(FormatType::Integer).title, "Integer Format");
    EXPECT_STREQ(formatDialogPage(FormatType::Integer).letters, "GTW+");
    EXPECT_STREQ(formatDialogPage(FormatType::FixedPoint).title, "Fixed-Point Format");
    EXPECT_FALSE(formatOption(FormatType::Automatic, 'Q').has_value());
}

// The D option comes from one shared table entry, adapted to the type on the copy that is
// returned. Rational and Fractional get another caption and the range 1 to 15 in place of 0 to 15.
TEST(FormatDialogPages, TheRationalFormsAskForDenominatorDigits) {
    struct Case {
        FormatType type;
        const char* caption;
        int first;
    };
    const Case cases[] = {
        {FormatType::Automatic,  "Maximum fractional digits",  0},
        {FormatType::FixedPoint, "Maximum fractional digits",  0},
        {FormatType::Currency,   "Maximum fractional digits",  0},
        {FormatType::Rational,   "Maximum denominator digits", 1},
        {FormatType::Fractional, "Maximum denominator digits", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const FormatOption d = *formatOption(c.type, 'D');
        EXPECT_STREQ(d.caption, c.caption);
        EXPECT_EQ(d.first, c.first);
        EXPECT_EQ(d.last, 15);
        EXPECT_EQ(d.field, FormatField::fractionDigits);
    }
    // The shared table itself keeps the plain caption.
    EXPECT_STREQ(formatOptions[2].caption, "Maximum fractional digits");
}

TEST(FormatChoices, UnchangedChoicesGiveTheWordBack) {
    for (const OutputFormat& format : outputFormats) {
        SCOPED_TRACE(format.name);
        EXPECT_EQ(applyChoices(format.preset, choicesOf(format.preset)), format.preset);
    }
    // Bits beyond the fields (the base prefix is a flag bit too) survive as well.
    const NumberFormat odd{0x3FFFFFFF};
    EXPECT_EQ(applyChoices(odd, choicesOf(odd)), odd);
}

TEST(FormatChoices, IntegerWritesTheTruncationAndTheOthersTheFractionDigits) {
    // Integer preset: truncation "round" in the bits it shares with the fraction digits.
    FormatChoices integer = choicesOf(NumberFormat{0x44000004});
    integer.truncation = 2;       // floor
    // The fraction digits start at bit 19, so a written 31 would set 0xF80000 and run over the
    // truncation, which is 2 << 21 = 0x400000 here.
    integer.fractionDigits = 31;  // not Integer's: never written
    EXPECT_EQ(applyChoices(NumberFormat{0x44000004}, integer).word, 0x44400004u);

    // The low fraction-digit bits under the truncation stay as they were.
    const NumberFormat mixed{0x44180004};
    FormatChoices ceiling = choicesOf(mixed);
    ceiling.truncation = 3;
    EXPECT_EQ(applyChoices(mixed, ceiling).word, 0x44780004u);

    FormatChoices fixed = choicesOf(NumberFormat{0x23400044});
    fixed.fractionDigits = 15;
    fixed.truncation = 0;  // not FixedPoint's
    // Group size 2 becomes 0x02000000, the 15 digits become 15 << 19 = 0x780000, and the flags
    // 0x44 are replaced as a whole by 0x01. Had the truncation 0 been written too, it would have
    // cleared 0x600000 and left 3 digits.
    fixed.groupSize = 2;
    fixed.flags = 0x01;
    EXPECT_EQ(applyChoices(NumberFormat{0x23400044}, fixed).word, 0x22780001u);
}

TEST(FormatChoices, ScientificAlwaysExponentIsTheFlagBitOfItsMask) {
    const NumberFormat scientific{0x13020040};
    FormatChoices choices = choicesOf(scientific);
    EXPECT_EQ(choices.flags, 0x40u);
    choices.flags |= static_cast<std::uint32_t>(FormatField::alwaysExponent);
    const NumberFormat changed = applyChoices(scientific, choices);
    EXPECT_TRUE(changed.has(FormatField::alwaysExponent));
    EXPECT_EQ(changed.word, 0x13020044u);
}

TEST(FormatChoices, AChoiceWiderThanItsFieldIsAnInternalFault) {
    FormatChoices choices = choicesOf(NumberFormat{0x03421044});
    // The group size has the four bits just below the type. 16 << 24 is 0x10000000, which would
    // turn this Automatic word into a Scientific one, so applyChoices throws.
    choices.groupSize = 16;
    try {
        applyChoices(NumberFormat{0x03421044}, choices);
        FAIL() << "no error";
    } catch (const Except& error) {
        EXPECT_EQ(error.code, InternalFault);
    }
}

}  // namespace
}  // namespace kalko
