/*
 * Joins a line from up to five pieces while tracking the caret and the selection's offset, and
 * separately parses a base directive at a line's start. Both work on plain strings and return
 * their answers by value, so a caller can compute the whole edit before touching a control.
 */
#include "app/work_area/work_area_insertion.h"

#include "base/char_classes.h"
#include "base/errors.h"
#include "base/scanner.h"
#include "base/value.h"
#include "library/integer_conversion.h"
#include "numbers/number_reader.h"

namespace kalko {

namespace {

// The separator that the templates put between arguments, with its blank.
std::string argumentGap() { return markText(ListSeparator) + " "; }

}  // namespace

ComposedLine composeLine(std::string_view head, std::string_view before, std::string_view selection,
                         std::string_view after, std::string_view tail) {
    std::string t(head);
    std::size_t mark = 0;
    if (!before.empty()) {
        if (!t.empty() && !isBlank(t.back())) t += ' ';
        mark = t.size();
        t += before;
    }
    int caret = static_cast<int>(t.size());
    std::size_t selectionAt = t.size();

    // With head "2 +" and before "sin(", a blank is added, mark is 4 and the caret lands at 4 + 3
    // + 1 = 8.
    if (selection.empty()) {
        const std::size_t paren = before.find(markChar(OpenParen));
        if (paren != std::string_view::npos) caret = static_cast<int>(mark + paren + 1);
    } else {
        // The selection is kept apart from a name it would otherwise run into.
        if (!t.empty() && ((before.empty() && !isBlank(t.back())) || (!before.empty() && isLetterOrDigit(t.back())))) {
            t += ' ';
            ++caret;
        }
        selectionAt = t.size();
        t += selection;
        const std::string gap = argumentGap();
        // The 2 in both branches is the separator and its blank, so the caret stops in front of
        // the gap or steps over it.
        if (before.ends_with(gap)) {
            caret -= 2;
        } else if (after.starts_with(gap)) {
            caret += static_cast<int>(selection.size()) + 2;
        } else {
            caret += static_cast<int>(selection.size());
        }
    }

    t += after;
    if (!tail.empty()) {
        if (!t.empty()) t += ' ';
        t += tail;
    }
    return {t, caret, selectionAt};
}

BaseDirective readBaseDirective(std::string_view line) {
    int p = 0;
    while (p < static_cast<int>(line.size()) && static_cast<unsigned char>(line[p]) <= 32) ++p;
    if (charAt(line, static_cast<std::size_t>(p)) != markChar(BaseMark)) return {};
    Extended digits = 0;
    const int c = readDigits(line, p + 1, 10, digits);
    if (c == 0) return {};
    // Digits without blanks behind them are no directive, so even 99 raises nothing there; "'16
    // 255" gives length 1 + 2 + 1 = 4.
    const int blanks = matchToken(Blanks, line, p + 1 + c, false);
    if (blanks == 0) return {};
    Value v(digits, 0);
    v.start = p + 1;
    v.realEnd = v.end = p + 1 + c;
    const std::uint64_t base = toUnsigned64(v, Throw, -1);
    if (base < 2 || base > 36) raiseError(WrongBase, p + 1 + c);
    return {p + 1 + c + blanks, base};
}

int baseDirectiveLength(std::string_view line) { return readBaseDirective(line).length; }

}  // namespace kalko
