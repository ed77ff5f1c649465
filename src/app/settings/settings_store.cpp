#include "app/settings/settings_store.h"

#include <bit>
#include <cstring>
#include <type_traits>

#include "app/settings/settings_rules.h"

namespace kalko {

// Callers read the blocks in place as 32-bit words and platform records.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr std::uint32_t defaultFlags = 0x30;  // ReadDefaultAtStartup, SaveDefaultAtExit
constexpr std::uint32_t defaultButtonSize = 20;
constexpr const char* defaultWorkAreaFile = ".\\WorkArea.rtf";
constexpr std::array<std::int32_t, 4> defaultWindowRect = {0, 0, 400, 300};

// The store keeps the format table as the bytes of its stored value.
static_assert(sizeof(FormatTable) == formatTableSize && std::is_trivially_copyable_v<FormatTable>);

// The block of "Numeric formats", read and written in place.
std::uint8_t* bytesOf(FormatTable& table) { return reinterpret_cast<std::uint8_t*>(table.data()); }
std::span<const std::uint8_t> bytesOf(const FormatTable& table) {
    return {reinterpret_cast<const std::uint8_t*>(table.data()), formatTableSize};
}

bool isFlag(int id) { return id >= setting::PositionLeft && id <= setting::CommaDecimalMark; }

const std::string emptyText;

// Registry value names.
constexpr const char* flagsName = "Flags";
constexpr const char* buttonSizeName = "Button Size";
constexpr const char* selectedFormatName = "Selected format";
constexpr const char* hotkeyName = "Hotkey";
constexpr const char* windowRectName = "Window Rect";
constexpr const char* selectedPanelsName = "Selected Panels";
constexpr const char* numericFormatsName = "Numeric formats";
constexpr const char* fontName = "Font";
constexpr const char* defaultFileName = "Default File";
constexpr const char* buttonPanelsName = "Button Panels";

}  // namespace

bool SettingsStore::readFlag(int id) const {
    return isFlag(id) && (flags_ >> (id - 1) & 1) != 0;
}

void SettingsStore::writeFlag(int id, bool on) {
    if (!isFlag(id)) return;
    const std::uint32_t bit = std::uint32_t{1} << (id - 1);
    flags_ = on ? flags_ | bit : flags_ & ~bit;
}

std::int32_t SettingsStore::readInt(int id) const {
    switch (id) {
    case setting::ButtonSize: return static_cast<std::int32_t>(buttonSize_);
    case setting::SelectedFormat: return static_cast<std::int32_t>(selectedFormat_);
    case setting::Hotkey: return static_cast<std::int32_t>(hotkey_);
    default: return 0;
    }
}

void SettingsStore::writeInt(int id, std::int32_t value) {
    switch (id) {
    case setting::ButtonSize: buttonSize_ = static_cast<std::uint32_t>(value); break;
    case setting::SelectedFormat: selectedFormat_ = static_cast<std::uint32_t>(value); break;
    case setting::Hotkey: hotkey_ = static_cast<std::uint32_t>(value); break;
    default: break;
    }
}

const std::string& SettingsStore::readString(int id) const {
    switch (id) {
    case setting::DefaultFile: return defaultFile_;
    case setting::ButtonPanels: return buttonPanels_;
    default: return emptyText;
    }
}

void SettingsStore::writeString(int id, std::string_view text) {
    switch (id) {
    case setting::DefaultFile:
        defaultFile_ = text;
        break;
    case setting::ButtonPanels:
        // A list that starts with a blank or a control character names no panel.
        if (text.empty() || static_cast<unsigned char>(text[0]) < '!')
            buttonPanels_.clear();
        else
            buttonPanels_ = text;
        break;
    default:
        break;
    }
}

std::uint8_t* SettingsStore::fixedBlock(int id) {
    switch (id) {
    case setting::WindowRect: return windowRect_.data();
    case setting::NumericFormats: return bytesOf(formats_);
    case setting::Font: return font_.data();
    default: return nullptr;
    }
}

