/*
 * Tries the checks that decide whether a stored setting can be used. Most tests run a table of
 * inputs around the limits of one check, with SCOPED_TRACE naming the input when a case fails. Two
 * functions repair instead of refusing: clampedButtonSize moves a number into its range, and
 * sanePanelList drops the lines it can't use.
 */
#include "app/settings/settings_rules.h"

#include "numbers/output_formats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace kalko {
namespace {

TEST(SettingsRules, NumbersWithinTheirRanges) {
    // Each number goes through all three checks. Button sizes are clamped to 12 to 40 as signed
    // numbers, so 0x80000000 and 0xFFFFFFFF count as negative and give 12, while 0x7FFFFFFF gives
    // 40. A format is an index from 0 to 6.
    const struct {
        std::uint32_t stored;
        std::uint32_t buttonSize;
        bool format;
        bool hotKey;
    } cases[] = {
        {0, 12, true, true},
        {6, 12, true, true},
        {7, 12, false, true},
        {12, 12, false, true},
        {22, 22, false, true},
        {40, 40, false, true},
        {41, 40, false, true},
        {0x0641, 40, false, true},   // Control+Alt+A
        {0x0FFF, 40, false, true},
        {0x1041, 40, false, false},  // a modifier bit beyond the four
        {100000, 40, false, false},
        {0x7FFFFFFF, 40, false, false},
        {0x80000000, 12, false, false},
        {0xFFFFFFFF, 12, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(clampedButtonSize(c.stored), c.buttonSize);
        EXPECT_EQ(isSelectedFormat(c.stored), c.format);
        EXPECT_EQ(isHotKey(c.stored), c.hotKey);
    }
}

TEST(SettingsRules, WindowRectangles) {
    // A width of 32767 is the largest: from -32767 to 0 passes, from -32767 to 1 fails. From
    // INT32_MIN to 0x7FFFFFFF the difference doesn't fit in 32 bits, so the check must not
    // overflow on it.
    const struct {
        std::array<std::int32_t, 4> rect;
        bool sane;
    } cases[] = {
        {{0, 0, 400, 300}, true},
        {{-8, -8, 1032, 776}, true},
        {{-32767, -32767, 0, 0}, true},
        {{-32767, 0, 0, 300}, true},
        {{-32767, 0, 1, 300}, false},        // wider than any window
        {{10, 20, 10, 300}, false},          // empty
        {{400, 300, 0, 0}, false},           // turned over
        {{0, 0, 0x7FFFFFFF, 300}, false},
        {{INT32_MIN, 0, 0x7FFFFFFF, 300}, false},
        {{0, INT32_MIN, 400, 300}, false},   // the default-position value
        {{-1, -1, -1, -1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.rect));
        EXPECT_EQ(isWindowRect(c.rect), c.sane);
    }
}

TEST(SettingsRules, FormatWordsFitTheirOwnFormat) {
    // The top four bits of a word hold the index of its format, so a preset fails at the next
    // index; the modulo brings the last one round to 0. Bits 24 to 27 hold the group size, and the
    // low seven bits are flags that may have any value.
    for (std::uint32_t i = 0; i < formatTypeCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(isFormatWord(formatPresets[i], i));
        EXPECT_FALSE(isFormatWord(formatPresets[i], (i + 1) % formatTypeCount)) << "stored at another index";
        EXPECT_FALSE(isFormatWord(NumberFormat(formatPresets[i].word & 0xF0FFFFFFu), i)) << "group of 0";
        EXPECT_FALSE(isFormatWord(NumberFormat(formatPresets[i].word | 0x0F000000u), i)) << "group of 15";
        EXPECT_TRUE(isFormatWord(NumberFormat(formatPresets[i].word ^ 0x7Fu), i)) << "any flags";
    }
    // Significant digits are in bits 14 to 18 and fraction digits in bits 19 to 23: 0x0347D044 has
    // the first field full, which is 31, and 0x03821044 has only bit 23 of the second, which is
    // 16. A field that the format doesn't read may hold anything.
    const struct {
        std::uint32_t word;
        std::uint32_t index;
        bool sane;
    } cases[] = {
        {0x00000000, 0, false},
        {0xFFFFFFFF, 6, false},
        {0x03401044, 0, false},  // Automatic with no significant digits
        {0x0347D044, 0, false},  // 31 significant digits
        {0x03421244, 0, true},   // exponent limit 9
        {0x03420044, 0, false},  // exponent limit 0
        {0x037A1044, 0, true},   // 15 fraction digits
        {0x03821044, 0, false},  // 16
        {0x13020040 | 0x00F80000, 1, true},   // Scientific does not read the fraction digits
        {0x23400044 | 0x0007C000, 2, true},   // nor Fixed point the significant digits
        {0x44000004 | 0x00800000, 4, true},   // truncation 4, "whole"
        {0x44000004 | 0x00A00000, 4, false},  // truncation 5
        {0x44000004 | 0x00180000, 4, true},   // bits Integer does not read
        {0x53100000, 5, true},                // 2 denominator digits
        {0x53000000, 5, false},               // no denominator digits
        {0x6F180004, 6, false},               // groups of 15
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.word);
        EXPECT_EQ(isFormatWord(NumberFormat{c.word}, c.index), c.sane);
    }
}

// A record as the font dialog gives it, with one field changed by each case.
std::array<std::uint8_t, 60> fontRecord(std::int32_t height, std::int32_t weight, std::uint8_t charset,
                                        const std::string& face) {
    // The offsets are those of a Windows LOGFONTA, with the face in the last 32 bytes. A face of
    // 31 characters keeps a zero from the cleared array; one of 32 fills the field and leaves
    // none.
    std::array<std::uint8_t, 60> record{};
    std::memcpy(record.data(), &height, 4);
    std::memcpy(record.data() + 16, &weight, 4);
    record[23] = charset;
    std::memcpy(record.data() + 28, face.data(), std::min<std::size_t>(face.size(), 32));
    return record;
}

TEST(SettingsRules, FontRecords) {
    const struct {
        const char* what;
        std::array<std::uint8_t, 60> record;
        bool sane;
    } cases[] = {
        {"none chosen", {}, true},
        {"12 points", fontRecord(-16, 400, 0, "Courier New"), true},
        {"a positive cell height", fontRecord(20, 700, 204, "Tahoma"), true},
        {"no face", fontRecord(-16, 400, 1, ""), true},
        {"the largest height", fontRecord(-400, 400, 0, "Arial"), true},
        {"too high", fontRecord(-401, 400, 0, "Arial"), false},
        {"height of the lowest number", fontRecord(INT32_MIN, 400, 0, "Arial"), false},
        {"weight beyond 1000", fontRecord(-16, 1001, 0, "Arial"), false},
        {"negative weight", fontRecord(-16, -1, 0, "Arial"), false},
        {"unknown character set", fontRecord(-16, 400, 3, "Arial"), false},
        {"face of 31 characters", fontRecord(-16, 400, 0, std::string(31, 'F')), true},
        {"face without its zero", fontRecord(-16, 400, 0, std::string(32, 'F')), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isFontRecord(c.record), c.sane);
    }
    // The height reads as -1, which is within the limit, but the weight is -1 too and the face has
    // no zero.
    std::array<std::uint8_t, 60> ones;
    ones.fill(0xFF);
    EXPECT_FALSE(isFontRecord(ones));
}

TEST(SettingsRules, DefaultFileNames) {
    // 260 bytes is the longest name. Control bytes below 0x20 are refused, while 0x7F passes.
    EXPECT_TRUE(isDefaultFileName(".\\WorkArea.rtf"));
    EXPECT_TRUE(isDefaultFileName(std::string(260, 'f')));
    EXPECT_FALSE(isDefaultFileName(std::string(261, 'f')));
    EXPECT_FALSE(isDefaultFileName(""));
    EXPECT_FALSE(isDefaultFileName("\x01"));
    EXPECT_FALSE(isDefaultFileName("sheet\t.rtf"));
    EXPECT_TRUE(isDefaultFileName("\x7F"));
}

TEST(SettingsRules, PanelListsNameEachPanelOnce) {
    // Names must match in case, a repeated name keeps its first place, and no line break is left
    // at the end.
    const struct {
        std::string stored;
        std::string sane;
    } cases[] = {
        {"Keypads.Basic\nKeypads.Editing", "Keypads.Basic\nKeypads.Editing"},
        {"Keypads.Basic\nKeypads.Basic", "Keypads.Basic"},
        {"Keypads.Basic\nUnits.L.Length\nKeypads.Basic\nUnits.L.Length\n", "Keypads.Basic\nUnits.L.Length"},
        {"Keypads.Nothing\nkeypads.basic\n\nUnits.L.Length", "Units.L.Length"},
        {"\xFF\xFE\x01", ""},
        {"\nKeypads.Basic", "Keypads.Basic"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(sanePanelList(c.stored), c.sane);
    }
    std::string many;
    for (int i = 0; i < 10000; ++i) many += (i % 2 ? "Keypads.Basic\n" : "12345\n");
    EXPECT_EQ(sanePanelList(many), "Keypads.Basic");
}

}  // namespace
}  // namespace kalko
