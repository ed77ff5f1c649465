/*
 * Checks the unit and special tables against counts, categories, relations and values written out
 * here. A name block is a row of zero-terminated texts ended by an empty one: first the name, with
 * its description where it has one, then relations led by a letter, m for the main entry, s for an
 * alias and r for an entry referred to. The helpers take blocks apart and find entries by name,
 * and the tests then follow the relations from entry to entry. The tables are only read, so the
 * tests may run in any order.
 */
#include "catalogue/unit_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "catalogue/math_constants.h"
#include "catalogue/name_compare.h"
#include "catalogue/special_table.h"
#include "numbers/x87.h"

namespace kalko {
namespace {

using namespace categories;

// Steps over one text and its terminator at a time until a text is empty. The block must therefore
// end in two zero bytes; with one alone the walk would run on behind it.
std::vector<std::string> blockTexts(NameBlock block) {
    std::vector<std::string> texts;
    for (const char* text = block; *text != 0; text += std::strlen(text) + 1) texts.push_back(text);
    return texts;
}

// The string ends at the first zero byte, so the relations are already gone. Without ": " find
// gives npos and substr keeps the whole text: "acre: 4840 yard^2 (m2)" gives "acre", and "ft"
// stays "ft".
std::string nameOf(NameBlock block) {
    std::string first = block;
    return first.substr(0, first.find(": "));
}

// The first relation of the given kind, without its letter; empty when none.
std::string relation(NameBlock block, char kind) {
    std::vector<std::string> texts = blockTexts(block);
    // Starts behind the first text, which is the name: "m: base unit (m)" would otherwise be taken
    // for a relation of kind m.
    for (std::size_t i = 1; i < texts.size(); ++i)
        if (texts[i][0] == kind) return texts[i].substr(1);
    return "";
}

// Searches from the front and gives a pointer into the table, or null for an unknown name. The
// block is passed whole, so compareNames has to end the name at the colon or the zero byte.
const UnitEntry* findUnit(const std::string& name) {
    for (const UnitEntry& entry : unitTable())
        if (compareNames(entry.nameBlock, name.c_str()) == 0) return &entry;
    return nullptr;
}

const SpecialEntry* findSpecial(const std::string& name) {
    for (const SpecialEntry& entry : specialTable())
        if (compareNames(entry.nameBlock, name.c_str()) == 0) return &entry;
    return nullptr;
}

// ASSERT_NE needs a function that returns nothing, so the failure is recorded with EXPECT_NE and
// the null pointer is kept from use separately. An unknown name then gives 0.
Extended unitValue(const char* name) {
    const UnitEntry* entry = findUnit(name);
    EXPECT_NE(entry, nullptr) << name;
    return entry != nullptr ? entry->value : 0;
}

class UnitTableTest : public ::testing::Test {};

TEST_F(UnitTableTest, TablesHoldFiveHundredAndTwentyNames) {
    // A new entry changes the count here and the count of its category further down; an alias or a
    // referring entry changes its own total as well.
    EXPECT_EQ(unitTable().size(), 507u);
    EXPECT_EQ(specialTable().size(), 13u);
    EXPECT_EQ(nameOf(unitTable().front().nameBlock), "abAmpere");
    EXPECT_EQ(nameOf(unitTable().back().nameBlock), "zetta");
}

// The order of each table is checked where it is defined, by the compiler.
TEST_F(UnitTableTest, NoNameIsBothAUnitAndASpecialEntry) {
    // Looking from one side is enough, since a name in both tables would be met among the special
    // entries in any case.
    for (const SpecialEntry& special : specialTable())
        EXPECT_EQ(findUnit(nameOf(special.nameBlock)), nullptr) << special.nameBlock;
}

TEST_F(UnitTableTest, NamesAreLettersAndDigitsStartingWithALetter) {
    auto check = [](NameBlock block) {
        std::string name = nameOf(block);
        // isalpha is defined for the values of unsigned char and EOF, so a negative char must be
        // converted first.
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(name[0]))) << name;
        for (char c : name) EXPECT_TRUE(isNameChar(c)) << name;
        // Eighty characters is also the most that nameLength accepts, so a longer name in the
        // table could not be typed in an expression.
        EXPECT_LE(name.size(), 80u);
    };
    for (const UnitEntry& entry : unitTable()) check(entry.nameBlock);
    for (const SpecialEntry& entry : specialTable()) check(entry.nameBlock);
}

