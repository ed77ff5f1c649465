// Every line is evaluated in full extended precision, whatever the control
// word was when it came: the program's own code is not the only one that sets it.
#include <gtest/gtest.h>

#include <string>

#include "expr/line_rules.h"
#include "numbers/fpu.h"
#include "numbers/x87.h"

namespace kalko {
namespace {

// x87 control word of 53-bit precision, as Windows starts a thread with.
constexpr unsigned short doubleControlWord = 0x027F;
constexpr NumberFormat scientific20{0x10050000};

TEST(ControlWord, ALineIsEvaluatedInExtendedPrecisionWhateverTheWordWas) {
    struct Case {
        const char* line;
        const char* start;  // the result in extended precision starts so
    };
    // 2^63 + 1 needs 64 bits; a third to 20 digits shows the 64-bit rounding.
    const Case cases[] = {{"(2^63+1)-2^63", "1"}, {"1/3", "3.333333333333333333"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        x87::loadControlWord(doubleControlWord);
        const LineAnswer answer = answerLine(c.line, scientific20);
        EXPECT_EQ(answer.result.rfind(c.start, 0), 0u) << answer.result;
        EXPECT_EQ(floatingPointControlWord(), extendedControlWord);
    }
    initFloatingPoint();
}

}  // namespace
}  // namespace kalko