std::span<const std::uint8_t> SettingsStore::readBinary(int id) const {
    switch (id) {
    case setting::WindowRect: return windowRect_;
    case setting::SelectedPanels: return selectedPanels_;
    case setting::NumericFormats: return bytesOf(formats_);
    case setting::Font: return font_;
    default: return {};
    }
}

void SettingsStore::writeBinary(int id, const void* data, std::size_t size) {
    if (id == setting::SelectedPanels) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        if (bytes && size != 0)
            selectedPanels_.assign(bytes, bytes + size);
        else
            selectedPanels_.clear();
        return;
    }
    std::uint8_t* block = fixedBlock(id);
    // The rule of a stored value: a larger one does not fit and changes
    // nothing, a smaller one overwrites only its first bytes.
    if (!block || !data || size > readBinary(id).size()) return;
    std::memcpy(block, data, size);
}

void SettingsStore::resetDefaults() {
    flags_ = defaultFlags;
    buttonSize_ = defaultButtonSize;
    selectedFormat_ = 0;
    hotkey_ = 0;
    std::memcpy(windowRect_.data(), defaultWindowRect.data(), windowRectSize);
    selectedPanels_.clear();
    selectedPanels_.shrink_to_fit();
    font_.fill(0);
    defaultFile_ = defaultWorkAreaFile;
    buttonPanels_.clear();
    resetFormats();
}

void SettingsStore::resetFormats() {
    kalko::resetFormats(formats_);
}

void SettingsStore::load(SettingsStorage& storage) {
    storage.readDword(flagsName, flags_);
    if (std::uint32_t size; storage.readDword(buttonSizeName, size)) buttonSize_ = clampedButtonSize(size);
    if (std::uint32_t format; storage.readDword(selectedFormatName, format) && isSelectedFormat(format))
        selectedFormat_ = format;
    if (std::uint32_t key; storage.readDword(hotkeyName, key) && isHotKey(key)) hotkey_ = key;

    std::array<std::int32_t, 4> rect;
    if (storage.readFixed(windowRectName, StoredType::Binary, rect.data(), windowRectSize) && isWindowRect(rect))
        std::memcpy(windowRect_.data(), rect.data(), windowRectSize);
    selectedPanels_ = storage.readBlock(selectedPanelsName).value_or(std::vector<std::uint8_t>{});
    // Each damaged word falls back to its own preset; the others stay.
    if (FormatTable stored; storage.readFixed(numericFormatsName, StoredType::Binary, stored.data(), formatTableSize)) {
        for (std::uint32_t i = 0; i < formatTypeCount; ++i)
            formats_[i] = isFormatWord(stored[i], i) ? stored[i] : formatPresets[i];
    }
    if (std::array<std::uint8_t, fontRecordSize> font;
        storage.readFixed(fontName, StoredType::Binary, font.data(), fontRecordSize) && isFontRecord(font))
        font_ = font;

    if (auto text = storage.readText(defaultFileName); text && isDefaultFileName(*text))
        defaultFile_ = std::move(*text);
    if (auto text = storage.readText(buttonPanelsName)) writeString(setting::ButtonPanels, sanePanelList(*text));
}

void SettingsStore::save(SettingsStorage& storage) const {
    storage.writeDword(flagsName, flags_);
    storage.writeDword(buttonSizeName, buttonSize_);
    storage.writeDword(selectedFormatName, selectedFormat_);
    storage.writeDword(hotkeyName, hotkey_);
    storage.writeBlock(windowRectName, windowRect_);
    storage.writeBlock(selectedPanelsName, selectedPanels_);
    storage.writeBlock(numericFormatsName, bytesOf(formats_));
    storage.writeBlock(fontName, font_);
    storage.writeText(defaultFileName, defaultFile_);
    storage.writeText(buttonPanelsName, buttonPanels_);
}

}  // namespace kalko
