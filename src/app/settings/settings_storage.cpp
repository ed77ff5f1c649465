/*
 * Adds typed reading and writing on top of queryValue and setValue, the two calls each medium
 * supplies. A reader fetches the whole value and checks its type and size before the caller gets
 * anything. A writer checks the lengths first, then hands over all its bytes in one setValue call.
 */
#include "app/settings/settings_storage.h"

#include <cstring>

namespace kalko {

namespace {

bool nameFits(const char* name) { return std::strlen(name) <= storedTextLimit; }

}  // namespace

bool SettingsStorage::readFixed(const char* name, StoredType type, void* target, std::size_t size) {
    StoredValue value;
    if (!queryValue(name, value) || value.type != type || value.data.size() != size) return false;
    std::memcpy(target, value.data.data(), size);
    return true;
}

std::optional<std::vector<std::uint8_t>> SettingsStorage::readBlock(const char* name) {
    StoredValue value;
    if (!queryValue(name, value) || value.type != StoredType::Binary || value.data.empty())
        return std::nullopt;
    // data is a member of the local value, so without the move the return would copy it.
    return std::move(value.data);
}

std::optional<std::string> SettingsStorage::readText(const char* name) {
    StoredValue value;
    // An empty text is written as one zero byte, so it reads back as none.
    if (!queryValue(name, value) || value.type != StoredType::Text || value.data.size() < 2)
        return std::nullopt;
    std::string text(value.data.begin(), value.data.end());
    return text.substr(0, text.find('\0'));
}

bool SettingsStorage::writeDword(const char* name, std::uint32_t value) {
    if (!nameFits(name)) return false;
    // Low byte first, the order readFixed copies back: 0x30 becomes 30 00 00 00.
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    return setValue(name, StoredType::Word, bytes);
}

bool SettingsStorage::writeBlock(const char* name, std::span<const std::uint8_t> data) {
    if (!nameFits(name)) return false;
    return setValue(name, StoredType::Binary, data);
}

bool SettingsStorage::writeText(const char* name, std::string_view text) {
    if (!nameFits(name) || text.size() > storedTextLimit) return false;
    std::vector<std::uint8_t> data(text.begin(), text.end());
    // The closing zero is stored too: 260 characters make 261 bytes.
    data.push_back(0);
    return setValue(name, StoredType::Text, data);
}

}  // namespace kalko
