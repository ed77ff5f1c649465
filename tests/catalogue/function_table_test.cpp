/*
 * Checks the function table as data: names, categories, argument counts, relations and operations
 * have to fit together. Entries are reached by walking the table or by findFunction, which turns a
 * name into an index, and the relations in the name blocks tie aliases and see-also entries to
 * each other. Unit and special tables come in where names must be unique across all of them.
 */
#include "catalogue/function_table.h"

#include <gtest/gtest.h>

#include <string>

#include <algorithm>
#include <cctype>
#include <set>

#include "catalogue/descriptions.h"
#include "catalogue/special_table.h"
#include "catalogue/unit_table.h"
#include "expr/function_lookup.h"

namespace kalko {
namespace {

// Compares the form and all five slots, including those the form does not use. A slot added to
// FunctionOperation has to be added here as well, or aliases could differ in it unnoticed.
bool sameOperation(const FunctionOperation& a, const FunctionOperation& b) {
    return a.form == b.form && a.none == b.none && a.one == b.one && a.two == b.two &&
           a.three == b.three && a.list == b.list;
}

TEST(FunctionTable, EveryEntryIsFoundByItsOwnName) {
    for (std::size_t i = 0; i < functionCount; ++i) {
        const std::string name = blockName(functionTable[i].nameBlock);
        SCOPED_TRACE(name);
        // Comparing the index, not just success, also catches a repeated name: one name yields one
        // index, so the other entry would fail.
        EXPECT_EQ(findFunction(name), i);
    }
}

TEST(FunctionTable, CountsPerCategory) {
    using namespace categories;
    const struct {
        const Category* category;
        int count;
    } cases[] = {
        {&functionsBitLevelBasic, 3},
        {&functionsBitLevelSpecialized, 8},
        {&functionsFinancialAnnuities, 5},
        {&functionsGeneralMathematicsArithmetic, 12},
        {&functionsGeneralMathematicsComplex, 7},
        {&functionsGeneralMathematicsExponentials, 14},
        {&functionsGeneralMathematicsFractionAndWhole, 6},
        {&functionsGeneralMathematicsPrimeNumbers, 3},
        {&functionsGeneralMathematicsRandom, 6},
        {&functionsStatisticsAttributes, 9},
        {&functionsStatisticsDistribution, 8},
        {&functionsTrigonometricAndHyperbolicTrigonometric, 6},
        {&functionsTrigonometricAndHyperbolicTrigonometricInverse, 6},
        {&functionsTrigonometricAndHyperbolicHyperbolic, 6},
        {&functionsTrigonometricAndHyperbolicHyperbolicInverse, 6},
        {&noCategory, 1},
    };
    int total = 0;
    for (const auto& c : cases) {
        int count = 0;
        // Categories are compared by address, and each hit adds 1. Only entries filed directly
        // under the category count, not those of its subcategories.
        for (const FunctionEntry& entry : functionTable) count += entry.category == c.category;
        EXPECT_EQ(count, c.count) << categoryPath(*c.category);
        total += count;
    }
    // Catches an entry filed under a category that has no row above: the rows would all hold, but
    // their sum would fall short of the table size.
    EXPECT_EQ(total, static_cast<int>(functionCount));
}

TEST(FunctionTable, ArgumentCountsInUse) {
    const struct {
        const char* name;
        std::uint8_t count;
    } cases[] = {
        {"rnd", 0x00},  {"rndCG", 0x00}, {"sin", 0x11}, {"rndSeed", 0x11}, {"logB", 0x22},
        {"bShift", 0x22}, {"convert", 0x33}, {"dur", 0x37}, {"rate", 0x37}, {"pmt", 0x47},
        {"avg", 0x0F},  {"gcd", 0x0F},   {"sum2", 0x0F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto index = findFunction(c.name);
        // An assertion rather than an expectation, because the index is dereferenced next and must
        // exist.
        ASSERT_TRUE(index);
        EXPECT_EQ(functionTable[*index].argumentCount, c.count);
    }
}

// An alias is the same function under another name.
TEST(FunctionTable, AliasesShareTheirMainsSlotArityAndCategory) {
    int aliases = 0;
    for (const FunctionEntry& entry : functionTable) {
        if (!hasRelation(entry.nameBlock, 'm')) continue;
        ++aliases;
        SCOPED_TRACE(entry.nameBlock);
        // An alias carries no description of its own; the text belongs to its main entry.
        EXPECT_EQ(blockDescription(entry.nameBlock), "");
        const auto main = findFunction(blockRelation(entry.nameBlock, 'm'));
        ASSERT_TRUE(main);
        const FunctionEntry& mainEntry = functionTable[*main];
        // Aliases do not form chains, so a single lookup is enough to get from an alias to its
        // main entry.
        EXPECT_FALSE(hasRelation(mainEntry.nameBlock, 'm'));
        EXPECT_EQ(entry.category, mainEntry.category);
        EXPECT_EQ(entry.argumentCount, mainEntry.argumentCount);
        EXPECT_TRUE(sameOperation(entry.operation, mainEntry.operation));
    }
    // Keeps the loop from passing by skipping every entry, and has to be raised when an alias is
    // added.
    EXPECT_EQ(aliases, 5);
}

// A see-also text names an entry that names this one back, as a see-also
// (abs and norm) or as its main (log10 and log).
TEST(FunctionTable, SeeAlsoRelationsAreAnsweredBack) {
    for (const FunctionEntry& entry : functionTable) {
        if (!hasRelation(entry.nameBlock, 's')) continue;
        SCOPED_TRACE(entry.nameBlock);
        // blockRelation returns the first match, so for an entry with several see-also names only
        // the first is followed.
        const char* other = functionNameBlock(blockRelation(entry.nameBlock, 's'));
        ASSERT_NE(other, nullptr);
        // A main relation takes precedence over a see-also. For an alias such as log10 the way
        // back to log is its 'm' text, and the 's' text is consulted only when there is none.
        const std::string back = hasRelation(other, 'm') ? blockRelation(other, 'm')
                                                         : blockRelation(other, 's');
        EXPECT_EQ(back, blockName(entry.nameBlock));
    }
}

TEST(FunctionTable, ConvertHasNoDescriptionAndNoCategory) {
    const auto index = findFunction("convert");
    ASSERT_TRUE(index);
    // The comparison ends at the first NUL, so it shows that no colon or description follows the
    // name.
    EXPECT_STREQ(functionTable[*index].nameBlock, "convert");
    EXPECT_EQ(blockDescription(functionTable[*index].nameBlock), "");
    EXPECT_EQ(functionTable[*index].category, &noCategory);
}

// Names are folded to lower case first, so two that differ only in case count as the same, even
// when one is a function and the other a unit.
TEST(FunctionTable, NamesAreUniqueAcrossAllThreeTables) {
    std::set<std::string> names;
    auto add = [&](const char* block) {
        std::string name(blockName(block));
        // The parameter is unsigned char because std::tolower is undefined for negative values
        // other than EOF, which a plain char may hold.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_TRUE(names.insert(name).second) << name << " appears twice";
    };
    for (const FunctionEntry& entry : functionTable) add(entry.nameBlock);
    for (const UnitEntry& entry : unitTable()) add(entry.nameBlock);
    for (const SpecialEntry& entry : specialTable()) add(entry.nameBlock);
    EXPECT_EQ(names.size(), functionCount + unitTable().size() + specialTable().size());
}

TEST(FunctionTable, EveryEntryHasItsOperation) {
    for (const FunctionEntry& entry : functionTable) {
        SCOPED_TRACE(entry.nameBlock);
        const FunctionOperation& op = entry.operation;
        // The form must follow from the argument count, so changing one in the table without the
        // other fails here.
        EXPECT_EQ(op.form, formOf(entry.argumentCount));
        // One filled slot of the five is enough for this check; it does not look at which one.
        const bool present = op.none || op.one || op.two || op.three || op.list;
        EXPECT_TRUE(present);
    }
}

}  // namespace
}  // namespace kalko
