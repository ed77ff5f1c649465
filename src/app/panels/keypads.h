// The seven hand-made keypads: their rows and what each key looks like, as
// plain data that the platform edge turns into buttons.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/category.h"

namespace kalko {

// The glyph a key shows instead of a caption.
enum class KeyGlyph { None, LeftArrow, RightArrow, ClearSign, UndoArrow, RedoArrow, EnterArrow };

// Button flags that keys use.
namespace keyFlag {
constexpr std::uint32_t Repeating = 0x10000;     // acts on press and again while held
constexpr std::uint32_t InvertedText = 0x20000;  // text in the inverse of the face colour
}  // namespace keyFlag

constexpr std::int32_t derivedTextColour = -1;

struct KeySpec {
    std::string text;  // caption, then ": " and the tooltip
    std::uint32_t flags = 0;
    int widthUnits = 0;
    std::uint32_t face = 0;                        // COLORREF, 0x00BBGGRR
    std::int32_t textColour = derivedTextColour;   // COLORREF, or derived from the face
    KeyGlyph glyph = KeyGlyph::None;

    bool operator==(const KeySpec&) const = default;
};

using KeypadRows = std::vector<std::vector<KeySpec>>;

// The key that one character of a row makes: digits and upper-case letters
// are digit keys, "c" the conversion key, the rest operator keys; none for a
// character without a key. The decimal and group mark keys show the marks
// the scanner holds now.
std::optional<KeySpec> characterKey(char c);

// The keys of a keypad, row by row; none when the category is not one of the
// seven keypads.
std::optional<KeypadRows> keypadRows(const Category* category);

}  // namespace kalko
