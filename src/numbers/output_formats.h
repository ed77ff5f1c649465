// The seven output formats: one NumberFormat word per format type, their
// presets, and the choice of the format that results are written in.
#pragma once

#include <array>
#include <cstdint>

#include "numbers/number_format.h"

namespace kalko {

// Indexed by format type; the type field of each word equals its index.
using FormatTable = std::array<NumberFormat, formatTypeCount>;

// The seven formats: the name the kalko command takes, the caption of the
// format's menu entries, the title of its options dialog, and the preset word.
struct OutputFormat {
    const char* name;
    const char* caption;
    const char* title;
    NumberFormat preset;
};
constexpr std::array<OutputFormat, formatTypeCount> outputFormats = {{
    // Automatic:  group 3, 8 fraction, 8 significant, exponent limit 8, zeroOut, groupWhole
    {"automatic",  "&Automatic",   "Automatic Format",   NumberFormat{0x03421044}},
    // Scientific: group 3, 8 significant, zeroOut
    {"scientific", "&Scientific",  "Scientific Format",  NumberFormat{0x13020040}},
    // FixedPoint: group 3, 8 fraction, zeroOut, groupWhole
    {"fixed",      "&Fixed point", "Fixed-Point Format", NumberFormat{0x23400044}},
    // Currency:   group 3, 2 fraction, trailingZeros, groupWhole
    {"currency",   "&Currency",    "Currency Format",    NumberFormat{0x33100014}},
    // Integer:    "round", group 4, groupWhole
    {"integer",    "&Integer",     "Integer Format",     NumberFormat{0x44000004}},
    // Rational:   group 3, 3 denominator digits
    {"rational",   "&Rational",    "Rational Format",    NumberFormat{0x53180000}},
    // Fractional: group 3, 3 denominator digits, groupWhole
    {"fractional", "Frac&tional",  "Fractional Format",  NumberFormat{0x63180004}},
}};

constexpr FormatTable formatPresets = [] {
    FormatTable table{};
    for (std::uint32_t i = 0; i < formatTypeCount; ++i) table[i] = outputFormats[i].preset;
    return table;
}();

constexpr bool typesMatchIndices(const FormatTable& table) {
    for (std::uint32_t i = 0; i < formatTypeCount; ++i) {
        if (table[i].get(FormatField::type) != i) return false;
    }
    return true;
}
static_assert(typesMatchIndices(formatPresets));

constexpr std::uint32_t defaultSelectedFormat = 0;  // Automatic

// Every word back to its preset.
void resetFormats(FormatTable& table);

// The word results are written with; a selection outside 0 to 6 (a damaged
// stored value) falls back to the default format.
NumberFormat selectedWord(const FormatTable& table, std::uint32_t selectedFormat);

}  // namespace kalko
