/*
 * Maps a category to the face colour of its board and a name block to the text of one button. The
 * colour comes from an ordered table that boardFace scans from the top; boardButtonText works from
 * its block alone. Neither keeps state between calls.
 */
#include "app/panels/catalogue_board.h"

#include "catalogue/descriptions.h"

namespace kalko {

namespace {

struct GroupFace {
    const Category* within;
    std::uint32_t face;
};

// The first group that holds the category decides.
const GroupFace groupFaces[] = {
    {&categories::functionsBitLevel, 0x600060},
    {&categories::functionsFinancial, 0x003F00},
    {&categories::functionsGeneralMathematics, 0x20A0E0},
    {&categories::functionsStatistics, 0xD08080},
    {&categories::functionsTrigonometricAndHyperbolic, 0x7F0000},
    {&categories::constantsAtomicUnits, 0x90B060},
    {&categories::constantsChemoPhysical, 0x9060B0},
    {&categories::constantsElectromagnetic, 0xB06090},
    {&categories::constantsNaturalUnits, 0x60B090},
    {&categories::constantsMathConstants, 0xB06090},
    {&categories::constantsPrefixMultipliers, 0x6040A0},
    {&categories::constantsSubAtomic, 0x4060A0},
    {&categories::constantsUniversal, 0xA06040},
    {&categories::constants, 0x40A060},
    {&categories::unitsA, 0x6080C0},
    {&categories::unitsE, 0x60C080},
    {&categories::unitsF, 0x8060C0},
    {&categories::unitsI, 0x80C060},
    {&categories::unitsL, 0xC08060},
    {&categories::unitsM, 0xC06080},
    {&categories::unitsP, 0x406080},
    {&categories::unitsR, 0x408060},
    {&categories::unitsS, 0x604080},
    {&categories::unitsT, 0x608040},
    {&categories::units, 0x806040},
};

}  // namespace

// The rows for constants and units as a whole come after their subgroups; moved up, they would
// take over the categories that the finer rows colour. A category in no group gets 0, which is
// black.
std::uint32_t boardFace(const Category* category) {
    for (const GroupFace& group : groupFaces)
        if (isWithin(category, group.within)) return group.face;
    return 0;
}

std::string boardButtonText(const char* nameBlock) {
    const std::string first(nameBlock);
    std::string text = fullDescription(nameBlock);
    const std::size_t name = namePartLength(first);
    // With "meter" the name fills the whole first string, so position 5 of the full text, a blank,
    // becomes the colon. The size test leaves a name with nothing behind it as it is.
    if (name == first.size() && text.size() > name) text[name] = ':';
    return text;
}

}  // namespace kalko
