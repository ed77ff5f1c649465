// Every user preference, by numeric id, held in memory for the whole run.
// The store is filled once at start-up (defaults, then the stored values) and
// written back once at exit; nothing is written while the program runs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings/settings_storage.h"
#include "app/settings/settings_table.h"
#include "numbers/output_formats.h"

namespace kalko {

// Maker, product and version: the names of the settings' key below "Software".
struct SettingsIdentity {
    const char* maker;
    const char* product;
    const char* version;
};

constexpr SettingsIdentity kalkoIdentity = {"Tivra", "Kalko", "2.0"};

class SettingsStore {
public:
    SettingsStore() { resetDefaults(); }

    // Accessors. An id of the wrong kind is ignored by the writers and
    // answers false, 0 or the empty text or block from the readers.
    bool readFlag(int id) const;
    void writeFlag(int id, bool on);
    std::int32_t readInt(int id) const;
    void writeInt(int id, std::int32_t value);
    const std::string& readString(int id) const;
    void writeString(int id, std::string_view text);
    // The in-memory block, read in place: 16, 28 or 60 bytes, or the current
    // length of "Selected Panels".
    std::span<const std::uint8_t> readBinary(int id) const;
    // Copies size bytes from data into the front of a fixed block (a size
    // beyond the block changes nothing), or replaces "Selected Panels" with
    // size bytes (none when data is null).
    void writeBinary(int id, const void* data, std::size_t size);

    // The seven output format words of "Numeric formats"; the output format
    // dialog edits one of them in place.
    const FormatTable& formatTable() const { return formats_; }
    FormatTable& formatTable() { return formats_; }

    void resetDefaults();
    void resetFormats();

    // The values of settingRows, in their order. Every value that is
    // missing, of another type or size, or breaks its rule (settings_rules.h)
    // leaves what memory holds; a damaged format word falls back to its preset.
    void load(SettingsStorage& storage);
    void save(SettingsStorage& storage) const;

private:
    // The four words as the registry holds them.
    std::uint32_t flags_;
    std::uint32_t buttonSize_;
    std::uint32_t selectedFormat_;
    std::uint32_t hotkey_;
    std::string defaultFile_;
    std::string buttonPanels_;
    alignas(4) std::array<std::uint8_t, windowRectSize> windowRect_;
    std::vector<std::uint8_t> selectedPanels_;
    FormatTable formats_;
    alignas(4) std::array<std::uint8_t, fontRecordSize> font_;

    std::uint8_t* fixedBlock(int id);
};

}  // namespace kalko
