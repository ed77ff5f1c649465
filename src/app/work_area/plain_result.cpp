/*
 * Evaluates a line twice from the same random state, first to compare it with what Enter would
 * leave, then with group marks off to get the text to copy.
 */
#include "app/work_area/plain_result.h"

#include "expr/line_rules.h"
#include "library/random_generator.h"

namespace kalko {

NumberFormat plainFormat(NumberFormat format) {
    format.setFlag(FormatField::groupFraction, false);
    if (format.type() != FormatType::Scientific) format.setFlag(FormatField::groupWhole, false);
    return format;
}

ResultCopy resultCopy(std::string_view line, NumberFormat format) {
    const RandomGenerator kept = randomGenerator;
    const LineAnswer shown = answerLine(line, format);
    // Restored before the second evaluation too, so a line that draws random numbers gives the
    // same value in both.
    randomGenerator = kept;
    if (shown.action != LineAction::Result && shown.action != LineAction::Bare) return {.enter = true, .text = std::nullopt};

    ResultCopy copy{.enter = sheetLine(shown) != line, .text = std::nullopt};
    // The same value again, written without group marks.
    const LineAnswer plain = answerLine(line, plainFormat(format));
    randomGenerator = kept;
    if (plain.action == LineAction::Result || plain.action == LineAction::Bare) copy.text = plain.result;
    return copy;
}

}  // namespace kalko
