/*
 * Restores the preset words and selects one by index.
 */
#include "numbers/output_formats.h"

namespace kalko {

void resetFormats(FormatTable& table) { table = formatPresets; }

NumberFormat selectedWord(const FormatTable& table, std::uint32_t selectedFormat) {
    // The index is unsigned, so a wrapped -1 falls back too.
    return table[selectedFormat < formatTypeCount ? selectedFormat : defaultSelectedFormat];
}

}  // namespace kalko
