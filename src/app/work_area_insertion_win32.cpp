/*
 * Splits the current line into head, selection and tail, has composeLine join them with the new
 * text, then writes the whole line back and sets the caret.
 */
#include "app/work_area_insertion_win32.h"

#include <richedit.h>

#include <algorithm>
#include <string>

#include "app/text_attributes.h"
#include "app/work_area_format_win32.h"
#include "app/work_area_insertion.h"
#include "expr/line_rules.h"
#include "base/scanner.h"

namespace kalko {

void insertIntoLine(WorkArea& workArea, std::string_view before, std::string_view after, bool wrapLine) {
    HWND window = workArea.window;
    const Line line = currentLine(workArea);
    std::string head;
    std::string selection;
    std::string tail;
    if (wrapLine) {
        const BaseDirective directive = readBaseDirective(line.text);
        // Rebuilt from the number, so leading blanks go and one blank follows. A wrong base raises
        // before the control is changed.
        if (directive.length != 0) head = markText(BaseMark) + std::to_string(directive.base) + " ";
        selection = stripResult(std::string_view(line.text).substr(static_cast<std::size_t>(directive.length)));
    } else {
        CHARRANGE range = {};
        SendMessageA(window, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
        // The selection may reach beyond the line: with a line from 100 to 110, a selection from
        // 95 to 104 gives offsets 0 and 4.
        const auto clamp = [&](LONG at) { return std::clamp(static_cast<int>(at), line.start, line.end) - line.start; };
        const auto a = static_cast<std::size_t>(std::min(clamp(range.cpMin), clamp(range.cpMax)));
        const auto b = static_cast<std::size_t>(std::max(clamp(range.cpMin), clamp(range.cpMax)));
        head = line.text.substr(0, a);
        selection = line.text.substr(a, b - a);
        tail = line.text.substr(b);
    }
    const ComposedLine composed = composeLine(head, before, selection, after, tail);
    replaceRange(window, composed.text, textAttribute::Undoable, line.start, line.end);
    // The composed caret counts from the line's start, so that is added back.
    setCaret(window, line.start + composed.caret, 0);
}

}  // namespace kalko
