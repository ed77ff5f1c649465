/*
 * Checks how menu commands translate to stored settings and back, and how generated menu captions
 * and numbers are recognised. The settings tests change one SettingsStore step by step, so each
 * expectation builds on the calls before it. The other tests use functions that need no store.
 */
#include "app/commands/command_effects.h"

#include <gtest/gtest.h>

namespace kalko {
namespace {

TEST(CommandEffects, ButtonSizes) {
    struct Case {
        int stored;
        CommandId shown;
    };
    // Stored sizes between two items still tick one: 24 shows as Big, 25 already as Bigger. Values
    // outside 12 to 40 go to the nearest end, so -5 is the smallest and 41 the biggest.
    const Case cases[] = {
        {0, cmd::SizeSmallest},  {12, cmd::SizeSmallest}, {13, cmd::SizeSmaller}, {18, cmd::SizeSmall},
        {20, cmd::SizeRegular},  {22, cmd::SizeBig},      {24, cmd::SizeBig},     {25, cmd::SizeBigger},
        {40, cmd::SizeBiggest},  {41, cmd::SizeBiggest},  {-5, cmd::SizeSmallest},
    };
    for (const Case& c : cases) EXPECT_EQ(buttonSizeItemFor(c.stored), c.shown) << c.stored;
    EXPECT_EQ(buttonSizeOfItem(cmd::SizeRegular), 20);
    EXPECT_EQ(buttonSizeOfItem(cmd::SizeSmallest), 12);
    EXPECT_EQ(buttonSizeOfItem(cmd::SizeBiggest), 40);
    // 0 means that the item is no button size.
    EXPECT_EQ(buttonSizeOfItem(cmd::Font), 0);
}

TEST(CommandEffects, PositionCodesInTheFourFlags) {
    SettingsStore settings;
    // The store is reused, so each code must also clear what the previous one set: going from 7 to
    // 8 changes all four bits.
    for (int code = 0; code < 16; ++code) {
        storePositionCode(settings, code);
        EXPECT_EQ(positionCode(settings), code);
    }
    // The round trip above would pass with the bits assigned to the flags in another way; this
    // pins 9 to left and bottom without top.
    storePositionCode(settings, 9);
    EXPECT_TRUE(settings.readFlag(setting::PositionLeft));
    EXPECT_TRUE(settings.readFlag(setting::PositionBottom));
    EXPECT_FALSE(settings.readFlag(setting::PositionTop));
    EXPECT_TRUE(settings.readFlag(setting::ReadDefaultAtStartup)) << "other flags stay";

    // The count and the list together prove that exactly these ten numbers in the range are
    // position items; gaps such as 1336 are not.
    const CommandId items[] = {1328, 1333, 1334, 1335, 1337, 1338, 1339, 1341, 1342, 1343};
    int count = 0;
    for (unsigned id = 1320; id < 1350; ++id) count += isPositionItem(id);
    EXPECT_EQ(count, 10);
    for (CommandId id : items) EXPECT_TRUE(isPositionItem(id)) << id;
    EXPECT_EQ(positionItemFor(15), cmd::PositionMiddleCenter);
}

TEST(CommandEffects, FormatsAndTrigUnits) {
    SettingsStore settings;
    selectFormatOfItem(settings, cmd::FormatFractional);
    EXPECT_EQ(settings.readInt(setting::SelectedFormat), 6);
    selectFormatOfItem(settings, cmd::ModifyFormatFirst);
    EXPECT_EQ(settings.readInt(setting::SelectedFormat), 6) << "not a format choice";

    // At most one unit is on: choosing one clears the others, and switching off the chosen one
    // leaves none.
    chooseTrigUnit(settings, cmd::AddDeg, true);
    EXPECT_TRUE(settings.readFlag(setting::AddDeg));
    chooseTrigUnit(settings, cmd::AddRad, true);
    EXPECT_FALSE(settings.readFlag(setting::AddDeg));
    EXPECT_TRUE(settings.readFlag(setting::AddRad));
    chooseTrigUnit(settings, cmd::AddRad, false);
    EXPECT_FALSE(settings.readFlag(setting::AddDeg));
    EXPECT_FALSE(settings.readFlag(setting::AddGrad));
    EXPECT_FALSE(settings.readFlag(setting::AddRad));
}

TEST(CommandEffects, GeneratedCaptions) {
    EXPECT_TRUE(isPanelCaption("Show the \"Length\" button panel"));
    EXPECT_FALSE(isPanelCaption("Show the \"Length\" button panels"));
    // The opening and closing parts of the caption would share the single quote here, so matching
    // both ends is not enough; the length counts too.
    EXPECT_FALSE(isPanelCaption("Show the \" button panel"));
    EXPECT_FALSE(isPanelCaption("meter: Length (m)"));
    EXPECT_EQ(entryNameOfCaption("abs: Absolute value or magnitude  [also: norm]"), "abs");
    EXPECT_EQ(entryNameOfCaption("pi"), "pi");
    // The notes contain ": " themselves, so cutting at the first colon would give "C  [also". The
    // name must end at the notes when they come first.
    EXPECT_EQ(entryNameOfCaption("C  [also: Celsius, centigrade]"), "C") << "no description, only notes";
    EXPECT_TRUE(isGeneratedCommand(0xA001));
    EXPECT_TRUE(isGeneratedCommand(0xDFFE));
    // Both ends of the range are exclusive.
    EXPECT_FALSE(isGeneratedCommand(0xA000));
    EXPECT_FALSE(isGeneratedCommand(0xDFFF));
    EXPECT_EQ(flagOfItem(cmd::CommaDecimalMark), setting::CommaDecimalMark);
    EXPECT_FALSE(flagOfItem(cmd::Exit).has_value());
}

}  // namespace
}  // namespace kalko
