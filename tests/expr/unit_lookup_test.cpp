/*
 * Checks how a name in an expression becomes a unit value, a prefix factor, a function or a
 * category, using the catalogue's real tables. Expected values mostly come from lookupUnitName
 * under a plain name, so spellings are compared with one another and few numbers are repeated
 * here. resolveUnit, tested against a list of cases, then serves with resolveFunction as the
 * yardstick for readName over names formed from every table entry. The category tests go the other
 * way, from a name to its category and from a category through its names.
 */
#include "expr/unit_lookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/errors.h"
#include "catalogue/descriptions.h"
#include "catalogue/function_table.h"
#include "catalogue/special_table.h"
#include "catalogue/unit_table.h"
#include "expr/function_lookup.h"
#include "expr/names.h"

namespace kalko {
namespace {

class UnitLookup : public testing::Test {
protected:
    // A miss is recorded without stopping the test: the caller goes on with a default Value, so
    // the comparisons that follow may fail as well.
    static Value unit(const char* name) {
        const auto value = lookupUnitName(name);
        EXPECT_TRUE(value) << name;
        return value.value_or(Value());
    }
};

TEST_F(UnitLookup, NamesAreUniqueAcrossAllTablesCaseIgnored) {
    std::vector<const char*> names;
    for (const UnitEntry& entry : unitTable()) names.push_back(entry.nameBlock);
    for (const SpecialEntry& entry : specialTable()) names.push_back(entry.nameBlock);
    for (const FunctionEntry& entry : functionTable) names.push_back(entry.nameBlock);
    // Holds only if functionTable has exactly functionCount entries, since the other two counts
    // come from the tables just walked.
    EXPECT_EQ(names.size(), unitTable().size() + specialTable().size() + functionCount);
    std::sort(names.begin(), names.end(),
              [](const char* a, const char* b) { return compareNames(a, b) < 0; });
    // Sorting by the same comparison puts equal names side by side, so checking neighbours finds
    // every duplicate.
    for (std::size_t i = 1; i < names.size(); ++i)
        EXPECT_NE(compareNames(names[i - 1], names[i]), 0) << names[i];
}

TEST_F(UnitLookup, ExactNamesAndPlurals) {
    const struct {
        const char* name;
        const char* same;
    } cases[] = {
        {"PI", "pi"},      {"Pi", "pi"},      {"c", "C"},       {"meters", "m"},
        {"METERS", "m"},   {"ss", "s"},       {"S", "s"},       {"hours", "hr"},
        {"inches", "inch"}, {"kilos", "kilo"}, {"celsiuss", "C"}, {"es", "e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Value a = unit(c.name);
        const Value b = unit(c.same);
        EXPECT_EQ(a.re, b.re);
        EXPECT_EQ(a.im, b.im);
        // Whichever spelling was used, the looked-up value must have both positions at -1.
        EXPECT_EQ(a.start, -1);
        EXPECT_EQ(a.end, -1);
    }
    // A single "s" is the second itself, not a plural.
    EXPECT_EQ(unit("s").re, 1);
    EXPECT_FALSE(lookupUnitName("sinx"));
    // At most one final "s" is taken off: "ss" gives "s", but "metress" would leave "metres",
    // which does not count as a name here.
    EXPECT_FALSE(lookupUnitName("metress"));
    EXPECT_FALSE(lookupUnitName(""));
}

TEST_F(UnitLookup, ResolvesPrefixesAndPlurals) {
    const struct {
        const char* text;
        int position;
        // Characters taken from position on, prefix and plural "s" included: "5 meters" at 2 gives
        // 6, and "kilometer+1" stops before the plus at 9. It is 0 when nothing is found.
        int length;
        bool found;
        const char* unit;  // the value's entry
        // The prefix is kept apart from the value: "kilomiles" gives the value of one mile and the
        // factor 1000, not their product. Without a prefix the factor is 1.
        Extended factor;
    } cases[] = {
        {"5 meters", 2, 6, true, "m", 1},
        {"kilometers", 0, 10, true, "m", 1000},
        {"kilometer+1", 0, 9, true, "m", 1000},
        {"nanometer", 0, 9, true, "m", 1e-9L},
        {"kilomiles", 0, 9, true, "mile", 1000},
        {"kilo", 0, 4, true, "kilo", 1},
        {"exa", 0, 3, true, "exa", 1},
        {"milli", 0, 5, true, "milli", 1},
        {"kiloC", 0, 5, true, "C", 1000},
        {"megafoo", 0, 0, false, nullptr, 1},
        // The plural is tried before any prefix: meters, not milliseconds.
        {"ms", 0, 2, true, "m", 1},
        // The halving for micro+g or +m turns left at "micron" and meets
        // "micro"; for micro+s or +v it turns right and never does.
        {"micrometer", 0, 10, true, "m", 1e-6L},
        {"microgram", 0, 9, true, "gram", 1e-6L},
        {"microsecond", 0, 0, false, nullptr, 1},
        {"microvolt", 0, 0, false, nullptr, 1},
        {"millisecond", 0, 11, true, "s", 0.001L},
        {"sin", 0, 0, false, nullptr, 1},
        // Prefixes are found case ignored, and none begins with s or l.
        {"Kilometers", 0, 10, true, "m", 1000},
        {"MILLIsecond", 0, 11, true, "s", 0.001L},
        {"seconds", 0, 7, true, "s", 1},
        {"sqrt", 0, 0, false, nullptr, 1},
        {"lb", 0, 2, true, "lb", 1},
        {"2", 0, 0, false, nullptr, 1},
        {"", 0, 0, false, nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const UnitName name = resolveUnit(c.text, c.position);
        EXPECT_EQ(name.length, c.length);
        EXPECT_EQ(name.found, c.found);
        EXPECT_EQ(name.factor, c.factor);
        if (c.unit != nullptr) {
            const Value expected = unit(c.unit);
            EXPECT_EQ(name.value.re, expected.re);
            EXPECT_EQ(name.value.im, expected.im);
        }
    }
    // A prefix standing alone is a unit itself, so its size is in the value while its factor stays
    // 1.
    EXPECT_EQ(unit("exa").re, 1e18L);
    EXPECT_EQ(unit("milli").re, 0.001L);
}

// The one search over every table's names gives what the searches of
// each table give: the unit reading, and the function where the unit
// reading may not be taken.
TEST_F(UnitLookup, ReadNameAnswersAsTheTablesDo) {
    std::vector<std::string> names = {"kilometers", "megafoo", "kiloC", "nanometer", "ss", "xyz", "Q"};
    const auto addForms = [&names](const char* block) {
        const std::string name(leadingName(block));
        // For a name "pi" this adds "pi", "pis", "kilopi", "pix" and "i": the plain, plural,
        // prefixed, overlong and beheaded forms. A one-letter name leaves an empty last form,
        // which the loop below skips.
        names.insert(names.end(), {name, name + "s", "kilo" + name, name + "x", name.substr(1)});
    };
    for (const UnitEntry& entry : unitTable()) addForms(entry.nameBlock);
    for (const SpecialEntry& entry : specialTable()) addForms(entry.nameBlock);
    for (const FunctionEntry& entry : functionTable) addForms(entry.nameBlock);
    for (const std::string& name : names) {
        // The empty test must come first, before name[0] is judged. Names over 80 characters would
        // make resolveUnit raise TooLong and end the test.
        if (name.empty() || !isLetter(name[0]) || name.size() > 80) continue;  // what nameLength measures
        SCOPED_TRACE(name);
        const NameReading reading = readName(NameKey(name));
        const UnitName unit = resolveUnit(name, 0);
        EXPECT_EQ(reading.unit.found, unit.found);
        EXPECT_EQ(reading.unit.length, unit.length);
        EXPECT_EQ(reading.unit.factor, unit.factor);
        const auto same = [](Extended a, Extended b) { return std::isnan(a) ? std::isnan(b) : a == b; };  // NaN: a unit
        EXPECT_TRUE(same(reading.unit.value.re, unit.value.re));
        EXPECT_TRUE(same(reading.unit.value.im, unit.value.im));
        // Where a unit is found with factor 1, the function part of the reading is not compared,
        // so readName may leave anything there.
        if (!unit.found || unit.factor != 1) {
            const FunctionName function = resolveFunction(name, 0);
            EXPECT_EQ(reading.function.length, function.length);
            EXPECT_EQ(reading.function.index, function.index);
        }
    }
}

TEST_F(UnitLookup, NamesOverEightyCharactersAreTooLong) {
    try {
        // One character past the limit; the 80 that the loop above lets through are still
        // accepted.
        resolveUnit(std::string(81, 'm'), 0);
        FAIL() << "no error";
    } catch (const Except& e) {
        EXPECT_EQ(e.code, TooLong);
    }
}

TEST_F(UnitLookup, CategoryOfAName) {
    using namespace categories;
    // Compared by address: the answer must be the catalogue's own Category object, not an equal
    // copy.
    EXPECT_EQ(unitCategory("METER"), &unitsLength);
    EXPECT_EQ(unitCategory("Celsius"), &unitsTemperature);
    EXPECT_EQ(unitCategory("pi"), &constantsMathConstants);
    EXPECT_EQ(unitCategory("kilo"), &constantsPrefixMultipliersSiPrefixes);
    // Unlike lookupUnitName, this takes no plurals, and a function's name has no unit category.
    EXPECT_EQ(unitCategory("meters"), nullptr);
    EXPECT_EQ(unitCategory("sin"), nullptr);
}

// Joins a category's names with blanks by handing each name found back as the place to go on from.
// An empty name starts the walk and a null block ends it.
std::string walk(const Category* category) {
    std::string names;
    std::string after;
    while (const char* block = nextUnitInCategory(category, after)) {
        after = blockName(block);
        names += (names.empty() ? "" : " ") + after;
    }
    return names;
}

// The expected order ignores case: "inf" comes before "NaN", which plain byte order would reverse.
// A category that yields no entry gives an empty text.
TEST_F(UnitLookup, WalksMainEntriesOfACategory) {
    using namespace categories;
    const struct {
        const Category* category;
        const char* names;
    } cases[] = {
        {&unitsTemperature, "C F K R Reaumur"},
        {&constantsMathConstants, "e i pi"},
        {&unitsLength,
         "angstrom au cm fermi foot inch km lightSecond lightYear m micron mil mile mm nautMile "
         "parsec yard"},
        {&constantsPrefixMultipliersNonSiPrefixes, "double half mono quarter tetra third triple"},
        {&constantsHidden, "inf NaN"},
        {&unitsL, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(categoryPath(*c.category));
        EXPECT_EQ(walk(c.category), c.names);
    }
    const std::string atomic = walk(&constantsAtomicUnits);
    EXPECT_NE(atomic.find("auECurr01"), std::string::npos);
    // An unknown name starts again at the first entry rather than ending the walk, so walk() must
    // pass back names the search recognises or it would never finish.
    EXPECT_STREQ(nextUnitInCategory(&unitsTemperature, "nosuchname"), "C");
}

}  // namespace
}  // namespace kalko
