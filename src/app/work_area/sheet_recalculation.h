// "Recalculate All" as plain text: what the recalculation writes for one
// line of the sheet. No control involved.
#pragma once

#include <string_view>
#include <vector>

#include "app/work_area/text_attributes.h"
#include "expr/line_rules.h"

namespace kalko {

// A piece of a line in one colour; the text lies in the answer it came from.
struct LineRun {
    std::string_view text;
    TextAttributes colour;
};

// Every line is answered as Enter answers it and becomes the line that Enter
// leaves, without the copy of the result below: the rule of the kalko
// filter, so that a sheet recalculated in either reads the same. The runs are
// the expression black and " = result" blue, a bare expression black, an
// error line red; none where the line has no expression.
std::vector<LineRun> recalculatedLine(const LineAnswer& answer);

}  // namespace kalko
