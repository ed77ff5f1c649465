/*
 * Runs pairs of names through the full and the prefix comparison, with sign() cutting each answer
 * to -1, 0 or 1 so that the table need not give its size.
 */
#include "catalogue/name_compare.h"

#include <gtest/gtest.h>

namespace kalko {
namespace {

int sign(int x) { return (x > 0) - (x < 0); }

TEST(NameCompare, FullComparisonIgnoresCaseAndStopsAtNonNameCharacters) {
    // A shorter first name is less in full but equal as a prefix: "kilo" / "kilometer" gives -1
    // and 0, while the reverse gives 1 twice.
    struct Case { const char* a; const char* b; int full; int prefix; };
    const Case cases[] = {
        {"pi", "PI", 0, 0},
        {"abs: Absolute value", "abs", 0, 0},
        {"abs", "abs+1", 0, 0},
        {"kilo", "kilometer", -1, 0},
        {"kilometer", "kilo", 1, 1},
        {"abAmpere", "abCoulomb", -1, -1},
        {"aMass", "ah", 1, 1},
        {"aMass", "amc", -1, -1},
        {"cal", "cal15", -1, 0},
        {"cal15", "calMean", -1, -1},
        {"", "a", -1, 0},
        {"", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(sign(compareNames(c.a, c.b)), c.full);
        EXPECT_EQ(sign(compareNamePrefix(c.a, c.b)), c.prefix);
    }
}

TEST(NameCompare, AnswerIsTheDifferenceOfTheLowerCaseCharacters) {
    // Both first letters fold to a, so the second pair decides: 98 - 100 = -2.
    EXPECT_EQ(compareNames("Ab", "aD"), 'b' - 'd');
}

}  // namespace
}  // namespace kalko
