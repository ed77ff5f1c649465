// The medium that keeps the settings between runs (the registry of the current
// user on Windows), and the rules by which the store reads and writes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kalko {

// The longest value name and text that are written.
constexpr std::size_t storedTextLimit = 260;

// The registry's type numbers, so that a value keeps its type on every medium.
enum class StoredType : std::uint32_t {
    Text   = 1,  // REG_SZ
    Binary = 3,  // REG_BINARY
    Word   = 4,  // REG_DWORD
};

struct StoredValue {
    StoredType type = StoredType::Binary;  // any other number as the medium gives it
    std::vector<std::uint8_t> data;
};

class SettingsStorage {
public:
    virtual ~SettingsStorage() = default;

    // The medium's part: one named value, read or written whole. False on any
    // failure, and then nothing has changed.
    virtual bool queryValue(const char* name, StoredValue& value) = 0;
    virtual bool setValue(const char* name, StoredType type, std::span<const std::uint8_t> data) = 0;

    // Reads a value of the given type and exactly size bytes into target; a
    // value of another type or size fails and leaves target as it was.
    bool readFixed(const char* name, StoredType type, void* target, std::size_t size);
    bool readDword(const char* name, std::uint32_t& target) { return readFixed(name, StoredType::Word, &target, 4); }
    // A binary value of at least one byte.
    std::optional<std::vector<std::uint8_t>> readBlock(const char* name);
    // A text value of at least two bytes, up to its first zero byte.
    std::optional<std::string> readText(const char* name);

    // Refused when the name (or the text) is longer than storedTextLimit.
    bool writeDword(const char* name, std::uint32_t value);
    bool writeBlock(const char* name, std::span<const std::uint8_t> data);
    bool writeText(const char* name, std::string_view text);
};

}  // namespace kalko
