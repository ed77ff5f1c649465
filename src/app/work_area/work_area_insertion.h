// Text that buttons and menu items put into the current line of the work
// area: how the pieces are joined and where the caret lands, and the base
// directive that may open a line. Plain text, no control involved.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalko {

struct ComposedLine {
    std::string text;
    int caret = 0;  // offset from the start of the line
    // Where the selection stands in the text: head and tail stand at its ends.
    std::size_t selectionAt = 0;
};

// The new line made of what stood before the selection (head), the inserted
// text in front of it (before), the selection, the inserted text behind it
// (after) and what stood behind the selection (tail). With nothing selected
// the caret lands just inside the first "(" of before; with a selection it
// lands in front of a separator that ends before, behind one that starts
// after, or at the selection's end.
ComposedLine composeLine(std::string_view head, std::string_view before, std::string_view selection,
                         std::string_view after, std::string_view tail);

struct BaseDirective {
    int length = 0;            // leading blanks, "'", digits and their blanks; 0 when none
    std::uint64_t base = 10;
};

// The output-base directive that opens a line ("'16 " of "'16 255"), after
// any leading characters up to code 32. A base outside 2 to 36 raises
// "wrong numeric base".
BaseDirective readBaseDirective(std::string_view line);
int baseDirectiveLength(std::string_view line);

}  // namespace kalko
