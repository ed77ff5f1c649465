/*
 * Runs SettingsStore against a map in memory to pin down how settings are written, saved and
 * loaded. The write calls change only the store itself; save sends its values to a storage, and
 * load takes them back, judging type, size and content. Tests plant raw bytes with put, or compare
 * what save left in the map. expectDefaults and changeEverything give two known states to start
 * from or return to. Each test builds its own stores and storages, so the tests can run in any
 * order.
 */
#include "app/settings/settings_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace kalko {
namespace {

// Values kept in memory, so that the store's rules can be checked without a
// platform; the registry itself is tested under Wine.
class MemoryStorage final : public SettingsStorage {
public:
    std::map<std::string, StoredValue> values;
    bool broken = false;  // every call fails, as with a key that cannot be opened
    int writes = 0;

    bool queryValue(const char* name, StoredValue& value) override {
        auto found = values.find(name);
        // A missing value and a broken storage give the same answer, and value is left untouched
        // in both cases.
        if (broken || found == values.end()) return false;
        value = found->second;
        return true;
    }
    bool setValue(const char* name, StoredType type, std::span<const std::uint8_t> data) override {
        if (broken) return false;
        ++writes;
        values[name] = {type, {data.begin(), data.end()}};
        return true;
    }
    // Plants a value directly, without counting it in writes, so a test can store types and sizes
    // that save would not produce.
    void put(const char* name, StoredType type, std::string_view bytes) {
        values[name] = {type, {bytes.begin(), bytes.end()}};
    }
};

std::string bytesOf(std::span<const std::uint8_t> block) { return {block.begin(), block.end()}; }

std::int32_t rectField(const SettingsStore& store, int index) {
    std::int32_t field;
    // The block is a span of bytes with no promised alignment, so the field is copied out instead
    // of being read through a cast pointer. Index 0 to 3 is left, top, right, bottom.
    std::memcpy(&field, store.readBinary(setting::WindowRect).data() + 4 * index, 4);
    return field;
}

std::uint32_t formatWord(const SettingsStore& store, int index) {
    std::uint32_t word;
    std::memcpy(&word, store.readBinary(setting::NumericFormats).data() + 4 * index, 4);
    return word;
}


void expectDefaults(const SettingsStore& store) {
    for (int id = setting::PositionLeft; id <= setting::CommaDecimalMark; ++id)
        EXPECT_EQ(store.readFlag(id), id == setting::ReadDefaultAtStartup || id == setting::SaveDefaultAtExit)
            << "flag " << id;
    EXPECT_EQ(store.readInt(setting::ButtonSize), 20);
    EXPECT_EQ(store.readInt(setting::SelectedFormat), 0);
    EXPECT_EQ(store.readInt(setting::Hotkey), 0);
    EXPECT_EQ(store.readString(setting::DefaultFile), ".\\WorkArea.rtf");
    EXPECT_EQ(store.readString(setting::ButtonPanels), "");
    // The sizes are asserted before the fields are read, because the helpers copy from fixed
    // offsets and would run past the end of a shorter block.
    ASSERT_EQ(store.readBinary(setting::WindowRect).size(), 16u);
    EXPECT_EQ(rectField(store, 0), 0);
    EXPECT_EQ(rectField(store, 1), 0);
    EXPECT_EQ(rectField(store, 2), 400);
    EXPECT_EQ(rectField(store, 3), 300);
    EXPECT_EQ(store.readBinary(setting::SelectedPanels).size(), 0u);
    ASSERT_EQ(store.readBinary(setting::NumericFormats).size(), 28u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(formatWord(store, i), formatPresets[i].word) << "format " << i;
    ASSERT_EQ(store.readBinary(setting::Font).size(), 60u);
    EXPECT_EQ(bytesOf(store.readBinary(setting::Font)), std::string(60, '\0'));
}

// A store with every setting away from its default.
void changeEverything(SettingsStore& store) {
    store.writeFlag(setting::ReadDefaultAtStartup, false);
    store.writeFlag(setting::TrayIcon, true);
    store.writeFlag(setting::CommaDecimalMark, true);
    store.writeInt(setting::ButtonSize, 30);
    store.writeInt(setting::SelectedFormat, 5);
    store.writeInt(setting::Hotkey, 0x0641);
    store.writeString(setting::DefaultFile, "C:\\Sheets\\week.txt");
    store.writeString(setting::ButtonPanels, "Units.L.Length\nKeypads.Editing");
    const std::int32_t rect[4] = {-8, 20, 1200, 900};
    store.writeBinary(setting::WindowRect, rect, sizeof rect);
    // The size is given separately because the block has a zero byte in the middle, where a text
    // would end.
    store.writeBinary(setting::SelectedPanels, "\x01\x00\xFF", 3);
    const std::uint32_t automaticWithPlus = 0x03421045;
    // Four bytes replace only the first of the seven format words; the others stay as they were.
    store.writeBinary(setting::NumericFormats, &automaticWithPlus, 4);
    std::uint8_t font[60] = {};
    font[0] = 0xF4;
    std::strcpy(reinterpret_cast<char*>(font) + 28, "Courier New");
    store.writeBinary(setting::Font, font, 60);
}

TEST(SettingsStore, StartsAtTheDefaultsAndResetsToThem) {
    SettingsStore store;
    expectDefaults(store);
    changeEverything(store);
    store.resetDefaults();
    expectDefaults(store);
}

TEST(SettingsStore, ResetFormatsTouchesOnlyTheFormats) {
    SettingsStore store;
    // The table is the same memory that readBinary shows, so a change made through it is seen at
    // once. changeEverything writes only entry 0, so this entry is still changed when resetFormats
    // has to restore it.
    store.formatTable()[4] = NumberFormat{0x44000005};
    EXPECT_EQ(formatWord(store, 4), 0x44000005u);
    changeEverything(store);
    EXPECT_EQ(store.formatTable()[0], NumberFormat{0x03421045});
    store.resetFormats();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(formatWord(store, i), formatPresets[i].word);
    EXPECT_EQ(store.readInt(setting::SelectedFormat), 5);
    EXPECT_EQ(store.readBinary(setting::SelectedPanels).size(), 3u);
}

TEST(SettingsStore, IdsOfTheWrongKindAreIgnored) {
    SettingsStore store;
    // A write with an id of another kind is dropped, and a read gives false, 0, an empty text or
    // an empty block.
    for (int id : {0, -1, 22, 23, 27, 31, 37, 64}) {
        SCOPED_TRACE(id);
        store.writeFlag(id, true);
        EXPECT_FALSE(store.readFlag(id));
    }
    for (int id : {1, 22, 26, 27, 33}) {
        SCOPED_TRACE(id);
        store.writeInt(id, 77);
        EXPECT_EQ(store.readInt(id), 0);
    }
    for (int id : {1, 23, 26, 28, 33}) {
        SCOPED_TRACE(id);
        store.writeString(id, "x");
        EXPECT_EQ(store.readString(id), "");
    }
    const std::uint8_t block[64] = {1, 2, 3, 4};
    for (int id : {1, 23, 27, 30, 34, 36}) {
        SCOPED_TRACE(id);
        store.writeBinary(id, block, sizeof block);
        EXPECT_EQ(store.readBinary(id).size(), 0u);
    }
    // A write that landed in some other setting might not show in the reads above, so the store is
    // compared with a fresh one through what both save. All ten values are written even by an
    // untouched store, empty ones included.
    SettingsStore fresh;
    MemoryStorage a, b;
    store.save(a);
    fresh.save(b);
    EXPECT_EQ(a.values.size(), 10u);
    for (const auto& [name, value] : a.values) EXPECT_EQ(value.data, b.values[name].data) << name;
}

TEST(SettingsStore, ButtonPanelsStartingWithABlankOrControlAreEmpty) {
    // A good list is written first in each case, so an empty result proves that the second write
    // cleared it and was not merely ignored. Only the start of the text matters here, not whether
    // it names a panel: "!x" is kept.
    const struct {
        const char* text;
        const char* kept;
    } cases[] = {
        {"Units.L.Length", "Units.L.Length"},
        {"!x", "!x"},
        {"\nUnits.L.Length", ""},
        {" Units.L.Length", ""},
        {"\x01Units", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SettingsStore store;
        store.writeString(setting::ButtonPanels, "Keypads.Editing");
        store.writeString(setting::ButtonPanels, c.text);
        EXPECT_EQ(store.readString(setting::ButtonPanels), c.kept);
    }
    SettingsStore store;
    // The rule holds for the panel list alone; a file name keeps its leading blank.
    store.writeString(setting::DefaultFile, " spaced.txt");
    EXPECT_EQ(store.readString(setting::DefaultFile), " spaced.txt");
}

// As with a stored value: a smaller block overwrites the first bytes, a
// larger one does not fit. Bytes past the given size are never read.
TEST(SettingsStore, FixedBlocksTakeOnlyTheGivenSize) {
    // These are 0, 0, 400 and 300, low byte first: 400 is 0x0190 and 300 is 0x012C. The length is
    // given because the literal contains zeros.
    const std::string defaultRect("\0\0\0\0\0\0\0\0\x90\x01\0\0\x2C\x01\0\0", 16);
    const std::string ones(64, '\x11');
    // Size 4 changes the left edge and keeps the other 12 bytes. Size 17 changes nothing, rather
    // than being cut to 16. Sixteen bytes of 0x11 make an empty rectangle, which is still taken:
    // writeBinary judges the size, not the content.
    const struct {
        int id;
        std::size_t size;
        std::string expected;
    } cases[] = {
        {setting::WindowRect, 4, std::string(4, '\x11') + defaultRect.substr(4)},
        {setting::WindowRect, 0, defaultRect},
        {setting::WindowRect, 16, std::string(16, '\x11')},
        {setting::WindowRect, 17, defaultRect},
        {setting::Font, 1, "\x11" + std::string(59, '\0')},
        {setting::Font, 61, std::string(60, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.size));
        SettingsStore store;
        store.writeBinary(c.id, ones.data(), c.size);
        EXPECT_EQ(bytesOf(store.readBinary(c.id)), c.expected);
    }
    SettingsStore store;
    store.writeBinary(setting::NumericFormats, ones.data(), 8);
    EXPECT_EQ(formatWord(store, 1), 0x11111111u);
    EXPECT_EQ(formatWord(store, 2), formatPresets[2].word);
}

TEST(SettingsStore, SelectedPanelsAreReplacedWhole) {
    SettingsStore store;
    // This block has no fixed size, so a shorter write leaves no tail of the old one: the result
    // is "xy", not "xycdef". A null pointer empties the block whatever size comes with it, and so
    // does a size of 0.
    store.writeBinary(setting::SelectedPanels, "abcdef", 6);
    EXPECT_EQ(bytesOf(store.readBinary(setting::SelectedPanels)), "abcdef");
    store.writeBinary(setting::SelectedPanels, "xy", 2);
    EXPECT_EQ(bytesOf(store.readBinary(setting::SelectedPanels)), "xy");
    store.writeBinary(setting::SelectedPanels, nullptr, 5);
    EXPECT_EQ(store.readBinary(setting::SelectedPanels).size(), 0u);
    store.writeBinary(setting::SelectedPanels, "xy", 0);
    EXPECT_EQ(store.readBinary(setting::SelectedPanels).size(), 0u);
}

TEST(SettingsStore, SavesEveryValueWithItsTypeAndSize) {
    SettingsStore store;
    changeEverything(store);
    MemoryStorage storage;
    store.save(storage);
    // Texts are stored with their closing zero: the 18 characters of the file name take 19 bytes,
    // and the panels 14 + 1 + 15 + 1 = 31. The formats go out as all 28 bytes, although
    // changeEverything wrote only four.
    const struct {
        const char* name;
        StoredType type;
        std::size_t size;
    } expected[] = {
        {"Flags", StoredType::Word, 4},          {"Button Size", StoredType::Word, 4},
        {"Selected format", StoredType::Word, 4}, {"Hotkey", StoredType::Word, 4},
        {"Window Rect", StoredType::Binary, 16},  {"Selected Panels", StoredType::Binary, 3},
        {"Numeric formats", StoredType::Binary, 28}, {"Font", StoredType::Binary, 60},
        {"Default File", StoredType::Text, 19},   {"Button Panels", StoredType::Text, 31},
    };
    EXPECT_EQ(storage.values.size(), std::size(expected));
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        ASSERT_EQ(storage.values.count(e.name), 1u);
        EXPECT_EQ(storage.values[e.name].type, e.type);
        EXPECT_EQ(storage.values[e.name].data.size(), e.size);
    }
    EXPECT_EQ(storage.values["Default File"].data.back(), 0);
    EXPECT_EQ(storage.values["Hotkey"].data, (std::vector<std::uint8_t>{0x41, 0x06, 0, 0}));

    // Loading and saving again must give the same bytes. This holds because changeEverything uses
    // values that pass the checks in load; one out of range would come back corrected and differ
    // here.
    SettingsStore again;
    again.load(storage);
    MemoryStorage second;
    again.save(second);
    for (const auto& [name, value] : storage.values) EXPECT_EQ(second.values[name].data, value.data) << name;
    EXPECT_TRUE(again.readFlag(setting::TrayIcon));
    EXPECT_FALSE(again.readFlag(setting::ReadDefaultAtStartup));
    EXPECT_EQ(again.readString(setting::ButtonPanels), "Units.L.Length\nKeypads.Editing");
    EXPECT_EQ(rectField(again, 0), -8);
}

TEST(SettingsStore, UnnamedFlagBitsSurviveARun) {
    MemoryStorage storage;
    // The bytes are the word 0xF0E00030. TrayIcon is bit 14, so only the second byte changes and
    // the word becomes 0xF0E04030. The bits from 21 up belong to no setting and must pass through
    // load and save as they were.
    storage.put("Flags", StoredType::Word, std::string("\x30\x00\xE0\xF0", 4));
    SettingsStore store;
    store.load(storage);
    store.writeFlag(setting::TrayIcon, true);
    store.save(storage);
    EXPECT_EQ(storage.values["Flags"].data, (std::vector<std::uint8_t>{0x30, 0x40, 0xE0, 0xF0}));
}

TEST(SettingsStore, NothingStoredLeavesTheDefaults) {
    MemoryStorage empty, broken;
    broken.broken = true;
    // To load, an empty storage and one whose calls all fail must look the same.
    for (MemoryStorage* storage : {&empty, &broken}) {
        SettingsStore store;
        store.load(*storage);
        expectDefaults(store);
    }
    SettingsStore store;
    // save has to return normally when the storage refuses its calls; a refused call isn't counted
    // in writes.
    store.save(broken);
    EXPECT_EQ(broken.writes, 0);
}

// Each case stores one value and reads it with the rest of the registry empty.
TEST(SettingsStore, ReadsOnlyValuesThatFit) {
    // A single byte is too short for a text, while "ab" is taken without a closing zero, and a
    // text ends at its first zero. Blocks of the wrong type are refused. A window rectangle that
    // is too short or too long is refused whole, whereas writeBinary lets a smaller block
    // overwrite the first bytes.
    const struct {
        const char* name;
        StoredType type;
        std::string bytes;
        int id;
        std::string expected;  // the setting's bytes or text after loading
    } cases[] = {
        {"Default File", StoredType::Text, std::string("a\0", 2), setting::DefaultFile, "a"},
        {"Default File", StoredType::Text, "a", setting::DefaultFile, ".\\WorkArea.rtf"},
        {"Default File", StoredType::Text, "ab", setting::DefaultFile, "ab"},
        {"Default File", StoredType::Text, std::string("a\0b\0", 4), setting::DefaultFile, "a"},
        {"Default File", StoredType::Binary, std::string("a\0", 2), setting::DefaultFile, ".\\WorkArea.rtf"},
        {"Default File", StoredType{2}, std::string("a\0", 2), setting::DefaultFile, ".\\WorkArea.rtf"},
        {"Button Panels", StoredType::Text, std::string("Units\0", 6), setting::ButtonPanels, "Units"},
        {"Selected Panels", StoredType::Binary, std::string("\0\x01", 2), setting::SelectedPanels,
         std::string("\0\x01", 2)},
        {"Selected Panels", StoredType::Text, std::string("ab\0", 3), setting::SelectedPanels, ""},
        {"Selected Panels", StoredType::Binary, "", setting::SelectedPanels, ""},
        {"Window Rect", StoredType::Binary, std::string(20, '\x11'), setting::WindowRect,
         std::string("\0\0\0\0\0\0\0\0\x90\x01\0\0\x2C\x01\0\0", 16)},
        {"Window Rect", StoredType::Binary, "\x05\x00", setting::WindowRect,
         std::string("\0\0\0\0\0\0\0\0\x90\x01\0\0\x2C\x01\0\0", 16)},
        {"Window Rect", StoredType::Text, std::string(16, '\x01'), setting::WindowRect,
         std::string("\0\0\0\0\0\0\0\0\x90\x01\0\0\x2C\x01\0\0", 16)},
        {"Window Rect", StoredType::Binary, std::string("\x0A\0\0\0\x14\0\0\0\x0B\0\0\0\x15\0\0\0", 16),
         setting::WindowRect, std::string("\x0A\0\0\0\x14\0\0\0\x0B\0\0\0\x15\0\0\0", 16)},
        {"Font", StoredType::Binary, std::string(61, 'x'), setting::Font, std::string(60, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + (" " + std::to_string(c.bytes.size())));
        MemoryStorage storage;
        storage.put(c.name, c.type, c.bytes);
        SettingsStore store;
        // load must not leave the earlier block in place: with no usable "Selected Panels" value
        // the setting ends up empty, so "old" would show as a failure.
        store.writeBinary(setting::SelectedPanels, "old", 3);
        store.load(storage);
        if (c.id == setting::DefaultFile || c.id == setting::ButtonPanels)
            EXPECT_EQ(store.readString(c.id), c.expected);
        else
            EXPECT_EQ(bytesOf(store.readBinary(c.id)), c.expected);
    }
}

// Gives the four bytes in memory order, the form in which the cases store a number and compare it.
std::string wordBytes(std::uint32_t word) { return std::string(reinterpret_cast<const char*>(&word), 4); }

// Damaged values, one at a time: each leaves its setting as the program
// would have it with nothing stored, or, where noted, a sane part of it.
TEST(SettingsStore, DamagedValuesLeaveTheDefaults) {
    SettingsStore defaults;
    // Format words are judged one by one. firstChanged has a valid new first word and a zeroed
    // second one; loading it must give firstKept, with the new first word and the preset second.
    // Cut to 24 bytes, the block is refused whole and even the valid first word is lost.
    const std::string presets = bytesOf(defaults.readBinary(setting::NumericFormats));
    std::string secondDamaged = presets;
    secondDamaged.replace(4, 4, std::string(4, '\0'));
    std::string firstChanged = secondDamaged;
    firstChanged.replace(0, 4, wordBytes(0x03421045));
    std::string firstKept = presets;
    firstKept.replace(0, 4, wordBytes(0x03421045));
    // 0x30 is the two flags that are on by default; the damaged values carry 0x31, so bit 0 would
    // show if one were accepted. Button sizes out of range are clamped, 100000 to 40 and
    // 0xFFFFFFFF, read as -1, to 12, while a bad format index or hot key goes back to 0. A file
    // name that is too long is replaced by the default, not cut.
    const struct {
        const char* name;
        StoredType type;
        std::string bytes;
        int id;
        std::string expected;  // the setting's bytes or text, or its number as bytes
    } cases[] = {
        {"Flags", StoredType::Text, std::string("\x31\0", 2), setting::PositionLeft, wordBytes(0x30)},
        {"Flags", StoredType::Word, std::string("\x31", 1), setting::PositionLeft, wordBytes(0x30)},
        {"Flags", StoredType::Word, std::string(8, '\x31'), setting::PositionLeft, wordBytes(0x30)},
        {"Button Size", StoredType::Text, std::string("18\0", 3), setting::ButtonSize, wordBytes(20)},
        {"Button Size", StoredType::Word, wordBytes(100000), setting::ButtonSize, wordBytes(40)},
        {"Button Size", StoredType::Word, wordBytes(0), setting::ButtonSize, wordBytes(12)},
        {"Button Size", StoredType::Word, wordBytes(0xFFFFFFFF), setting::ButtonSize, wordBytes(12)},
        {"Button Size", StoredType::Word, wordBytes(24), setting::ButtonSize, wordBytes(24)},
        {"Selected format", StoredType::Word, wordBytes(7), setting::SelectedFormat, wordBytes(0)},
        {"Selected format", StoredType::Word, wordBytes(0xFFFFFFFF), setting::SelectedFormat, wordBytes(0)},
        {"Selected format", StoredType::Word, wordBytes(6), setting::SelectedFormat, wordBytes(6)},
        {"Hotkey", StoredType::Binary, std::string("\x41", 1), setting::Hotkey, wordBytes(0)},
        {"Hotkey", StoredType::Word, wordBytes(0x7FFFFFFF), setting::Hotkey, wordBytes(0)},
        {"Hotkey", StoredType::Word, wordBytes(0x0641), setting::Hotkey, wordBytes(0x0641)},
        {"Numeric formats", StoredType::Binary, std::string(28, '\0'), setting::NumericFormats, presets},
        {"Numeric formats", StoredType::Binary, std::string(28, '\xFF'), setting::NumericFormats, presets},
        {"Numeric formats", StoredType::Binary, firstChanged, setting::NumericFormats, firstKept},
        {"Numeric formats", StoredType::Binary, firstChanged.substr(0, 24), setting::NumericFormats, presets},
        {"Numeric formats", StoredType::Text, firstChanged, setting::NumericFormats, presets},
        {"Font", StoredType::Binary, std::string(60, '\xFF'), setting::Font, std::string(60, '\0')},
        {"Font", StoredType::Binary, "\xF0\xFF\xFF\xFF", setting::Font, std::string(60, '\0')},
        {"Default File", StoredType::Text, std::string(300, 'f') + '\0', setting::DefaultFile, ".\\WorkArea.rtf"},
        {"Default File", StoredType::Text, std::string(2, '\0'), setting::DefaultFile, ".\\WorkArea.rtf"},
        {"Button Panels", StoredType::Text, std::string("Keypads.Basic\nx\nKeypads.Basic\0", 30),
         setting::ButtonPanels, "Keypads.Basic"},
        {"Button Panels", StoredType::Text, std::string(64, '\xFF'), setting::ButtonPanels, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + (" " + std::to_string(c.bytes.size())));
        MemoryStorage storage;
        storage.put(c.name, c.type, c.bytes);
        SettingsStore store;
        store.load(storage);
        switch (c.id) {
        // readFlag shows one bit at a time, so the whole word is taken from a save into a second
        // storage. The id serves here only to pick this branch.
        case setting::PositionLeft: {
            MemoryStorage saved;
            store.save(saved);
            EXPECT_EQ(bytesOf(saved.values["Flags"].data), c.expected);
            break;
        }
        case setting::ButtonSize:
        case setting::SelectedFormat:
        case setting::Hotkey: EXPECT_EQ(wordBytes(static_cast<std::uint32_t>(store.readInt(c.id))), c.expected); break;
        case setting::DefaultFile:
        case setting::ButtonPanels: EXPECT_EQ(store.readString(c.id), c.expected); break;
        default: EXPECT_EQ(bytesOf(store.readBinary(c.id)), c.expected); break;
        }
    }
}

TEST(SettingsStore, TextsLongerThanTheLimitKeepTheStoredValue) {
    MemoryStorage storage;
    SettingsStore store;
    store.writeString(setting::ButtonPanels, "Units.L.Length");
    store.save(storage);
    // At 261 characters, one past the limit, save skips the value and the list stored before
    // remains. The file name of exactly 260 is written and passes the length check again in load.
    store.writeString(setting::ButtonPanels, std::string(261, 'U'));
    store.writeString(setting::DefaultFile, std::string(260, 'f'));
    store.save(storage);
    SettingsStore again;
    again.load(storage);
    EXPECT_EQ(again.readString(setting::ButtonPanels), "Units.L.Length");
    EXPECT_EQ(again.readString(setting::DefaultFile), std::string(260, 'f'));

    // Value names have the same limit of 260. The write calls of SettingsStorage enforce it, since
    // setValue in MemoryStorage looks at no lengths.
    EXPECT_TRUE(storage.writeDword(std::string(260, 'n').c_str(), 1));
    EXPECT_FALSE(storage.writeDword(std::string(261, 'n').c_str(), 1));
    EXPECT_FALSE(storage.writeBlock(std::string(261, 'n').c_str(), {}));
    EXPECT_FALSE(storage.writeText(std::string(261, 'n').c_str(), "x"));
}

}  // namespace
}  // namespace kalko