TEST_F(UnitTableTest, EachLeafCategoryHoldsItsNumberOfEntries) {
    // The keys are the addresses of the categories, so an entry is matched to the very category
    // object and not to a name that might occur twice. The counts add up to 520, the 507 units and
    // 13 special entries together.
    const std::map<const Category*, int> expected = {
        {&constantsHidden, 2}, {&constantsAtomicUnits, 23}, {&constantsChemoPhysical, 19},
        {&constantsElectromagnetic, 6}, {&constantsMathConstants, 3}, {&constantsNaturalUnits, 6},
        {&constantsPrefixMultipliersNonSiPrefixes, 8}, {&constantsPrefixMultipliersSiPrefixes, 20},
        {&constantsSubAtomicAlphaParticle, 3}, {&constantsSubAtomicDeuteron, 5},
        {&constantsSubAtomicElectron, 9}, {&constantsSubAtomicGeneral, 9}, {&constantsSubAtomicHelion, 5},
        {&constantsSubAtomicMuon, 7}, {&constantsSubAtomicNeutron, 7}, {&constantsSubAtomicProton, 10},
        {&constantsSubAtomicTau, 4}, {&constantsUniversal, 12}, {&constantsXRayValues, 6},
        {&unitsAcceleration, 11}, {&unitsAcousticImpedance, 3}, {&unitsAngle, 8}, {&unitsAngleSolid, 3},
        {&unitsAngularSpeed, 4}, {&unitsArea, 13}, {&unitsElectricCapacitance, 5},
        {&unitsElectricCharge, 8}, {&unitsElectricConductance, 5}, {&unitsElectricCurrent, 6},
        {&unitsElectricDipoleMoment, 4}, {&unitsElectricInductance, 3}, {&unitsElectricPermitivity, 2},
        {&unitsElectricPotential, 4}, {&unitsElectricResistance, 3}, {&unitsEnergyWork, 25},
        {&unitsEntropy, 3}, {&unitsFlowRate, 4}, {&unitsForceWeight, 12}, {&unitsFrequency, 2},
        {&unitsIlluminanceIllumination, 4}, {&unitsInsulationCoefficient, 4},
        {&unitsLength, 24},  // ft among them, the alias of foot
        {&unitsLengthTraditional, 19}, {&unitsLuminance, 7}, {&unitsLuminousFlux, 2},
        {&unitsLuminousIntensity, 7}, {&unitsMagneticFlux, 4}, {&unitsMagneticFluxDensityInduction, 3},
        {&unitsMass, 18}, {&unitsMassTroy, 6}, {&unitsPower, 9}, {&unitsPressure, 10},
        {&unitsRadiationDoseAbsorbed, 3}, {&unitsRadiationDoseEquivalent, 3}, {&unitsRadioactivity, 3},
        {&unitsSpeed, 7}, {&unitsTemperature, 10}, {&unitsTime, 25}, {&unitsViscosity, 3},
        {&unitsVolume, 21}, {&unitsVolumeUk, 12}, {&unitsVolumeUs, 24},
    };
    // Both tables are counted into one map; a category met for the first time starts at 0.
    std::map<const Category*, int> counted;
    for (const UnitEntry& entry : unitTable()) ++counted[entry.category];
    for (const SpecialEntry& entry : specialTable()) ++counted[entry.category];
    for (const auto& [category, count] : counted) {
        SCOPED_TRACE(categoryPath(*category));
        // A category with children is a heading for others, and entries may hang only on the ends
        // of the tree.
        EXPECT_EQ(category->firstChild, nullptr);
        // Must stop the test, because at() in the next line throws for a category that is not
        // listed.
        ASSERT_TRUE(expected.contains(category));
        EXPECT_EQ(count, expected.at(category));
    }
    // The loop sees only categories that have entries. A listed category that has lost all of its
    // own shows up here, as a difference in size.
    EXPECT_EQ(counted.size(), expected.size());
}

// The main entry an alias names, following aliases of aliases.
const UnitEntry* mainOf(const UnitEntry& alias) {
    // Each round reads the name behind m and moves to that entry, until one has no such relation;
    // an entry that is itself a main comes back at once. A name missing from the table gives null.
    // The chain must not lead back into itself, or the loop would not end.
    const UnitEntry* entry = &alias;
    for (std::string main; !(main = relation(entry->nameBlock, 'm')).empty();) {
        entry = findUnit(main);
        if (entry == nullptr) return nullptr;
    }
    return entry;
}

