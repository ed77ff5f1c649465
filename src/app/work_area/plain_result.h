// The result of a line as "Copy Result" hands it to other programs: written
// from the value in the selected format, without group marks, so that what
// reads it back takes the number it is. The decimal mark, the exponent, a
// fraction, a complex pair and a base prefix stay as the line shows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numbers/number_format.h"

namespace kalko {

// The word without its group marks. In Scientific the whole-part group bit
// asks for the exponent instead, and stays.
NumberFormat plainFormat(NumberFormat format);

struct ResultCopy {
    // The line does not read as Enter would leave it: Enter's evaluation runs
    // first, and the copy is the result it writes.
    bool enter = false;
    // The plain text of the result; none for a line without an expression or
    // with an error.
    std::optional<std::string> text;
};

// What Copy Result does with the current line, evaluated with `format`, the
// word Enter writes with. The random generator is left as it was, so that an
// Enter that follows draws the same numbers and writes this very result.
ResultCopy resultCopy(std::string_view line, NumberFormat format);

}  // namespace kalko
