// What the output format dialog offers for each format and how its choices
// go back into the format's word.
//
// Each format shows the options of its letter string, in that order; each
// letter is one control bound to one field or flag of the word:
//
//   const FormatDialogPage& page = formatDialogPage(FormatType::Scientific);   // "GSIZFE.+"
//   FormatOption g = formatOption(FormatType::Scientific, 'G');   // "Number of digits in a group", 2 to 8
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "numbers/output_formats.h"

namespace kalko {

enum class OptionControl {
    Number,      // a numeric drop-down over a range
    Truncation,  // the drop-down list of the truncation methods
    Check,       // a check box on one flag bit
};

struct FormatOption {
    char letter;
    OptionControl control;
    const char* caption;
    FormatField field;
    int first = 0;  // the range of a numeric drop-down
    int last = 0;
};

constexpr std::array<FormatOption, 12> formatOptions = {{
    {'G', OptionControl::Number,     "Number of digits in a group",    FormatField::groupSize,         2, 8},
    {'S', OptionControl::Number,     "Maximum significant digits",     FormatField::significantDigits, 1, 30},
    {'D', OptionControl::Number,     "Maximum fractional digits",      FormatField::fractionDigits,    0, 15},
    {'X', OptionControl::Number,     "Fixed point exponent limit",     FormatField::exponentLimit,     2, 15},
    {'T', OptionControl::Truncation, "Truncation method",              FormatField::truncation},
    {'I', OptionControl::Check,      "Zero-out insignificant values",  FormatField::zeroOut},
    {'Z', OptionControl::Check,      "Show trailing zeros",            FormatField::trailingZeros},
    {'W', OptionControl::Check,      "Group digits in the whole part", FormatField::groupWhole},
    {'F', OptionControl::Check,      "Group digits in the fraction",   FormatField::groupFraction},
    {'E', OptionControl::Check,      "Always show 'e'",                FormatField::alwaysExponent},
    {'.', OptionControl::Check,      "Always show the decimal mark",   FormatField::alwaysDecimalMark},
    {'+', OptionControl::Check,      "Show + for positive values",     FormatField::showPlus},
}};

// The rational forms read the fraction digits as the denominator's digits.
constexpr const char* denominatorCaption = "Maximum denominator digits";
constexpr int denominatorFirst = 1;

// The items of the truncation list; an item's index is the field's value.
constexpr std::array<const char*, 5> truncationMethods = {"round", "sRound", "floor", "ceiling", "whole"};

struct FormatDialogPage {
    const char* title;
    const char* letters;
};

// The option letters of each format, indexed by format type.
constexpr std::array<const char*, formatTypeCount> formatLetters = {
    "GSDXIZWF.+",  // Automatic
    "GSIZFE.+",    // Scientific
    "GDIZWF.+",    // FixedPoint
    "GDZWF.+",     // Currency
    "GTW+",        // Integer
    "GDF+",        // Rational
    "GDWF+",       // Fractional
};

// Indexed by format type; the titles are the output formats' own.
constexpr std::array<FormatDialogPage, formatTypeCount> formatDialogPages = [] {
    std::array<FormatDialogPage, formatTypeCount> pages{};
    for (std::size_t i = 0; i < formatTypeCount; ++i) pages[i] = {outputFormats[i].title, formatLetters[i]};
    return pages;
}();

const FormatDialogPage& formatDialogPage(FormatType type);

// The option of a letter as the format shows it; none for an unknown letter.
std::optional<FormatOption> formatOption(FormatType type, char letter);

// The seven flag bits, which the dialog's check boxes edit as one word.
constexpr std::uint32_t formatFlagBits = 0x7F;

// The dialog's copies of the word's fields, which its controls change.
struct FormatChoices {
    int groupSize = 0;
    int fractionDigits = 0;
    int truncation = 0;
    int significantDigits = 0;
    int exponentLimit = 0;
    std::uint32_t flags = 0;  // the seven flag bits
};

FormatChoices choicesOf(NumberFormat word);

// The word with the choices written back: the truncation for Integer, the
// fraction digits for every other format (the two share bits, so only one is
// written), the other fields, then the flag bits. Raises "internal fault"
// for a choice wider than its field.
NumberFormat applyChoices(NumberFormat word, const FormatChoices& choices);

}  // namespace kalko
