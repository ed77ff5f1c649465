#include "expr/line_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "base/errors.h"
#include "numbers/output_formats.h"

namespace kalko {
namespace {

constexpr std::size_t noLimit = static_cast<std::size_t>(-1);

// One line answered as a line of a sheet, after `before`: the text with the
// line's break, which the whole line taken must leave.
std::string sheetAnswer(const std::string& line, NumberFormat format, std::string_view before = "") {
    SheetText text;
    text.append(before);
    const std::string lines = line + "\n";
    EXPECT_EQ(answerSheetLines(lines, false, format, text, noLimit), lines.size());
    return std::string(text.view());
}

TEST(LineRules, StripResult) {
    // The expression, and where it ends in the line.
    const struct {
        const char* line;
        const char* expression;
        // An offset in the whole line, blanks in front included: "  7*6  " gives 2 + 3 = 5. The
        // first equals sign cuts, and with a single character before it the expression is empty as
        // well: "x=1" gives "" and 0, "ab=1" gives "ab" and 2.
        std::size_t end;
    } cases[] = {
        {"", "", 0},
        {"2+3 = 5", "2+3", 3},
        {"  7*6  ", "7*6", 5},
        {"= 9", "", 0},
        {"x=1", "", 0},
        {"ab=1", "ab", 2},
        {"\t\x01 5 \x1f", "5", 4},
        {"2+3 = 4 = 7", "2+3", 3},
        {"   = 4", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(stripResult(c.line), c.expression);
        EXPECT_EQ(expressionEnd(c.line), c.end);
    }
}

TEST(LineRules, WhichLinesHoldAnOldResult) {
    // What Recalculate All evaluates again: an "=" between blanks, or after a
    // blank at the end, with an expression before it.
    const struct {
        const char* line;
        bool holds;
    } cases[] = {
        {"2+3 = 5", true},          {"2+ = Error (invalid format)", true},
        {"2*3 =", true},            {"2*3 = ", true},
        {"\t7 =\t42", true},        {"2+3 = 4 = 7", true},
        {"", false},                {"2+3", false},
        {"Rent a month", false},    {"x=1", false},
        {"a =1", false},            {"a= 1", false},
        {"= 4", false},             {"   = 4", false},
        {"16'FF", false},           {"5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(holdsOldResult(c.line), c.holds);
    }
}

TEST(LineRules, WhatEnterDoes) {
    const NumberFormat automatic = formatPresets[0];
    const struct {
        const char* line;
        LineAction action;
        const char* sheet;
    } cases[] = {
        {"", LineAction::NewLine, ""},
        {"   ", LineAction::Empty, ""},
        {"= 3", LineAction::Empty, ""},
        {"x=1", LineAction::Empty, ""},
        {"5", LineAction::Bare, "5"},
        {"5.0", LineAction::Result, "5.0 = 5"},
        {"2+3 = 4", LineAction::Result, "2+3 = 5"},
        {"'16 255", LineAction::Result, "'16 255 = 16'FF"},
        {"16'FF", LineAction::Result, "16'FF = 255"},
        {"-12345.5", LineAction::Result, "-12345.5 = -12,345.5"},
        {"1/3", LineAction::Result, "1/3 = 0.3333333"},
        {"1e30", LineAction::Result, "1e30 = 1e+30"},
        {"(1;2)", LineAction::Result, "(1;2) = (1; 2)"},
        {"1/0", LineAction::Error, "1/0 = Error (division by zero)"},
        {"2+", LineAction::Error, "2+ = Error (invalid format)"},
        {"7", LineAction::Bare, "7"},
        {"", LineAction::NewLine, ""},
    };
    // One answer reused from line to line, as the kalko filter does, keeps
    // nothing of the line before (the error line's text and code above all).
    LineAnswer reused;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const LineAnswer answer = answerLine(c.line, automatic);
        EXPECT_EQ(answer.action, c.action);
        EXPECT_EQ(sheetLine(answer), c.sheet);
        answerLine(c.line, automatic, reused);
        EXPECT_EQ(reused.action, c.action);
        EXPECT_EQ(reused.expression, answer.expression);
        EXPECT_EQ(reused.result, answer.result);
        EXPECT_EQ(reused.errorText, answer.errorText);
        EXPECT_EQ(reused.code, answer.code);
        EXPECT_EQ(reused.caret, answer.caret);
        std::string text = "kept ";
        appendSheetLine(reused, text);
        EXPECT_EQ(text, std::string("kept ") + c.sheet);
        EXPECT_EQ(sheetAnswer(c.line, automatic, "kept "), std::string("kept ") + c.sheet + "\n");
    }
}

// A sheet's lines answered in one text, as the kalko filter answers them,
// read as each line's answer by the general steps: results of every length
// in every format, bare ones, errors, lines with an "=" among lines without,
// and with `recalculate` only the lines that hold an old result evaluated.
// Taken a few lines at a time up to a limit, they read the same; a last line
// without its break is left.
TEST(LineRules, SheetLinesInARowReadAsTheirAnswers) {
    const char* const lines[] = {
        "1",     "-9223372036854775807", "2+3",   "-1234567.25", "1/3",   "  ",   "= 3",
        "1/0",   "999999999999999999",   "0.5",   "-1/3",        "1e30",  "(1;2)", "'16 255",
        "-0.01", "123456789.123456789",  "7 = 7", "sqrt(2)",     "10^18", "x=1",  "1,000",
        "2+3 = 4", "note", "",          "2*3 =",  "\t2+\r",    "5",
    };
    std::string sheet;
    for (const char* line : lines) sheet += std::string(line) + "\n";
    for (const bool recalculate : {false, true}) {
        for (const NumberFormat format : formatPresets) {
            std::string expected;
            for (const char* line : lines) {
                if (recalculate && !holdsOldResult(line)) {
                    expected += line;
                } else {
                    appendSheetLine(answerLine(line, format), expected);
                }
                expected += '\n';
            }
            SheetText whole;
            EXPECT_EQ(answerSheetLines(sheet, recalculate, format, whole, noLimit), sheet.size());
            EXPECT_EQ(whole.view(), expected);

            SheetText parts;
            std::size_t taken = 0;
            while (taken < sheet.size()) {
                const std::size_t limit = parts.size() + 40;
                const std::size_t n =
                    answerSheetLines(std::string_view(sheet).substr(taken), recalculate, format, parts, limit);
                ASSERT_NE(n, 0u);
                taken += n;
                EXPECT_TRUE(parts.size() >= limit || taken == sheet.size());
            }
            EXPECT_EQ(parts.view(), expected);
        }
    }
    SheetText text;
    EXPECT_EQ(answerSheetLines("1+1\n2+2", false, formatPresets[0], text, noLimit), 4u);
    EXPECT_EQ(text.view(), "1+1 = 2\n");
}

TEST(LineRules, ResultPiecesAndErrorCaret) {
    const LineAnswer sum = answerLine("  2+3  ", formatPresets[0]);
    EXPECT_EQ(sum.expression, "2+3");
    EXPECT_EQ(sum.result, "5");
    EXPECT_EQ(resultSeparator(), " = ");

    const LineAnswer error = answerLine("2+", formatPresets[0]);
    EXPECT_EQ(error.code, InvalidFormat);
    // Offset in the expression of the place where the second operand should begin.
    EXPECT_EQ(error.caret, 2);
    EXPECT_EQ(error.errorText, "2+ = Error (invalid format)");
}

// Every error that input can raise, with the text its line shows.
TEST(LineRules, EachErrorShowsItsMessage) {
    const struct {
        std::string line;
        std::int32_t code;
        const char* message;
    } cases[] = {
        {"pow(2)", InsufficientArguments, "insufficient number of arguments"},
        {"sqrt(1;2;3)", ExcessiveArguments, "excessive number of arguments"},
        {"rndR(5;1)", InvalidArgument, "invalid argument"},
        {"2pi", InvalidDigit, "invalid digit, not within the numeric base"},
        {"'1 5", WrongBase, "wrong numeric base"},
        {"1e4000*1e4000", DomainRange, "domain range"},
        {"2+", InvalidFormat, "invalid format"},
        {"1,", MisplacedGroupMark, "misplaced group mark"},
        {"2^16384", LimitExceeded, "limit exceeded"},
        {"sqrt(4", Incomplete, "incomplete"},
        {"(1; (0;1))", ComplexNotAllowed, "complex value not allowed"},
        {"fact(2.5)", FractionalNotAllowed, "fractional value not allowed"},
        {"fact(-1)", NegativeNotAllowed, "negative value not allowed"},
        {"ln(0)", CannotBeZero, "cannot be 0"},
        {"logB(1;5)", CannotBeOne, "cannot be 1"},
        {"fv(1000;10;5%)", TimeUnitMissing, "should be at least 1 day, time unit may be missing"},
        {"1e", MissingExponent, "missing exponent value"},
        {"dur(1000;2000;0)", NoSolution, "no solution"},
        {"2)", Parentheses, "parentheses"},
        {std::string(81, 'a'), TooLong, "too long"},
        {"xyz", UnknownName, "unknown name"},
        {"1/0", DivisionByZero, "division by zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const LineAnswer answer = answerLine(c.line, formatPresets[0]);
        EXPECT_EQ(answer.action, LineAction::Error);
        EXPECT_EQ(answer.code, c.code);
        EXPECT_EQ(answer.errorText, c.line + " = Error (" + c.message + ")");
        EXPECT_EQ(sheetLine(answer), answer.errorText);
        EXPECT_EQ(sheetAnswer(c.line, formatPresets[0]), answer.errorText + "\n");
    }
}

// Errors that no step placed (each stores the position of a value built from
// numbers) are shown at the end of the expression, not before the line.
TEST(LineRules, AnUnknownErrorPositionIsTheEndOfTheExpression) {
    const struct {
        const char* line;
        std::int32_t code;
    } cases[] = {
        {"acoth(1)", DivisionByZero},           {"var(7)", DivisionByZero},
        {"csch(0)", DivisionByZero},            {"root(1/5000; 10)", LimitExceeded},
        {" dur(1000; 10; 5%) ", NoSolution},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Stands for a leftover from some earlier error. Were it taken over, the caret would be 3;
        // for acoth(1) it must be 8, the length of the expression.
        errorPosition = 3;
        const LineAnswer answer = answerLine(c.line, formatPresets[0]);
        EXPECT_EQ(answer.code, c.code);
        // Counted in the trimmed expression, so the blanks around the dur line do not move it: 17,
        // not 19.
        EXPECT_EQ(answer.caret, static_cast<std::int32_t>(answer.expression.size()));
    }
}

// The writer writes into the answer; when it fails halfway (no significant
// digit leaves Scientific no digits to write) the line is an error with no
// piece of a result, and the next answer into the same storage starts clean.
// So does a sheet line, written after the lines before it.
TEST(LineRules, AWritingErrorLeavesNoPieceOfTheResult) {
    NumberFormat noDigits = formatPresets[0];
    noDigits.set(FormatField::significantDigits, 0);
    LineAnswer answer;
    answerLine("-5", noDigits, answer);
    EXPECT_EQ(answer.action, LineAction::Error);
    EXPECT_EQ(answer.code, InternalFault);
    EXPECT_EQ(answer.result, "");
    answerLine("-5", formatPresets[0], answer);
    EXPECT_EQ(answer.result, "-5");

    EXPECT_EQ(sheetAnswer("-5", noDigits, "kept\n"), "kept\n-5 = Error (internal fault)\n");
}

}  // namespace
}  // namespace kalko
