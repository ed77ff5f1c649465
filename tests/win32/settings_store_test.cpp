/*
 * Checks how SettingsStore passes through RegistryStorage to the real registry of the current user
 * and back. The fixture deletes the key tree around a test, put and get reach single values
 * without the classes under test, and the tests compare both sides after load and save. Setters
 * change memory alone until save is called. Whatever the account running these tests had stored
 * under that tree is lost. The font rule is tested on a record in memory, without the registry.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/settings/registry_storage_win32.h"
#include "app/settings/settings_rules.h"
#include "app/settings/settings_store.h"
#include "app/work_area/work_area_format_win32.h"

namespace kalko {
namespace {

// Must name the same key as kalkoIdentity, or put and get would look at a place the store does not
// use.
constexpr const char* keyPath = "Software\\Tivra\\Kalko\\2.0";

// Every test starts from a registry without the program's key, and looks at
// the key with plain registry calls of its own.
class RegistrySettings : public ::testing::Test {
protected:
    RegistryStorage registry{kalkoIdentity};

    // The result is ignored, because a tree that does not exist is as good as one just deleted.
    void SetUp() override { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Tivra"); }
    void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Tivra"); }

    // Stores the bytes as given and adds no terminator, so a text that shall end in zero must
    // carry it. A failed ASSERT leaves only this helper, not the calling test.
    static void put(const char* name, DWORD type, const std::string& bytes) {
        HKEY key;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, keyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                  nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                                 static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    // A missing value and an empty one both have no bytes; found tells them apart.
    struct Raw {
        bool found = false;
        DWORD type = 0;
        std::string bytes;
    };
    static Raw get(const char* name) {
        Raw raw;
        HKEY key;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return raw;
        // A value above 1024 bytes makes the query fail and so counts as not found; the longest
        // one read here has 300.
        char data[1024];
        DWORD size = sizeof data;
        raw.found = RegQueryValueExA(key, name, nullptr, &raw.type, reinterpret_cast<BYTE*>(data), &size) ==
                    ERROR_SUCCESS;
        // Copied by size, not up to a zero, since blocks contain zero bytes and the terminators of
        // texts are checked too.
        if (raw.found) raw.bytes.assign(data, size);
        RegCloseKey(key);
        return raw;
    }

    // Gives 0 for a missing key as well as for a key without values; a test that cares must open
    // the key itself.
    static DWORD valueCount() {
        HKEY key;
        DWORD count = 0;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
        RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr, nullptr,
                         nullptr, nullptr);
        RegCloseKey(key);
        return count;
    }
};

std::string bytesOf(std::span<const std::uint8_t> block) { return {block.begin(), block.end()}; }

RECT windowRect(const SettingsStore& store) {
    RECT rect;
    // Copied because the block is plain bytes, with no promise of alignment for a RECT. It must
    // hold at least 16 bytes.
    std::memcpy(&rect, store.readBinary(setting::WindowRect).data(), sizeof rect);
    return rect;
}

TEST_F(RegistrySettings, AnEmptyRegistryLeavesTheDefaults) {
    SettingsStore store;
    // Turned on first, so that the loop below also shows resetDefaults turning it off again.
    store.writeFlag(setting::TrayIcon, true);
    store.resetDefaults();
    store.load(registry);
    // Relies on the flag ids being consecutive from PositionLeft to CommaDecimalMark. Just the two
    // flags named in the comparison are on by default.
    for (int id = setting::PositionLeft; id <= setting::CommaDecimalMark; ++id)
        EXPECT_EQ(store.readFlag(id), id == setting::ReadDefaultAtStartup || id == setting::SaveDefaultAtExit);
    RECT rect = windowRect(store);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 400);
    EXPECT_EQ(rect.bottom, 300);
    EXPECT_EQ(store.readString(setting::DefaultFile), ".\\WorkArea.rtf");
    EXPECT_EQ(store.readString(setting::ButtonPanels), "");
    EXPECT_EQ(store.readBinary(setting::SelectedPanels).size(), 0u);
    // Reading makes the key but writes no value.
    HKEY key;
    // Opened separately because valueCount alone cannot show that the key exists.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(valueCount(), 0u);
}

TEST_F(RegistrySettings, SavedValuesHaveTheirTypesAndSizesAndComeBack) {
    SettingsStore store;
    store.writeFlag(setting::SaveDefaultAtExit, false);
    store.writeFlag(setting::AlwaysVisible, true);
    store.writeInt(setting::ButtonSize, 24);
    store.writeInt(setting::SelectedFormat, 3);
    // The low byte 0x4B is the key code of K; the high byte 6 is 2 for Ctrl plus 4 for Alt.
    store.writeInt(setting::Hotkey, 0x064B);  // Ctrl+Alt+K
    store.writeString(setting::DefaultFile, "C:\\Sheets\\week.rtf");
    store.writeString(setting::ButtonPanels, "Units.L.Length\nKeypads.Editing");
    const RECT rect = {-4, 10, 900, 700};
    store.writeBinary(setting::WindowRect, &rect, sizeof rect);
    // The length is given because the block begins with a zero byte, where a text would end.
    store.writeBinary(setting::SelectedPanels, "\0\x01\x02", 3);
    LOGFONTA font = {};
    font.lfHeight = -16;
    font.lfItalic = TRUE;
    std::strcpy(font.lfFaceName, "Courier New");
    store.writeBinary(setting::Font, &font, sizeof font);
    store.resetFormats();
    // Nothing has reached the registry yet, so the values counted later come from save.
    EXPECT_EQ(valueCount(), 0u);
    store.save(registry);

    // Text sizes include the closing zero: the file name has 18 characters and takes 19 bytes, the
    // panel list 14 + 1 + 15 and takes 31. A LOGFONTA is five numbers of 4, eight single bytes and
    // a face of 32, together 60.
    const struct {
        const char* name;
        DWORD type;
        std::size_t size;
    } expected[] = {
        {"Flags", REG_DWORD, 4},        {"Button Size", REG_DWORD, 4},     {"Selected format", REG_DWORD, 4},
        {"Hotkey", REG_DWORD, 4},       {"Window Rect", REG_BINARY, 16},   {"Selected Panels", REG_BINARY, 3},
        {"Numeric formats", REG_BINARY, 28}, {"Font", REG_BINARY, 60},    {"Default File", REG_SZ, 19},
        {"Button Panels", REG_SZ, 31},
    };
    // The equal count, with each name found below, leaves no room for an unexpected value.
    EXPECT_EQ(valueCount(), std::size(expected));
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        Raw raw = get(e.name);
        ASSERT_TRUE(raw.found);
        EXPECT_EQ(raw.type, e.type);
        EXPECT_EQ(raw.bytes.size(), e.size);
    }
    // A DWORD lies in memory low byte first, so this is the number 0x50.
    EXPECT_EQ(get("Flags").bytes, std::string("\x50\0\0\0", 4));
    EXPECT_EQ(get("Numeric formats").bytes.substr(0, 8), std::string("\x44\x10\x42\x03\x40\x00\x02\x13", 8));

    // A second store, so that what it returns was loaded and is not left over from the writes
    // above.
    SettingsStore again;
    again.load(registry);
    EXPECT_FALSE(again.readFlag(setting::SaveDefaultAtExit));
    EXPECT_TRUE(again.readFlag(setting::AlwaysVisible));
    EXPECT_EQ(again.readInt(setting::ButtonSize), 24);
    EXPECT_EQ(again.readInt(setting::SelectedFormat), 3);
    EXPECT_EQ(again.readInt(setting::Hotkey), 0x064B);
    EXPECT_EQ(again.readString(setting::DefaultFile), "C:\\Sheets\\week.rtf");
    EXPECT_EQ(again.readString(setting::ButtonPanels), "Units.L.Length\nKeypads.Editing");
    const RECT readRect = windowRect(again);
    EXPECT_TRUE(EqualRect(&rect, &readRect));
    for (int id : {setting::SelectedPanels, setting::NumericFormats, setting::Font})
        EXPECT_EQ(bytesOf(again.readBinary(id)), bytesOf(store.readBinary(id))) << id;
    const LOGFONTA readFont = storedFont(again);
    EXPECT_EQ(readFont.lfHeight, -16);
    EXPECT_TRUE(readFont.lfItalic);
    EXPECT_STREQ(readFont.lfFaceName, "Courier New");
}

// The limit is 260 characters, the zero not counted. A longer text is neither cut nor allowed to
// erase the old value: after the second save the first text is still there.
TEST_F(RegistrySettings, AButtonPanelsTextOf261CharactersIsNotWritten) {
    SettingsStore store;
    store.writeString(setting::ButtonPanels, "Units.L.Length");
    store.save(registry);
    store.writeString(setting::ButtonPanels, std::string(261, 'U'));
    store.save(registry);
    EXPECT_EQ(get("Button Panels").bytes, std::string("Units.L.Length\0", 15));
    store.writeString(setting::ButtonPanels, std::string(260, 'U'));
    store.save(registry);
    EXPECT_EQ(get("Button Panels").bytes, std::string(260, 'U') + '\0');
}

// The registry gives a text written without its zero byte back with one, so
// the one-byte text that occurs is the empty text's zero alone.
TEST_F(RegistrySettings, ADefaultFileNeedsTwoBytes) {
    const struct {
        std::string bytes;
        const char* read;
    } cases[] = {
        {std::string("a\0", 2), "a"},
        {std::string("", 1), ".\\WorkArea.rtf"},
        {"ab", "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        put("Default File", REG_SZ, c.bytes);
        // A new store for each case, so that the text of the case before cannot pass for this
        // one's result.
        SettingsStore store;
        store.load(registry);
        EXPECT_EQ(store.readString(setting::DefaultFile), c.read);
    }
}

TEST_F(RegistrySettings, SelectedPanelsSurviveARunByteForByte) {
    std::string block;
    // The cast keeps the low byte: i = 37 gives 259, stored as 3. As 7 and 256 have no common
    // factor, the first 256 steps yield each byte value once, zero included.
    for (int i = 0; i < 300; ++i) block += static_cast<char>(i * 7);
    for (const std::string& stored : {block, std::string()}) {
        SCOPED_TRACE(stored.size());
        put("Selected Panels", REG_BINARY, stored);
        SettingsStore store;
        store.load(registry);
        EXPECT_EQ(bytesOf(store.readBinary(setting::SelectedPanels)), stored);
        store.save(registry);
        Raw raw = get("Selected Panels");
        // Also proves that the value exists, since a missing one would have type 0. This matters
        // for the empty block, whose bytes look the same either way.
        EXPECT_EQ(raw.type, static_cast<DWORD>(REG_BINARY));
        EXPECT_EQ(raw.bytes, stored);
    }
}

TEST_F(RegistrySettings, ValuesOfAnotherTypeOrSize) {
    put("Window Rect", REG_BINARY, std::string(20, '\x11'));        // too large: default stays
    put("Font", REG_BINARY, std::string("\xF0\xFF\xFF\xFF", 4));     // smaller: default stays
    put("Button Size", REG_SZ, std::string("18\0", 3));              // numbers must be REG_DWORD
    put("Hotkey", REG_BINARY, std::string("\x41", 1));
    put("Default File", REG_BINARY, std::string("x.txt\0", 6));      // texts must be REG_SZ
    put("Button Panels", REG_EXPAND_SZ, std::string("Units\0", 6));
    put("Selected Panels", REG_SZ, std::string("ab\0", 3));          // blocks must be REG_BINARY
    SettingsStore store;
    // Filled beforehand to show that a value of the wrong type empties this block on load; the old
    // contents do not stay.
    store.writeBinary(setting::SelectedPanels, "old", 3);
    store.load(registry);
    RECT rect = windowRect(store);
    EXPECT_EQ(rect.right, 400);
    EXPECT_EQ(rect.bottom, 300);
    // The default font block is 60 zero bytes, so none of the four stored bytes has been copied
    // into it.
    EXPECT_EQ(bytesOf(store.readBinary(setting::Font)), std::string(60, '\0'));
    EXPECT_EQ(store.readInt(setting::ButtonSize), 20);
    EXPECT_EQ(store.readInt(setting::Hotkey), 0);
    EXPECT_EQ(store.readString(setting::DefaultFile), ".\\WorkArea.rtf");
    EXPECT_EQ(store.readString(setting::ButtonPanels), "");
    EXPECT_EQ(store.readBinary(setting::SelectedPanels).size(), 0u);
}

// The rule reads the fields where the platform's record has them.
TEST(FontRecordRule, ReadsThePlatformsRecord) {
    LOGFONTA font = {};
    font.lfHeight = -16;
    font.lfWeight = FW_BOLD;
    font.lfCharSet = RUSSIAN_CHARSET;
    std::strcpy(font.lfFaceName, "Courier New");
    // A view of font itself, not a copy, so each call sees the fields as they are at that moment.
    // Every rejected change is undone before the next, which leaves one cause for each refusal.
    const auto record = [&] { return std::span(reinterpret_cast<const std::uint8_t*>(&font), sizeof font); };
    EXPECT_TRUE(isFontRecord(record()));
    // One beyond the limit, on the negative side, so the rule must look at the size of the number
    // and not just at its upper end.
    font.lfHeight = -largestFontHeight - 1;
    EXPECT_FALSE(isFontRecord(record()));
    font.lfHeight = -16;
    font.lfWeight = 1001;
    EXPECT_FALSE(isFontRecord(record()));
    font.lfWeight = FW_BOLD;
    font.lfCharSet = 3;
    EXPECT_FALSE(isFontRecord(record()));
    font.lfCharSet = RUSSIAN_CHARSET;
    // Fills the 32 characters of the face to the last, leaving no closing zero. It comes last
    // because it overwrites the name.
    std::memset(font.lfFaceName, 'F', LF_FACESIZE);
    EXPECT_FALSE(isFontRecord(record()));
}

TEST_F(RegistrySettings, AKeyThatCannotBeOpenedChangesNothing) {
    // Registry key names end at 255 characters, so 300 make opening and creating fail on any
    // machine. The string is declared before the storage that receives its pointer and so outlives
    // it.
    const std::string tooLong(300, 'k');
    RegistryStorage unreachable({"Tivra", tooLong.c_str(), "2.0"});
    SettingsStore store;
    // Differs from the default of 20, so the check after load can tell a default from a value that
    // was somehow saved.
    store.writeInt(setting::ButtonSize, 40);
    store.save(unreachable);
    EXPECT_FALSE(unreachable.writeDword("Flags", 1));
    store.resetDefaults();
    store.load(unreachable);
    EXPECT_EQ(store.readInt(setting::ButtonSize), 20);
    StoredValue value;
    EXPECT_FALSE(unreachable.queryValue("Button Size", value));
}

}  // namespace
}  // namespace kalko
