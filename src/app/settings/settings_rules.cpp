/*
 * Decides whether values read from the settings can be used as they are. The yes-or-no checks
 * leave the fallback to the caller, while clampedButtonSize and sanePanelList return a corrected
 * value. The functions keep no state and can be called in any order.
 */
#include "app/settings/settings_rules.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/dialogs/format_dialog.h"
#include "app/settings/settings_storage.h"
#include "expr/category_lookup.h"

namespace kalko {

namespace {

// The platform's font record: five 32-bit fields, eight bytes, the face name.
constexpr std::size_t heightOffset = 0;
constexpr std::size_t weightOffset = 16;
// The five fields fill bytes 0 to 19 and this is the fourth single byte after them: 20 + 3 = 23.
constexpr std::size_t charsetOffset = 23;
constexpr std::size_t faceOffset = 28;
constexpr std::size_t faceSize = 32;

constexpr std::array<std::uint8_t, 19> knownCharsets = {
    0, 1, 2, 77, 128, 129, 130, 134, 136, 161, 162, 163, 177, 178, 186, 204, 222, 238, 255};

std::int32_t fieldAt(std::span<const std::uint8_t> record, std::size_t offset) {
    std::int32_t field;
    // A byte span promises no alignment, so the field is copied out rather than read through a
    // cast pointer.
    std::memcpy(&field, record.data() + offset, sizeof field);
    return field;
}

}  // namespace

// Read as signed, 0xFFFFFFFF is -1 and ends at the smallest size rather than the largest.
std::uint32_t clampedButtonSize(std::uint32_t stored) {
    return static_cast<std::uint32_t>(
        std::clamp(static_cast<std::int32_t>(stored), smallestButtonSize, largestButtonSize));
}

bool isSelectedFormat(std::uint32_t stored) { return stored < formatTypeCount; }

bool isHotKey(std::uint32_t stored) { return stored <= 0x0FFF; }

// Edges inside the limit are not enough: from -coordinateLimit to coordinateLimit the width is
// twice the limit and is refused. Empty and reversed rectangles fail too.
bool isWindowRect(const std::array<std::int32_t, 4>& rect) {
    const auto within = [](std::int32_t value) { return value >= -coordinateLimit && value <= coordinateLimit; };
    if (!std::all_of(rect.begin(), rect.end(), within)) return false;
    const std::int64_t width = std::int64_t{rect[2]} - rect[0];
    const std::int64_t height = std::int64_t{rect[3]} - rect[1];
    return width > 0 && height > 0 && width <= coordinateLimit && height <= coordinateLimit;
}

// The type must match first, because it picks the page whose letters are checked. Letters without
// an option and other kinds of control are passed over.
bool isFormatWord(NumberFormat word, std::uint32_t index) {
    if (word.get(FormatField::type) != index) return false;
    for (const char* letter = formatDialogPage(word.type()).letters; *letter; ++letter) {
        const std::optional<FormatOption> option = formatOption(word.type(), *letter);
        if (!option) continue;
        const std::uint32_t value = word.get(option->field);
        if (option->control == OptionControl::Number &&
            (value < static_cast<std::uint32_t>(option->first) || value > static_cast<std::uint32_t>(option->last)))
            return false;
        if (option->control == OptionControl::Truncation && value >= truncationMethods.size()) return false;
    }
    return true;
}

// A record with any nonzero byte must hold 28 + 32 = 60 bytes, as the offsets are used unchecked.
// The face name needs a zero within its 32 bytes, so that it ends inside the record.
bool isFontRecord(std::span<const std::uint8_t> record) {
    if (std::all_of(record.begin(), record.end(), [](std::uint8_t byte) { return byte == 0; })) return true;
    const std::int32_t height = fieldAt(record, heightOffset);
    const std::int32_t weight = fieldAt(record, weightOffset);
    const auto face = record.subspan(faceOffset, faceSize);
    return height >= -largestFontHeight && height <= largestFontHeight && weight >= 0 && weight <= 1000 &&
           std::find(knownCharsets.begin(), knownCharsets.end(), record[charsetOffset]) != knownCharsets.end() &&
           std::find(face.begin(), face.end(), 0) != face.end();
}

bool isDefaultFileName(std::string_view name) {
    // The cast lets bytes above 127 pass where char is signed; tab and line feed are refused.
    return !name.empty() && name.size() <= storedTextLimit &&
           std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; });
}

// For two known names, "A\nB\nA" is cut into A, B and A, and the result is "A\nB". The last piece
// has no line break, so both minimums stop at the end of the list.
std::string sanePanelList(std::string_view list) {
    std::vector<const Category*> named;
    std::string sane;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find('\n'), list.size());
        const std::string_view piece = list.substr(0, end);
        list.remove_prefix(std::min(end + 1, list.size()));
        const Category* category = findCategory(piece);
        // Duplicates are found by category, not by spelling; the first piece stays, as it was
        // written.
        if (category == &noCategory || std::find(named.begin(), named.end(), category) != named.end()) continue;
        named.push_back(category);
        if (!sane.empty()) sane += '\n';
        sane += piece;
    }
    return sane;
}

}  // namespace kalko
