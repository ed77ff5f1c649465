/*
 * Keeps all settings in memory and moves them to and from a SettingsStorage. The constructor sets
 * the defaults, and load then replaces those values that can be read and pass the rule of their
 * row. Load and save both walk settingRows and, except for the flags word, go through the same
 * id-based accessors as the rest of the program. The rules are applied in load only, so the write
 * methods take a caller's value without checking its range.
 */
#include "app/settings/settings_store.h"

#include <bit>
#include <cstring>
#include <type_traits>
#include <vector>

namespace kalko {

// Callers read the blocks in place as 32-bit words and platform records.
static_assert(std::endian::native == std::endian::little);

namespace {

// Ids 5 and 6 sit at bits 4 and 5: 0x10 + 0x20 = 0x30.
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

// Keeps the shift id - 1 within 0 to 20; id 0 would shift by a negative count.
bool isFlag(int id) { return id >= setting::PositionLeft && id <= setting::CommaDecimalMark; }

// readString returns a reference, so its answer for an unknown id must outlive the call.
const std::string emptyText;

}  // namespace

bool SettingsStore::readFlag(int id) const {
    return isFlag(id) && (flags_ >> (id - 1) & 1) != 0;
}

void SettingsStore::writeFlag(int id, bool on) {
    if (!isFlag(id)) return;
    // Id 21 gives 1 << 20, or 0x100000; the other flags keep their state.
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

// The writable start of a block whose size never changes. SelectedPanels is left out because its
// length varies, and writeBinary handles it before calling this.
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

// The members for the four words and the fixed blocks have no initialisers, so the constructor
// relies on this to set every one of them.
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
    // The qualified name reaches the free function; a plain resetFormats would find this member,
    // which takes no argument.
    kalko::resetFormats(formats_);
}

void SettingsStore::load(SettingsStorage& storage) {
    for (const SettingRow& row : settingRows) {
        switch (row.kind) {
        // No rule applies here: a failed read leaves flags_ alone, and a good one replaces all its
        // bits.
        case SettingKind::Flags: storage.readDword(row.name, flags_); break;
        case SettingKind::Word:
            if (std::uint32_t stored; storage.readDword(row.name, stored)) {
                if (const auto kept = row.wordRule(stored)) writeInt(row.id, static_cast<std::int32_t>(*kept));
            }
            break;
        case SettingKind::Fixed:
            // The rule runs only after a successful read and may mend the bytes of this buffer, so
            // memory receives the mended block, never a half-checked one.
            if (std::vector<std::uint8_t> stored(row.size);
                storage.readFixed(row.name, StoredType::Binary, stored.data(), row.size) && row.blockRule(stored))
                writeBinary(row.id, stored.data(), row.size);
            break;
        case SettingKind::Block: {
            const auto stored = storage.readBlock(row.name);
            // Unlike the other kinds, a failed read empties the setting, since writeBinary clears
            // it on null. An empty block saved earlier also arrives this way, because readBlock
            // takes no value of zero bytes.
            writeBinary(row.id, stored ? stored->data() : nullptr, stored ? stored->size() : 0);
            break;
        }
        case SettingKind::Text:
            if (const auto stored = storage.readText(row.name)) {
                if (const auto kept = row.textRule(*stored)) writeString(row.id, *kept);
            }
            break;
        }
    }
}

void SettingsStore::save(SettingsStorage& storage) const {
    // The result of a write is not looked at, so a refused value does not stop the rows after it.
    for (const SettingRow& row : settingRows) {
        switch (row.kind) {
        case SettingKind::Flags: storage.writeDword(row.name, flags_); break;
        case SettingKind::Word: storage.writeDword(row.name, static_cast<std::uint32_t>(readInt(row.id))); break;
        case SettingKind::Fixed:
        // readBinary gives the full length of a fixed block, which is the exact size load asks for
        // next time.
        case SettingKind::Block: storage.writeBlock(row.name, readBinary(row.id)); break;
        case SettingKind::Text: storage.writeText(row.name, readString(row.id)); break;
        }
    }
}

}  // namespace kalko