TEST_F(UnitTableTest, AliasesAndReferringEntriesCarryTheirMainsValue) {
    int aliases = 0;
    int referring = 0;
    for (const UnitEntry& entry : unitTable()) {
        SCOPED_TRACE(entry.nameBlock);
        // An alias is a full entry with a value and a category of its own, so both are compared
        // with the main's: a value changed in one place alone fails here.
        if (!relation(entry.nameBlock, 'm').empty()) {
            ++aliases;
            const UnitEntry* main = mainOf(entry);
            ASSERT_NE(main, nullptr);
            EXPECT_EQ(main->value, entry.value);
            EXPECT_EQ(main->category, entry.category);
            // The description belongs to the main entry, so an alias's first text is the bare name
            // without a colon.
            EXPECT_EQ(std::string(entry.nameBlock).find(':'), std::string::npos);
            // The main lists every alias that ends at it.
            std::vector<std::string> texts = blockTexts(main->nameBlock);
            EXPECT_NE(std::find(texts.begin(), texts.end(), "s" + nameOf(entry.nameBlock)), texts.end());
        }
        // A referring entry repeats a value in a second category, under the same name with "01"
        // added: auECurr01 refers to auECurr. The categories must differ, or the second entry
        // would add nothing.
        if (std::string target = relation(entry.nameBlock, 'r'); !target.empty()) {
            ++referring;
            const UnitEntry* referred = findUnit(target);
            ASSERT_NE(referred, nullptr);
            EXPECT_EQ(referred->value, entry.value);
            EXPECT_NE(referred->category, entry.category);
            EXPECT_EQ(nameOf(entry.nameBlock), target + "01");
        }
    }
    // The totals also guard the loop itself: if relation found nothing any more, none of the
    // checks above would run and the test would otherwise pass.
    EXPECT_EQ(aliases, 83);  // ft among them
    EXPECT_EQ(referring, 8);
    for (const SpecialEntry& entry : specialTable()) {
        // Here one step must reach an entry of the special table, and both parts of its value are
        // compared.
        std::string main = relation(entry.nameBlock, 'm');
        if (main.empty()) continue;
        SCOPED_TRACE(entry.nameBlock);
        const SpecialEntry* found = findSpecial(main);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->re, entry.re);
        EXPECT_EQ(found->im, entry.im);
    }
}

TEST_F(UnitTableTest, EveryMainUnitIsDescribedInTheBaseUnitOfItsKind) {
    // Categories of constants and unitsTemperature are not listed; a main entry there needs a
    // description but no unit at its end.
    const std::map<const Category*, std::string> base = {
        {&unitsAcceleration, "mS2"}, {&unitsAcousticImpedance, "acousticOhm"}, {&unitsAngle, "rad"},
        {&unitsAngleSolid, "steradian"}, {&unitsAngularSpeed, "radPS"}, {&unitsArea, "m2"},
        {&unitsElectricCapacitance, "farad"}, {&unitsElectricCharge, "coulomb"},
        {&unitsElectricConductance, "siemens"}, {&unitsElectricCurrent, "amp"},
        {&unitsElectricDipoleMoment, "coulombMeter"}, {&unitsElectricInductance, "henry"},
        {&unitsElectricPermitivity, "faradPM"}, {&unitsElectricPotential, "volt"},
        {&unitsElectricResistance, "ohm"}, {&unitsEnergyWork, "J"}, {&unitsEntropy, "jpk"},
        {&unitsFlowRate, "cumec"}, {&unitsForceWeight, "newton"}, {&unitsFrequency, "hertz"},
        {&unitsIlluminanceIllumination, "lux"}, {&unitsInsulationCoefficient, "rsi"}, {&unitsLength, "m"},
        {&unitsLengthTraditional, "m"}, {&unitsLuminance, "cdm2"}, {&unitsLuminousFlux, "lumen"},
        {&unitsLuminousIntensity, "candela"}, {&unitsMagneticFlux, "weber"},
        {&unitsMagneticFluxDensityInduction, "tesla"}, {&unitsMass, "kg"}, {&unitsMassTroy, "kg"},
        {&unitsPower, "watt"}, {&unitsPressure, "pascal"}, {&unitsRadiationDoseAbsorbed, "gray"},
        {&unitsRadiationDoseEquivalent, "sievert"}, {&unitsRadioactivity, "becquerel"},
        {&unitsSpeed, "mps"}, {&unitsTime, "s"}, {&unitsViscosity, "poiseuille"}, {&unitsVolume, "m3"},
        {&unitsVolumeUk, "m3"}, {&unitsVolumeUs, "m3"},
    };
    for (const UnitEntry& entry : unitTable()) {
        // Aliases have no description, and a referring entry stands in another category than the
        // one it refers to, so both are left out.
        if (!relation(entry.nameBlock, 'm').empty() || !relation(entry.nameBlock, 'r').empty()) continue;
        SCOPED_TRACE(entry.nameBlock);
        std::string first = entry.nameBlock;
        std::size_t colon = first.find(": ");
        ASSERT_NE(colon, std::string::npos);
        EXPECT_GT(first.size(), colon + 2);
        if (auto kind = base.find(entry.category); kind != base.end()) {
            // The parentheses are part of the comparison: "(m2)" must close the text of acre, and
            // a description ending in "(cm2)" would not pass for it.
            std::string suffix = "(" + kind->second + ")";
            EXPECT_TRUE(first.ends_with(suffix));
            // The base unit itself is an entry of value 1.
            const UnitEntry* baseEntry = findUnit(kind->second);
            ASSERT_NE(baseEntry, nullptr);
            EXPECT_EQ(baseEntry->value, 1);
        }
    }
}

