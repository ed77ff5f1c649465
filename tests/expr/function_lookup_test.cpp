/*
 * Checks how functions are found by name, at a position in a text and by walking a category. A
 * lookup yields an index into functionTable, and from there the tests go on to the operation, the
 * arity and the name block. nameAt() and walk() turn indexes and chains of calls into plain text,
 * so that a table of expected strings is enough.
 */
#include "expr/function_lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "base/errors.h"
#include "catalogue/descriptions.h"
#include "catalogue/function_table.h"

namespace kalko {
namespace {

std::string nameAt(std::optional<std::size_t> index) {
    return index ? blockName(functionTable[*index].nameBlock) : "(none)";
}

TEST(FunctionLookup, FindsNamesWhateverTheirCase) {
    // The name in the query ends at the first character that cannot belong to one, so "pmt(1)"
    // finds pmt, while "si" and "sinx" must not settle for sin.
    const struct {
        const char* query;
        const char* found;
    } cases[] = {
        {"SIN", "sin"},       {"Signum", "signum"}, {"LOG10", "log10"},   {"logb", "logB"},
        {"convert", "convert"}, {"abs", "abs"},     {"whole", "whole"},   {"SROUND", "sRound"},
        {"sinx", "(none)"},   {"si", "(none)"},     {"", "(none)"},       {"zzz", "(none)"},
        {"pmt(1)", "pmt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(nameAt(findFunction(c.query)), c.found);
    }
}

TEST(FunctionLookup, Log10AndLogAreOneOperation) {
    const auto log10 = findFunction("LOG10");
    const auto log = findFunction("log");
    ASSERT_TRUE(log10 && log);
    EXPECT_EQ(functionTable[*log10].operation.form, OperationForm::One);
    EXPECT_EQ(functionTable[*log10].operation.one, functionTable[*log].operation.one);
}

TEST(FunctionLookup, ResolvesTheNameAtAPosition) {
    // The length is that of the name read, found or not: "sinus" gives 5 and no index, while a
    // digit or operator at the position gives 0.
    const struct {
        const char* text;
        int position;
        int length;
        const char* found;
    } cases[] = {
        {"2*sin(x)", 2, 3, "sin"},
        {"Signum(-3)", 0, 6, "signum"},
        {"sinus(1)", 0, 5, "(none)"},
        {"3+4", 1, 0, "(none)"},
        {"1sin", 0, 0, "(none)"},
        {"avg", 0, 3, "avg"},
        {"log10(100)", 0, 5, "log10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const FunctionName name = resolveFunction(c.text, c.position);
        EXPECT_EQ(name.length, c.length);
        EXPECT_EQ(nameAt(name.index), c.found);
    }
}

TEST(FunctionLookup, NamesOverEightyCharactersAreTooLong) {
    const std::string name(81, 'a');
    try {
        resolveFunction(name, 0);
        // Reached only when nothing was thrown.
        FAIL() << "no error";
    } catch (const Except& e) {
        EXPECT_EQ(e.code, TooLong);
    }
    // The limit itself is still allowed.
    EXPECT_EQ(resolveFunction(std::string(80, 'a'), 0).length, 80);
}

TEST(FunctionLookup, Arity) {
    const struct {
        const char* name;
        int minimum;
        int maximum;
    } cases[] = {
        {"rnd", 0, 0}, {"sin", 1, 1}, {"pow", 2, 2},   {"convert", 3, 3},
        {"fv", 3, 7},  {"pmt", 4, 7}, {"avg", 0, noMaximum}, {"mean", 0, noMaximum},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto index = findFunction(c.name);
        ASSERT_TRUE(index);
        const Arity arity = functionArity(*index);
        EXPECT_EQ(arity.minimum, c.minimum);
        EXPECT_EQ(arity.maximum, c.maximum);
    }
}

TEST(FunctionLookup, NameBlockByName) {
    EXPECT_STREQ(functionNameBlock("ABS"), "abs: Absolute value or magnitude");
    // The plain block shows just its first text, as a C string ends at the first zero;
    // fullDescription() adds the related names behind it.
    EXPECT_EQ(fullDescription(functionNameBlock("abs")), "abs: Absolute value or magnitude  [also: norm]");
    EXPECT_EQ(fullDescription(functionNameBlock("norm")), "norm: Norm or magnitude  [also: abs]");
    // meter is a unit and no function, so the answer is null.
    EXPECT_EQ(functionNameBlock("meter"), nullptr);
}

// Each name found is handed back as the place to go on from, starting with an empty one, until the
// call answers null. For the random functions that gives rnd, then rndC after "rnd", and so on to
// rndSeed, after which the loop ends.
std::string walk(const Category* category) {
    std::string names;
    std::string after;
    while (const char* block = nextFunctionInCategory(category, after)) {
        after = blockName(block);
        names += (names.empty() ? "" : " ") + after;
    }
    return names;
}

TEST(FunctionLookup, WalksACategoryInTableOrderAliasesIncluded) {
    using namespace categories;
    EXPECT_EQ(walk(&functionsGeneralMathematicsArithmetic),
              "abs add div inv mod mul neg pct rem sign signum sub");
    EXPECT_EQ(walk(&functionsGeneralMathematicsRandom), "rnd rndC rndCG rndG rndR rndSeed");
    EXPECT_EQ(walk(&functionsFinancialAnnuities), "dur fv pmt pv rate");
    // Only the node itself counts, not what lies below it.
    EXPECT_EQ(walk(&functionsBitLevel), "");
    EXPECT_EQ(walk(&functions), "");
}

TEST(FunctionLookup, WalkStartsOverAfterAnUnknownName) {
    const Category* random = &categories::functionsGeneralMathematicsRandom;
    EXPECT_STREQ(nextFunctionInCategory(random, "nosuchname"), "rnd: Random value (0 to 1)");
    EXPECT_STREQ(nextFunctionInCategory(random, "RNDCG"), "rndG: Random Gaussian value");
    // After a name outside the category the walk goes on from that name.
    EXPECT_STREQ(nextFunctionInCategory(random, "rem"), "rnd: Random value (0 to 1)");
    // sd sorts behind rndSeed, the last name of this category, so nothing is left; rem sorts
    // before rnd and still meets them.
    EXPECT_STREQ(nextFunctionInCategory(random, "sd"), nullptr);
    EXPECT_EQ(nextFunctionInCategory(random, "rndSeed"), nullptr);
}

}  // namespace
}  // namespace kalko
