/*
 * Checks how a line is put together around the caret and how a base directive at its start is
 * read. composeLine joins five pieces, adds blanks where two of them would run together, and says
 * where the caret goes. readBaseDirective gives the directive's length and base, and
 * baseDirectiveLength must agree on the length.
 */
#include "app/work_area/work_area_insertion.h"

#include <gtest/gtest.h>

#include "base/errors.h"

namespace kalko {
namespace {

// The pieces from head to tail stand in the order in which they are joined; text and caret are the
// expected outcome, the caret counted in characters from the start of the line.
struct ComposeCase {
    const char* what;
    const char* head;
    const char* before;
    const char* selection;
    const char* after;
    const char* tail;
    const char* text;
    int caret;
};

TEST(ComposeLine, PiecesAndCaret) {
    // In the first case a blank goes behind "2+", so the caret is at 3 + 5 = 8, just behind the
    // parenthesis. With a selection the caret goes behind it, as in "sqrt(2+3)", unless an
    // argument is still open: "logB(; 8)" puts it at 5, before the separator.
    const ComposeCase cases[] = {
        {"a function after an operator", "2+", "sqrt(", "", ")", "", "2+ sqrt()", 8},
        {"a function on an empty line", "", "sqrt(", "", ")", "", "sqrt()", 5},
        {"caret in front of a leading separator", "", "logB(; ", "8", ")", "", "logB(; 8)", 5},
        {"caret behind a trailing separator", "", "add(", "3", "; )", "", "add(3; )", 7},
        {"caret at the end of the selection", "", "sqrt(", "2+3", ")", "", "sqrt(2+3)", 8},
        {"a wrapped line keeps its directive", "'16 ", "sqrt(", "12+3", ")", "", "'16 sqrt(12+3)", 13},
        {"an output base before the expression", "", "'16", "255", "", "", "'16 255", 7},
        {"a unit after a number", "12", "km", "", "", "", "12 km", 5},
        {"text behind the caret follows after a blank", "12", "km", "", "", "+5", "12 km +5", 5},
        {"no blank after a blank", "2 ", "km", "", "", "", "2 km", 4},
        {"a selection after a name gets a blank", "x", "sin(", "y", ")", "", "x sin(y)", 7},
        {"a selection without a before after a letter", "ab", "", "cd", "", "", "ab cd", 5},
        {"a selection without a before after a blank", "ab ", "", "cd", "", "", "ab cd", 5},
        {"the first parenthesis of before", "", "dur(", "", "; ; 5%; month; 0; month) -> yr", "",
         "dur(; ; 5%; month; 0; month) -> yr", 4},
        {"a trigonometric unit suffix", "", "sin(", "", " deg)", "", "sin( deg)", 4},
        {"an inverse with a conversion", "", "asin(", "", ") -> deg", "", "asin() -> deg", 5},
        {"nothing inserted", "a", "", "", "", "b", "a b", 1},
        {"everything empty", "", "", "", "", "", "", 0},
    };
    for (const ComposeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ComposedLine line = composeLine(c.head, c.before, c.selection, c.after, c.tail);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.caret, c.caret);
    }
}

TEST(BaseDirective, LengthAndBase) {
    const struct {
        const char* line;
        int length;
        std::uint64_t base;
    } cases[] = {
        {"'16 255", 4, 16},       {"'8 255 = 377", 3, 8},  {"  '2\t\t1", 6, 2}, {"'36 z", 4, 36},
        {"255", 0, 10},           {"'16", 0, 10},          {"'16+1", 0, 10},    {"' 16 1", 0, 10},
        {"", 0, 10},              {"16' 1", 0, 10},        {"\t'10  x", 6, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const BaseDirective directive = readBaseDirective(c.line);
        EXPECT_EQ(directive.length, c.length);
        EXPECT_EQ(directive.base, c.base);
        EXPECT_EQ(baseDirectiveLength(c.line), c.length);
    }
}

TEST(BaseDirective, BaseOutsideTwoToThirtySixRaises) {
    for (const char* line : {"'1 5", "'37 5", "'0 5"}) {
        SCOPED_TRACE(line);
        try {
            baseDirectiveLength(line);
            // FAIL leaves the test at once, so the lines after one that raises nothing are not
            // tried.
            FAIL() << "no error";
        } catch (const Except& e) {
            EXPECT_EQ(e.code, WrongBase);
        }
    }
}

}  // namespace
}  // namespace kalko
