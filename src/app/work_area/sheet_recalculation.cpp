/*
 * Turns one evaluated answer into coloured runs, chosen by its action alone.
 */
#include "app/work_area/sheet_recalculation.h"

#include <string>

namespace kalko {

namespace {

constexpr TextAttributes black = textAttribute::SetColour;
constexpr TextAttributes blue = textAttribute::SetColour | textAttribute::Blue;
constexpr TextAttributes red = textAttribute::SetColour | textAttribute::Red;

}  // namespace

std::vector<LineRun> recalculatedLine(const LineAnswer& answer) {
    // Static because a run only views its text: a local string would be destroyed before the
    // caller reads the run.
    static const std::string separator = resultSeparator();
    switch (answer.action) {
    case LineAction::NewLine:
    case LineAction::Empty: return {};
    case LineAction::Bare: return {{answer.expression, black}};
    case LineAction::Result: return {{answer.expression, black}, {separator, blue}, {answer.result, blue}};
    case LineAction::Error: return {{answer.errorText, red}};
    }
    return {};
}

}  // namespace kalko
