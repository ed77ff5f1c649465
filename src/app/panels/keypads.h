// The seven hand-made keypads: their rows, what each key looks like and what
// it does, as plain data that the platform edge turns into buttons.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/category.h"
#include "ui/colours.h"
#include "ui/shape.h"

namespace kalko {

// Button flags that keys use.
namespace keyFlag {
constexpr std::uint32_t Repeating = 0x10000;     // acts on press and again while held
constexpr std::uint32_t InvertedText = 0x20000;  // text in the inverse of the face colour
}  // namespace keyFlag

// What a click on a key does to the work area (a repeating key does it on
// the press and on every repeat).
enum class KeyAction : std::uint8_t {
    Type,           // types the caption's characters, which replace a selection
    ErasePrevious,  // the Backspace key
    EraseNext,      // the Delete key
    Clear,          // clears the work area
    Undo,
    Redo,
    Enter,          // the Enter key: evaluates the line
    BasePrefix,     // puts the caption and a blank in front of the selection
    BaseMark,       // puts the caption, the base mark, in front of the selection
    OutputBase,     // the line's base directive becomes the caption
    DefaultBase,    // removes the line's base directive
};

struct KeySpec {
    std::string text;  // caption, then ": " and the tooltip
    std::uint32_t flags = 0;
    int widthUnits = 0;
    Colour face = noColour;
    Colour textColour = noColour;            // noColour: derived from the face
    const Shape::Glyph* glyph = nullptr;     // shown instead of the caption; static
    KeyAction action = KeyAction::Type;

    bool operator==(const KeySpec&) const = default;
};

using KeypadRows = std::vector<std::vector<KeySpec>>;

// The key that one character of a row makes: digits and upper-case letters
// are digit keys, "c" the conversion key, the rest operator keys; none for a
// character without a key. Each types its caption. The decimal and group
// mark keys show the marks the scanner holds now.
std::optional<KeySpec> characterKey(char c);

// The keys of a keypad, row by row; none when the category is not one of the
// seven keypads.
std::optional<KeypadRows> keypadRows(const Category* category);

// The key of a keypad that has this text (no two keys of a keypad share
// one); none for any other text or category.
std::optional<KeySpec> keypadKey(const Category* category, std::string_view text);

}  // namespace kalko