TEST_F(UnitTableTest, SpotValues) {
    struct Case { const char* name; Extended value; };
    // The comparison is exact, so fractions carry the suffix L: 0.3048 without it would be rounded
    // to double first and differ from the Extended value. Whole numbers of this size need none.
    // The calendar values hang together: yr is 31556952, mo a twelfth of it, 2629746, and decade
    // ten times it, 315569520.
    const Case cases[] = {
        {"abAmpere", 10},           {"acre", 4046.8564224L},       {"mil", 2.54e-5L},
        {"thou", 2.54e-5L},         {"angstrom", 1e-10L},          {"dyn", 1e-5L},
        {"dyne", 1e-5L},            {"ft", 0.3048L},               {"foot", 0.3048L},
        {"inch", 0.0254L},          {"lb", 0.45359237L},           {"yr", 31556952},
        {"mo", 2629746},            {"decade", 315569520},         {"century", 3155695200},
        {"millenium", 31556952000}, {"yrJulien", 31557600},        {"yrTrop", 31556925.97474L},
        {"avogadro", 6.0221415e23L}, {"boltzmann", 1.3806505e-23L}, {"amc", 1.66053886e-27L},
        {"amu", 1.66053886e-27L},   {"eConst", 8.854187817e-12L},  {"plk", 6.6260693e-34L},
        {"lightSpeed", 299792458},  {"kilo", 1000},                {"exa", 1e18L},
        {"milli", 0.001L},          {"yocto", 1e-24L},             {"zetta", 1e21L},
        {"half", 0.5L},             {"quadri", 4},                 {"mono", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(unitValue(c.name), c.value);
    }
    // volatile makes the program divide while it runs, instead of the compiler working out the
    // quotient beforehand. Neither 1/3 nor 101325/760 has an exact binary form, so the table must
    // hold the same rounding to the last bit.
    volatile Extended three = 3;
    volatile Extended atm = 101325;
    EXPECT_EQ(unitValue("third"), 1 / three);
    EXPECT_EQ(unitValue("torr"), atm / 760);
    EXPECT_EQ(unitValue("mmHg"), atm / 760);
    EXPECT_EQ(unitValue("amu"), unitValue("amc"));
    EXPECT_EQ(unitValue("ft"), unitValue("foot"));
}

// The x87's own pi, loaded at run time.
Extended x87Pi() { return x87::loadPi(); }

TEST_F(UnitTableTest, ValuesWithPiMatchTheirRunTimeComputation) {
    // volatile again, so that every expected value below is computed at run time from the pi just
    // loaded.
    volatile Extended pi = x87Pi();
    EXPECT_EQ(extendedPi, pi);
    struct Case { const char* name; Extended value; };
    // The form of each expression counts, because the results must agree to the last bit. Doubling
    // pi or taking it four times only moves the exponent and is exact, a quotient such as pi / 180
    // is rounded once, and in 4e-7L * pi the constant is rounded before the product is.
    const Case cases[] = {
        {"deg", pi / 180},          {"degree", pi / 180},       {"grad", pi / 200},
        {"gradient", pi / 200},     {"arcMinute", pi / 10800},  {"arcSecond", pi / 648000},
        {"rpm", pi / 30},           {"rps", pi + pi},           {"sphere", pi * 4},
        {"candlePower", pi * 4},    {"apostilb", 1 / pi},       {"blondel", 1 / pi},
        {"lambert", 10000 / pi},    {"magc", 4e-7L * pi},       {"unitPole", 4e-8L * pi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(unitValue(c.name), c.value);
    }
}

TEST_F(UnitTableTest, HiddenEntriesAreInfinityAndNaN) {
    // NaN is unequal even to itself, so EXPECT_EQ cannot test for it. isinf also holds for
    // negative infinity, hence the separate look at the sign.
    EXPECT_TRUE(std::isinf(unitValue("inf")));
    EXPECT_GT(unitValue("inf"), 0);
    EXPECT_TRUE(std::isnan(unitValue("NaN")));
    EXPECT_EQ(findUnit("inf")->category, &constantsHidden);
}

TEST_F(UnitTableTest, SpecialEntries) {
    volatile Extended five = 5;
    struct Case { const char* name; Extended re; Extended im; const Category* category; };
    // For a temperature re is the size of a degree in kelvins and im the absolute zero on that
    // scale, so kelvins are (t - im) * re: 32 Fahrenheit gives 491.67 * 5 / 9 = 273.15. The
    // offsets have no suffix L and so carry the rounding of double; adding one would change what
    // is expected. The mathematical constants use re and im as an ordinary complex number.
    const Case cases[] = {
        {"C", 1, -273.15, &unitsTemperature},          {"celsius", 1, -273.15, &unitsTemperature},
        {"Fahrenheit", five / 9, -459.67, &unitsTemperature}, {"K", 1, 0, &unitsTemperature},
        {"Rankine", five / 9, 0, &unitsTemperature},   {"Reaumur", 1.25L, -218.52, &unitsTemperature},
        {"i", 0, 1, &constantsMathConstants},          {"e", 2.718281828459045235360287471352662497757L, 0, &constantsMathConstants},
        {"PI", x87Pi(), 0, &constantsMathConstants},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpecialEntry* entry = findSpecial(c.name);
        ASSERT_NE(entry, nullptr);
        Value value = entry->value();
        EXPECT_EQ(value.re, c.re);
        EXPECT_EQ(value.im, c.im);
        // -1 means no place in a text: a value taken from the table has not been read from a line.
        EXPECT_EQ(value.start, -1);
        EXPECT_EQ(value.end, -1);
        EXPECT_EQ(entry->category, c.category);
    }
    EXPECT_EQ(blockTexts(findSpecial("C")->nameBlock), (std::vector<std::string>{"C", "sCelsius", "scentigrade"}));
}

// Name, description and relation texts of main entries, aliases, referring
// entries and prefixes.
TEST_F(UnitTableTest, NameBlocksHoldNameDescriptionAndRelations) {
    // Each list is a whole block in its order, so a relation that is missing, added or moved
    // fails. An alias may name another alias: liqGallon points to gallonUS, and gallonLiq, the
    // main entry, lists them both.
    const std::vector<std::vector<std::string>> blocks = {
        {"amp: base unit (amp)", "sampere"},
        {"ampere", "mamp"},
        {"m: base unit (m)", "smeter", "smetre"},
        {"foot: 12 inches (m)", "sfeet", "sft"},
        {"ft", "mfoot"},
        {"gallonLiq: US liquid gallon (m3)", "sliqGallon", "sgallonUS", "susGallon"},
        {"liqGallon", "mgallonUS"},
        {"dirac: Dirac constant (joule s)", "sauAct", "shBar"},
        {"tonUK: UK ton, 2240 pounds (kg)", "slongTon", "sukTon"},
        {"auECurr01", "rauECurr"},
        {"abSiemens", "mabmho"},
        {"footPound", "mftlb"},
        {"tetra: 4", "squadri"},
        {"quadri", "mtetra"},
        {"kilo: 1000"},
        {"acre: 4840 yard^2 (m2)"},
        {"mil: 1/1000 inch (m)", "sthou"},
        {"angstrom: 100 picometers (m)"},
    };
    for (const auto& texts : blocks) {
        SCOPED_TRACE(texts[0]);
        // nameOf reads no further than the first zero byte, so an ordinary string serves it.
        // blockTexts, which needs the empty text at the end, is given the block from the table.
        const UnitEntry* entry = findUnit(nameOf(texts[0].c_str()));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(blockTexts(entry->nameBlock), texts);
    }
}

}  // namespace
}  // namespace kalko
