/*
 * Defines the rows that drive loading and saving, and adapts the plain checks of the settings
 * rules to the three function types a row can hold. A word or text rule returns the value to take,
 * which may differ from the stored one. A block rule edits the bytes in place and returns whether
 * to take them.
 */
#include "app/settings/settings_table.h"

#include <cstring>

#include "app/settings/settings_rules.h"
#include "numbers/output_formats.h"

namespace kalko {

namespace {

// These helpers fill the one rule slot that fits the kind and leave the others null. The store
// calls the slot by kind without testing it, so a Word, Fixed or Text row needs its rule.
constexpr SettingRow flags(int id, const char* name) {
    return {id, name, SettingKind::Flags, 0, nullptr, nullptr, nullptr};
}
constexpr SettingRow word(int id, const char* name, WordRule rule) {
    return {id, name, SettingKind::Word, 0, rule, nullptr, nullptr};
}
constexpr SettingRow fixed(int id, const char* name, std::size_t size, BlockRule rule) {
    return {id, name, SettingKind::Fixed, size, nullptr, rule, nullptr};
}
constexpr SettingRow block(int id, const char* name) {
    return {id, name, SettingKind::Block, 0, nullptr, nullptr, nullptr};
}
constexpr SettingRow text(int id, const char* name, TextRule rule) {
    return {id, name, SettingKind::Text, 0, nullptr, nullptr, rule};
}

template <typename T>
std::optional<T> keptIf(bool sane, T value) {
    return sane ? std::optional<T>(std::move(value)) : std::nullopt;
}

// Never refuses: an odd size is mended, not dropped.
std::optional<std::uint32_t> buttonSizeRule(std::uint32_t stored) { return clampedButtonSize(stored); }
std::optional<std::uint32_t> selectedFormatRule(std::uint32_t stored) {
    return keptIf(isSelectedFormat(stored), stored);
}
std::optional<std::uint32_t> hotKeyRule(std::uint32_t stored) { return keptIf(isHotKey(stored), stored); }

bool windowRectRule(std::span<std::uint8_t> stored) {
    std::array<std::int32_t, 4> rect;
    // Copied into real integers because stored is only a byte buffer; load has already made sure
    // of its 16 bytes.
    std::memcpy(rect.data(), stored.data(), windowRectSize);
    return isWindowRect(rect);
}

// Each damaged word falls back to its own preset; the others stay.
bool formatTableRule(std::span<std::uint8_t> stored) {
    // Word i lies at byte 4 * i, so the last one, i = 6, fills bytes 24 to 27.
    for (std::uint32_t i = 0; i < formatTypeCount; ++i) {
        NumberFormat word;
        std::memcpy(&word.word, stored.data() + 4 * i, 4);
        if (!isFormatWord(word, i)) std::memcpy(stored.data() + 4 * i, &formatPresets[i].word, 4);
    }
    return true;
}

bool fontRecordRule(std::span<std::uint8_t> stored) { return isFontRecord(stored); }

std::optional<std::string> defaultFileRule(std::string_view stored) {
    return keptIf(isDefaultFileName(stored), std::string(stored));
}
// A list with no valid line yields an empty text, which still replaces the list in memory.
std::optional<std::string> panelListRule(std::string_view stored) { return sanePanelList(stored); }

}  // namespace

// The length must match the rows: with fewer, the rest would be zeroed entries with a null name
// that load and save would still visit.
const std::array<SettingRow, 10> settingRows = {{
    flags(setting::PositionLeft,   "Flags"),
    word(setting::ButtonSize,      "Button Size",     buttonSizeRule),
    word(setting::SelectedFormat,  "Selected format", selectedFormatRule),
    word(setting::Hotkey,          "Hotkey",          hotKeyRule),
    fixed(setting::WindowRect,     "Window Rect",     windowRectSize, windowRectRule),
    block(setting::SelectedPanels, "Selected Panels"),
    fixed(setting::NumericFormats, "Numeric formats", formatTableSize, formatTableRule),
    fixed(setting::Font,           "Font",            fontRecordSize, fontRecordRule),
    text(setting::DefaultFile,     "Default File",    defaultFileRule),
    text(setting::ButtonPanels,    "Button Panels",   panelListRule),
}};

}  // namespace kalko
