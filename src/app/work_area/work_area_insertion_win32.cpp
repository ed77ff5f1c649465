/*
 * Turns a button's text into one replacement of the current line. The line is cut into head,
 * selection and tail, composeLine joins them as single-byte text, and the result is rebuilt in
 * wide characters before it is written.
 */
#include "app/work_area/work_area_insertion_win32.h"

#include <richedit.h>

#include <algorithm>
#include <string>

#include "app/work_area/text_attributes.h"
#include "app/work_area/work_area_format_win32.h"
#include "app/work_area/work_area_insertion.h"
#include "base/scanner.h"
#include "expr/line_rules.h"

namespace kalko {

void insertIntoLine(WorkArea& workArea, std::string_view before, std::string_view after, bool wrapLine) {
    HWND window = workArea.window;
    const Line line = currentLine(workArea);
    std::string head;
    std::string selection;
    std::string tail;
    // Where the selection and the tail stand in the line.
    std::size_t selectionFrom = 0;
    std::size_t tailFrom = line.text.size();
    if (wrapLine) {
        // A wrong base raises here, before anything is written, so the line stays as it was. The
        // head is rebuilt from the number, which drops leading blanks and leaves one behind the
        // digits.
        const BaseDirective directive = readBaseDirective(line.text);
        if (directive.length != 0) head = markText(BaseMark) + std::to_string(directive.base) + " ";
        selection = stripResult(std::string_view(line.text).substr(static_cast<std::size_t>(directive.length)));
        selectionFrom = static_cast<std::size_t>(directive.length);
        while (selectionFrom < line.text.size() && static_cast<unsigned char>(line.text[selectionFrom]) <= 32)
            ++selectionFrom;
    } else {
        CHARRANGE range = {};
        SendMessageW(window, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
        // Parts of the selection outside the line are cut off: for a line from 10 to 20, a
        // selection from 5 to 13 becomes 0 to 3.
        const auto clamp = [&](LONG at) { return std::clamp(static_cast<int>(at), line.start, line.end) - line.start; };
        const auto a = static_cast<std::size_t>(std::min(clamp(range.cpMin), clamp(range.cpMax)));
        const auto b = static_cast<std::size_t>(std::max(clamp(range.cpMin), clamp(range.cpMax)));
        head = line.text.substr(0, a);
        selection = line.text.substr(a, b - a);
        tail = line.text.substr(b);
        selectionFrom = a;
        tailFrom = b;
    }
    const ComposedLine composed = composeLine(head, before, selection, after, tail);
    // What came from the line keeps the characters that the line holds.
    const std::string_view text = composed.text;
    const std::size_t selectionEnd = composed.selectionAt + selection.size();
    // Offsets in the single-byte text also count wide characters. For "2+30" with "30" selected,
    // "sin(" and ")" compose "2+ sin(30)": the selection stands at 7, so the next piece is "
    // sin(", blank included.
    std::wstring written = wrapLine ? wideText(head) : line.characters.substr(0, head.size());
    written += wideText(text.substr(head.size(), composed.selectionAt - head.size()));
    written += line.characters.substr(selectionFrom, selection.size());
    written += wideText(text.substr(selectionEnd, text.size() - tail.size() - selectionEnd));
    written += line.characters.substr(tailFrom, tail.size());
    replaceRange(window, written, textAttribute::Undoable, line.start, line.end);
    setCaret(window, line.start + composed.caret, 0);
}

}  // namespace kalko
