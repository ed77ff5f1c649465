// The seven hand-made keypads: their rows and what each key looks like, as
// plain data that the platform edge turns into buttons.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

struct KeySpec {
    std::string text;  // caption, then ": " and the tooltip
    std::uint32_t flags = 0;
    int widthUnits = 0;
    Colour face = noColour;
    Colour textColour = noColour;            // noColour: derived from the face
    const Shape::Glyph* glyph = nullptr;     // shown instead of the caption; static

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
