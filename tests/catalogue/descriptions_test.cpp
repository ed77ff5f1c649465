/*
 * Checks the readers of description blocks, in which a name with an optional description comes
 * first and related names follow as separate texts. Each related name is led by one letter that
 * tells its kind. The single readers pick out one part of a block, and fullDescription puts the
 * parts together into one line for display.
 */
#include "catalogue/descriptions.h"

#include <gtest/gtest.h>

namespace kalko {
namespace {

// Blocks are written as the tables write them: texts joined by NUL, the
// literal's own NUL ending the block.
TEST(Descriptions, NameAndDescription) {
    // The name ends at the first colon that is followed by a blank: "a: b: c" splits into "a" and
    // "b: c", while "ratio:1" is a name as a whole. Relations behind the first NUL belong to
    // neither part.
    const struct {
        const char* block;
        const char* name;
        const char* description;
    } cases[] = {
        {"pi: circle periphery / diametre\0", "pi", "circle periphery / diametre"},
        {"meter\0mm\0", "meter", ""},
        {"kilo: 1000\0", "kilo", "1000"},
        {"a: b: c\0", "a", "b: c"},
        {"ratio:1\0", "ratio:1", ""},
        {"x: \0", "x", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        EXPECT_EQ(blockName(c.block), c.name);
        EXPECT_EQ(blockDescription(c.block), c.description);
        // The length leaves out the colon and the blank behind it.
        EXPECT_EQ(namePartLength(c.block), std::string(c.name).size());
    }
}

TEST(Descriptions, FirstRelationOfAKind) {
    const char* hBar = "hBar\0mdirac\0";
    const char* gallonLiq = "gallonLiq: US liquid gallon (m3)\0sliqGallon\0sgallonUS\0susGallon\0";
    const char* pi = "pi: circle periphery / diametre\0";
    const char* referring = "auECurr01\0rauECurr\0";
    // A relation's name may itself start with a kind letter.
    const char* tricky = "x: m and s\0smmHg\0mrd\0";
    EXPECT_EQ(blockRelation(hBar, 'm'), "dirac");
    EXPECT_EQ(blockRelation(pi, 'm'), "");
    // Of several relations of one kind, the first in the block is returned.
    EXPECT_EQ(blockRelation(gallonLiq, 's'), "liqGallon");
    EXPECT_EQ(blockRelation(referring, 'r'), "auECurr");
    EXPECT_EQ(blockRelation(referring, 'm'), "");
    // Only the first letter of each text is the kind. "smmHg" is thus mmHg under 's', and the
    // search for 'm' passes over it and finds "mrd". The " m" and " s" inside the description do
    // not count either.
    EXPECT_EQ(blockRelation(tricky, 's'), "mmHg");
    EXPECT_EQ(blockRelation(tricky, 'm'), "rd");
    EXPECT_EQ(blockRelation(tricky, 'r'), "");
    EXPECT_TRUE(hasRelation(hBar, 'm'));
    EXPECT_FALSE(hasRelation(hBar, 's'));
    EXPECT_FALSE(hasRelation(pi, 'm'));
    EXPECT_FALSE(hasRelation(referring, 'm'));
}

TEST(Descriptions, FullDescription) {
    // Names under 'm' come first and plain, names under 's' follow behind "also:", whatever their
    // order in the block. Other kinds are left out, and with neither 'm' nor 's' there are no
    // brackets: the block with a, b, c, z and y yields "[a, z, also: b, y]".
    const struct {
        const char* block;
        const char* text;
    } cases[] = {
        {"abs: Absolute value or magnitude\0snorm\0", "abs: Absolute value or magnitude  [also: norm]"},
        {"meter\0mm\0", "meter  [m]"},
        {"C\0sCelsius\0scentigrade\0", "C  [also: Celsius, centigrade]"},
        {"gallonLiq: US liquid gallon (m3)\0sliqGallon\0sgallonUS\0susGallon\0",
         "gallonLiq: US liquid gallon (m3)  [also: liqGallon, gallonUS, usGallon]"},
        {"auECurr01\0rauECurr\0", "auECurr01"},
        {"kilo: 1000\0", "kilo: 1000"},
        {"sign: Sign of a number (-1, 0, +1)\0ssignum\0", "sign: Sign of a number (-1, 0, +1)  [also: signum]"},
        {"signum\0msign\0", "signum  [sign]"},
        {"x\0xignored\0", "x"},
        {"x\0ma\0sb\0rc\0mz\0sy\0", "x  [a, z, also: b, y]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        EXPECT_EQ(fullDescription(c.block), c.text);
    }
}

}  // namespace
}  // namespace kalko
