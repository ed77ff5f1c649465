#include "expr/line_rules.h"

#include <algorithm>
#include <cstring>

#include "base/char_classes.h"
#include "base/errors.h"
#include "base/scanner.h"
#include "expr/parser.h"
#include "numbers/fpu.h"
#include "numbers/number_writer.h"

namespace kalko {

namespace {

// Both inline: a sheet strips every line.
[[gnu::always_inline]] inline std::string_view trim(std::string_view text) {
    while (!text.empty() && isControlOrSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isControlOrSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The end of the text without the characters 1 to 32 at its end; 0 when
// nothing else is left.
std::size_t trimmedEnd(std::string_view text) {
    const std::string_view kept = trim(text);
    // Leading blanks count towards the end: for " 2+3  " the kept part starts at 1 and has 3
    // characters, giving 4.
    return kept.empty() ? 0 : static_cast<std::size_t>(kept.data() - text.data()) + kept.size();
}

// `mark` is the place of the line's first "=", npos for none.
[[gnu::always_inline]] inline std::string_view strippedExpression(std::string_view line, std::size_t mark) {
    if (mark < 2) return {};
    return trim(line.substr(0, mark));
}

[[gnu::always_inline]] inline std::string_view strippedExpression(std::string_view line) {
    return strippedExpression(line, line.find(resultMarkChar));
}

// The result appended to `out` by the writer's general steps, with the base
// prefix when the expression asks for another base.
void appendFullResult(const Evaluation& evaluation, NumberFormat format, std::string& out) {
    if (evaluation.outputBase == 10) {
        appendValue(out, evaluation.value, format, 10);
    } else {
        NumberFormat prefixed = format;
        prefixed.setFlag(FormatField::basePrefix, true);
        appendValue(out, evaluation.value, prefixed, evaluation.outputBase);
    }
}

// A real result in base 10 may take the writer's short path.
bool isShortDecimal(const Evaluation& evaluation) {
    return evaluation.outputBase == 10 && evaluation.value.isReal();
}

// The result appended to `out`, by the short path where it answers.
void appendResult(const Evaluation& evaluation, NumberFormat format, std::string& out) {
    if (!isShortDecimal(evaluation) || !appendShortDecimal(out, evaluation.value.re, format))
        appendFullResult(evaluation, format, out);
}

}  // namespace

std::string stripResult(std::string_view line) { return std::string(strippedExpression(line)); }

constexpr char separator[] = {' ', resultMarkChar, ' ', '\0'};

std::string resultSeparator() { return separator; }

namespace {

// `f` is the place of the line's first "=", npos for none.
bool holdsOldResult(std::string_view line, std::size_t f) {
    if (f == std::string_view::npos || f < 2 || !isControlOrSpace(line[f - 1])) return false;
    if (f + 1 < line.size() && !isControlOrSpace(line[f + 1])) return false;
    return !trim(line.substr(0, f)).empty();
}

}  // namespace

bool holdsOldResult(std::string_view line) { return holdsOldResult(line, line.find(resultMarkChar)); }

// Must cut at the same place as strippedExpression, but answers an offset into the untrimmed line.
std::size_t expressionEnd(std::string_view line) {
    const std::size_t f = line.find(resultMarkChar);
    if (f == std::string_view::npos) return trimmedEnd(line);
    if (f < 2) return 0;
    return trimmedEnd(line.substr(0, f));
}

std::string errorTail(std::int32_t code) {
    return " " + markText(ResultMark) + " Error (" + errorMessage(code) + ")";
}

LineAnswer answerLine(std::string_view line, NumberFormat format) {
    LineAnswer answer;
    answerLine(line, format, answer);
    return answer;
}

void answerLine(std::string_view line, NumberFormat format, LineAnswer& answer) {
    keepExtendedPrecision();
    answer.action = LineAction::NewLine;
    answer.expression.clear();
    answer.result.clear();
    answer.errorText.clear();
    answer.code = 0;
    answer.caret = 0;
    if (line.empty()) return;
    answer.expression.append(strippedExpression(line));
    if (answer.expression.empty()) {
        answer.action = LineAction::Empty;
        return;
    }
    try {
        appendResult(evaluate(answer.expression), format, answer.result);
        answer.action = answer.result == answer.expression ? LineAction::Bare : LineAction::Result;
    } catch (const Except& e) {
        answer.result.clear();  // what the writer had written before its error
        answer.action = LineAction::Error;
        answer.code = e.code;
        answer.errorText = answer.expression + errorTail(e.code);
        // An error whose place nobody knows is shown at the end of the
        // expression, not before the line.
        answer.caret = errorPosition == unknownPosition
                           ? static_cast<std::int32_t>(answer.expression.size())
                           : errorPosition;
    }
}

std::string sheetLine(const LineAnswer& answer) {
    std::string line;
    appendSheetLine(answer, line);
    return line;
}

// Appends without clearing and adds no line break; both are left to the caller. Empty lines add
// nothing, so their blanks are not kept.
void appendSheetLine(const LineAnswer& answer, std::string& text) {
    switch (answer.action) {
    case LineAction::NewLine:
    case LineAction::Empty: return;
    case LineAction::Bare: text += answer.expression; return;
    case LineAction::Result:
        text += answer.expression;
        text += separator;
        text += answer.result;
        return;
    case LineAction::Error: text += answer.errorText; return;
    }
}

namespace {

// The room after an expression for its common result, the separator and a
// short decimal, with one more for the line's break; the zeros that the
// parser reads past the expression go where the separator comes.
constexpr std::size_t shortPiece = sizeof separator - 1 + shortDecimalRoom;
static_assert(shortPiece >= evaluationPadding);

// The rest of a sheet line whose result the short path does not write: the
// expression in `text` kept, then the separator and the general result
// unless that reads as the expression.
[[gnu::noinline]] void keepFullAnswer(const Evaluation& evaluation, std::size_t expressionSize,
                                      NumberFormat format, SheetText& text) {
    std::string result;
    appendFullResult(evaluation, format, result);
    const std::string_view expression(text.room(0), expressionSize);
    text.keep(expressionSize);
    if (result != expression) {
        text.append(separator);
        text.append(result);
    }
}

// A line's answer and its break appended to `text`; `mark` is the place of
// its first "=", npos for none.
[[gnu::always_inline]] inline void answerInto(std::string_view line, std::size_t mark, NumberFormat format,
                                              SheetText& text) {
    const std::string_view expression = strippedExpression(line, mark);
    if (expression.empty()) {
        text.append('\n');
        return;
    }
    // The expression is copied once, into the text, and the parser reads it
    // there; nothing is kept until the line's answer is complete.
    char* const start = text.room(expression.size() + shortPiece + 1);
    std::memcpy(start, expression.data(), expression.size());
    char* const after = start + expression.size();
    std::fill_n(after, evaluationPadding, '\0');
    try {
        const Evaluation evaluation = evaluateInPlace(std::string_view(start, expression.size()));
        if (isShortDecimal(evaluation)) {
            // The separator, the result and the break in one piece, moved
            // behind the expression by a copy of the piece's whole room,
            // whatever the result's length: a few moves instead of a call.
            // What it takes along past the break lands in the room beyond
            // the text.
            char piece[2 * shortPiece + 1];
            char* const end = piece + shortPiece;
            if (char* const result = writeShortDecimal(end, evaluation.value.re, format)) {
                char* first = end;
                if (std::string_view(result, static_cast<std::size_t>(end - result)) != expression) {
                    first = result - (sizeof separator - 1);
                    std::memcpy(first, separator, sizeof separator - 1);
                }
                *end = '\n';
                std::memcpy(after, first, shortPiece + 1);
                text.keep(expression.size() + static_cast<std::size_t>(end - first) + 1);
                return;
            }
        }
        keepFullAnswer(evaluation, expression.size(), format, text);
    } catch (const Except& e) {
        text.keep(expression.size());
        text.append(errorTail(e.code));
    }
    text.append('\n');
}

// The first "=" from `p` on, or `end`.
const char* nextResultMark(const char* p, const char* end) {
    const void* const mark = std::memchr(p, resultMarkChar, static_cast<std::size_t>(end - p));
    return mark ? static_cast<const char*>(mark) : end;
}

}  // namespace

std::size_t answerSheetLines(std::string_view lines, bool recalculate, NumberFormat format, SheetText& text,
                             std::size_t limit) {
    if (lines.empty()) return 0;  // memchr takes no null pointer, not even for nothing
    // Once for all the lines: nothing else runs between them.
    keepExtendedPrecision();
    const char* p = lines.data();
    const char* const end = p + lines.size();
    // The next "=", searched once for all the lines before it: most lines of
    // a sheet to evaluate hold none.
    const char* mark = nextResultMark(p, end);
    while (const void* const found = std::memchr(p, '\n', static_cast<std::size_t>(end - p))) {
        const char* const lineEnd = static_cast<const char*>(found);
        if (mark < p) mark = nextResultMark(p, end);
        const std::string_view line(p, static_cast<std::size_t>(lineEnd - p));
        const std::size_t f = mark < lineEnd ? static_cast<std::size_t>(mark - p) : std::string_view::npos;
        if (recalculate && !holdsOldResult(line, f)) {
            text.append(line);
            text.append('\n');
        } else {
            answerInto(line, f, format, text);
        }
        p = lineEnd + 1;
        if (text.size() >= limit) break;
    }
    return static_cast<std::size_t>(p - lines.data());
}

}  // namespace kalko
