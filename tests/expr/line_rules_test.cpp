#include "expr/line_rules.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "numbers/output_formats.h"

namespace kalko {
namespace {

TEST(LineRules, StripResult) {
    const struct {
        const char* line;
        const char* expression;
    } cases[] = {
        {"", ""},
        {"2+3 = 5", "2+3"},
        {"  7*6  ", "7*6"},
        {"= 9", ""},
        {"x=1", ""},
        {"ab=1", "ab"},
        {"\t\x01 5 \x1f", "5"},
        {"2+3 = 4 = 7", "2+3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(stripResult(c.line), c.expression);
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
        {"1/0", LineAction::Error, "1/0 = Error (division by zero)"},
        {"2+", LineAction::Error, "2+ = Error (invalid format)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const LineAnswer answer = answerLine(c.line, automatic);
        EXPECT_EQ(answer.action, c.action);
        EXPECT_EQ(sheetLine(answer), c.sheet);
    }
}

TEST(LineRules, ResultPiecesAndErrorCaret) {
    const LineAnswer sum = answerLine("  2+3  ", formatPresets[0]);
    EXPECT_EQ(sum.expression, "2+3");
    EXPECT_EQ(sum.result, "5");
    EXPECT_EQ(resultSeparator(), " = ");

    const LineAnswer error = answerLine("2+", formatPresets[0]);
    EXPECT_EQ(error.code, InvalidFormat);
    EXPECT_EQ(error.caret, 2);
    EXPECT_EQ(error.errorText, "2+ = Error (invalid format)");
}

}  // namespace
}  // namespace kalko
