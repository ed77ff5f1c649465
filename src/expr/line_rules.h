// What Enter does to one line of the work area, as plain text: the rules
// that the work area applies to its control and the kalko command to its
// output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "expr/sheet_text.h"
#include "numbers/number_format.h"

namespace kalko {

// The expression part of a line: the text before its first "=", trimmed of
// characters 1 to 32 at both ends. Empty when the "=" is the first or second
// character.
std::string stripResult(std::string_view line);

enum class LineAction {
    NewLine,  // the line is empty: open a new line below, evaluate nothing
    Empty,    // no expression: the line's characters go, the paragraph stays
    Bare,     // the result reads as the expression: the line keeps it alone
    Result,   // expression, " = " result in blue, an empty line, the result
    Error,    // expression " = Error (message)" in red, caret at the error
};

struct LineAnswer {
    LineAction action = LineAction::NewLine;
    std::string expression;  // Bare, Result, Error
    std::string result;      // Result: the result text, base prefix included
    std::string errorText;   // Error: the whole text of the red line
    std::int32_t code = 0;   // Error: the error code
    std::int32_t caret = 0;  // Error: caret offset from the start of the line; the
                             // expression's end when the position is unknown
};

// The blue piece between expression and result: " = ".
std::string resultSeparator();

// Where the expression part of a line ends: just after its last character
// that is not 1 to 32, before the first "="; 0 when there is none.
std::size_t expressionEnd(std::string_view line);

// Whether "Recalculate All" (and `kalko --recalculate`) evaluates the line
// again: it holds an expression with an old result, "expr = result", its
// first "=" standing after a blank and before a blank or the line's end, with
// an expression in front. Notes, lines never evaluated and the copies of
// results below their lines are left as they are.
bool holdsOldResult(std::string_view line);

// The red text that follows an expression that raised `code`:
// " = Error (message)".
std::string errorTail(std::int32_t code);

// Evaluates the line and writes its result with `format`; catches the one
// error of the calculation and turns it into the error text.
LineAnswer answerLine(std::string_view line, NumberFormat format);

// The same into an answer whose texts keep their storage from line to line.
void answerLine(std::string_view line, NumberFormat format, LineAnswer& answer);

// The line as the work area leaves it, without the copy of the result below:
// "2+3 = 5", "1/0 = Error (division by zero)", "5", "".
std::string sheetLine(const LineAnswer& answer);
void appendSheetLine(const LineAnswer& answer, std::string& text);

// answerLine and appendSheetLine in one, for the whole lines at the start of
// a sheet's `lines`: each line's answer and its break appended to `text`, the
// expression and the result written once, until `text` holds `limit`
// characters or more. Answers the count of characters of `lines` taken, up
// to the last break answered. With `recalculate`, a line that holds no old
// result is copied as it is.
std::size_t answerSheetLines(std::string_view lines, bool recalculate, NumberFormat format, SheetText& text,
                             std::size_t limit);

}  // namespace kalko
