/*
 * Sends typed lines through answerLine and recalculatedLine and compares the runs that come back,
 * joined into one string, with what sheetLine writes for the same answer. The colours are gathered
 * in the order of the runs, so a missing or an extra run fails as well.
 */
#include "app/work_area/sheet_recalculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numbers/output_formats.h"

namespace kalko {
namespace {

constexpr TextAttributes black = 0x040000, blue = 0x0C0000, red = 0x240000;

// The runs' text is the line that the kalko filter writes, each run in its colour.
TEST(RecalculatedLine, IsTheFiltersLineInEnterColours) {
    // A result that already stands in the line is dropped and worked out again: "2+3 = 4" gives
    // "2+3 = 5" in three runs, but "5 = 6" gives just "5" in one. An error makes the whole line a
    // single red run.
    const struct {
        const char* line;
        const char* written;
        std::vector<TextAttributes> colours;
    } cases[] = {
        {"2+3 = 4",    "2+3 = 5",                          {black, blue, blue}},
        {"  7*6  ",    "7*6 = 42",                         {black, blue, blue}},
        {"'16 255",    "'16 255 = 16'FF",                  {black, blue, blue}},
        {"16'FF",      "16'FF = 255",                      {black, blue, blue}},
        {"5",          "5",                                {black}},
        {"5 = 6",      "5",                                {black}},
        {"note",       "note = Error (unknown name)",      {red}},
        {"1/0",        "1/0 = Error (division by zero)",   {red}},
        {"",           "",                                 {}},
        {"   ",        "",                                 {}},
        {"= 3",        "",                                 {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The expected texts hold for the first preset.
        const LineAnswer answer = answerLine(c.line, formatPresets[0]);
        std::string written;
        std::vector<TextAttributes> colours;
        for (const LineRun& run : recalculatedLine(answer)) {
            written += run.text;
            colours.push_back(run.colour);
        }
        EXPECT_EQ(written, sheetLine(answer));
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(colours, c.colours);
    }
}

}  // namespace
}  // namespace kalko
