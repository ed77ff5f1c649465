/*
 * Checks what a panel of catalogue entries shows: its face colour, which entries get a button and
 * in what order, and the text on each button. A category is found by its dotted path,
 * categoryEntries lists its entries as text blocks, and a block yields both the entry's name and
 * the button text. The expected lists are compared whole, so a missing, extra or moved entry
 * fails.
 */
#include "app/panels/catalogue_board.h"

#include "app/panels/catalogue_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/descriptions.h"
#include "expr/category_lookup.h"
#include "expr/function_lookup.h"

namespace kalko {
namespace {

std::vector<std::string> namesOf(const std::vector<const char*>& blocks) {
    std::vector<std::string> names;
    for (const char* block : blocks) names.push_back(blockName(block));
    return names;
}

TEST(CatalogueBoard, FaceByTheFirstGroupThatHoldsTheCategory) {
    // Math Constants and Electromagnetic share one face, so the colour belongs to a group of
    // categories. Groups are not simply the top level: L, T and V under Units each have their own.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"Functions.Bit-level.Basic", 0x600060},
        {"Functions.Financial.Annuities", 0x003F00},
        {"Functions.General Mathematics.Random", 0x20A0E0},
        {"Functions.Statistics.Distribution", 0xD08080},
        {"Functions.Trigonometric and Hyperbolic.Trigonometric", 0x7F0000},
        {"Constants.Math Constants", 0xB06090},
        {"Constants.Electromagnetic", 0xB06090},
        {"Constants.Prefix Multipliers.SI Prefixes", 0x6040A0},
        {"Constants.Sub-atomic.Electron", 0x4060A0},
        {"Constants.X-Ray Values", 0x40A060},
        {"Units.L.Length", 0xC08060},
        {"Units.T.Temperature", 0x608040},
        {"Units.V.Volume, US", 0x806040},
    };
    for (const auto& [path, face] : cases) EXPECT_EQ(boardFace(findCategory(path)), face) << path;
}

TEST(CatalogueBoard, ButtonTextSplitsNotesIntoTheTooltip) {
    EXPECT_EQ(boardButtonText(functionNameBlock("abs")), "abs: Absolute value or magnitude  [also: norm]");
    // A block is a run of texts, each ended by a zero character, and an empty text ends the block.
    // The literal's own closing zero supplies that last one. A text that starts with "s" is a
    // further name and goes into the "also" list without the "s".
    EXPECT_EQ(boardButtonText("C\0sCelsius\0scentigrade\0"), "C: [also: Celsius, centigrade]");
    EXPECT_EQ(boardButtonText("Reaumur\0"), "Reaumur");
    EXPECT_EQ(boardButtonText("kilo: 1000\0"), "kilo: 1000");
}

// The entries a board shows, one button each.
TEST(CatalogueBoard, EntriesInCatalogueOrderWithoutAliases) {
    EXPECT_EQ(namesOf(categoryEntries(*findCategory("Functions.General Mathematics.Exponentials"))),
              (std::vector<std::string>{"cbrt", "cube", "exp", "fact", "lg", "ln", "log", "logB", "pow", "root",
                                        "sqr", "sqrt"}));
    // Celsius has no button of its own here, since it is a further name of C.
    EXPECT_EQ(namesOf(categoryEntries(*findCategory("Units.T.Temperature"))),
              (std::vector<std::string>{"C", "F", "K", "R", "Reaumur"}));
    EXPECT_EQ(namesOf(categoryEntries(*findCategory("Units.L.Length"))),
              (std::vector<std::string>{"angstrom", "au", "cm", "fermi", "foot", "inch", "km", "lightSecond", "lightYear",
                                        "m", "micron", "mil", "mile", "mm", "nautMile", "parsec", "yard"}));
}

TEST(CatalogueBoard, AnEntryThatStandsForAnotherShowsThatOne) {
    const auto atomic = namesOf(categoryEntries(categories::constantsAtomicUnits));
    EXPECT_NE(std::find(atomic.begin(), atomic.end(), "auECurr"), atomic.end());
    // auECurr01 stands for auECurr, so its button bears the latter's name and its own name must
    // not appear.
    EXPECT_EQ(std::find(atomic.begin(), atomic.end(), "auECurr01"), atomic.end());
    const auto universal = namesOf(categoryEntries(categories::constantsUniversal));
    EXPECT_NE(std::find(universal.begin(), universal.end(), "lightSpeed"), universal.end());
}

}  // namespace
}  // namespace kalko
