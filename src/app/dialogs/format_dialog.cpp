/*
 * Describes each output format's page of options and carries their values between a packed format
 * word and plain integers. The dialog looks up each letter of its page with formatOption, edits
 * the copies from choicesOf and passes them to applyChoices.
 */
#include "app/dialogs/format_dialog.h"

namespace kalko {

namespace {

constexpr bool isRationalForm(FormatType type) {
    return type == FormatType::Rational || type == FormatType::Fractional;
}

constexpr bool everyLetterIsKnown() {
    for (const FormatDialogPage& page : formatDialogPages) {
        for (const char* letter = page.letters; *letter; ++letter) {
            bool found = false;
            for (const FormatOption& option : formatOptions) found = found || option.letter == *letter;
            if (!found) return false;
        }
    }
    return true;
}
// The dialog dereferences formatOption's result untested, so a letter missing from formatOptions
// must stop the build here.
static_assert(everyLetterIsKnown());

}  // namespace

const FormatDialogPage& formatDialogPage(FormatType type) {
    return formatDialogPages[static_cast<std::size_t>(type) % formatTypeCount];
}

std::optional<FormatOption> formatOption(FormatType type, char letter) {
    // The loop copies each option, so the changes for a denominator leave the shared table alone:
    // 'D' runs from 1 to 15 for Rational, from 0 to 15 for FixedPoint.
    for (FormatOption option : formatOptions) {
        if (option.letter != letter) continue;
        if (letter == 'D' && isRationalForm(type)) {
            option.caption = denominatorCaption;
            option.first = denominatorFirst;
        }
        return option;
    }
    return std::nullopt;
}

FormatChoices choicesOf(NumberFormat word) {
    return {
        .groupSize = static_cast<int>(word.get(FormatField::groupSize)),
        .fractionDigits = static_cast<int>(word.get(FormatField::fractionDigits)),
        .truncation = static_cast<int>(word.get(FormatField::truncation)),
        .significantDigits = static_cast<int>(word.get(FormatField::significantDigits)),
        .exponentLimit = static_cast<int>(word.get(FormatField::exponentLimit)),
        .flags = word.word & formatFlagBits,
    };
}

NumberFormat applyChoices(NumberFormat word, const FormatChoices& choices) {
    word.set(FormatField::groupSize, static_cast<std::uint32_t>(choices.groupSize));
    // choicesOf read the shared bits into both copies, but a page has a control for only one;
    // writing the other afterwards would put the old value back.
    if (word.type() == FormatType::Integer) {
        word.set(FormatField::truncation, static_cast<std::uint32_t>(choices.truncation));
    } else {
        word.set(FormatField::fractionDigits, static_cast<std::uint32_t>(choices.fractionDigits));
    }
    word.set(FormatField::significantDigits, static_cast<std::uint32_t>(choices.significantDigits));
    word.set(FormatField::exponentLimit, static_cast<std::uint32_t>(choices.exponentLimit));
    word.word = (word.word & ~formatFlagBits) | (choices.flags & formatFlagBits);
    return word;
}

}  // namespace kalko
