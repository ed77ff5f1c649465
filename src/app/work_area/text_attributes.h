// How text written into the work area looks: a word of bits that changes the
// work area's default character format.
#pragma once

#include <cstdint>

namespace kalko {

using TextAttributes = std::uint32_t;

namespace textAttribute {
constexpr TextAttributes Bold        = 0x00000400;
constexpr TextAttributes Italic      = 0x00000800;
constexpr TextAttributes Underline   = 0x00001000;
constexpr TextAttributes StrikeOut   = 0x00002000;
constexpr TextAttributes Subscript   = 0x00004000;  // lowered by a third, half as high
constexpr TextAttributes Superscript = 0x00008000;  // raised by a third, half as high
constexpr TextAttributes Protected   = 0x00010000;
constexpr TextAttributes Undoable    = 0x00020000;  // the replacement can be undone
constexpr TextAttributes SetColour   = 0x00040000;  // colour from the three channel bits
constexpr TextAttributes Blue        = 0x00080000;
constexpr TextAttributes Green       = 0x00100000;
constexpr TextAttributes Red         = 0x00200000;
}  // namespace textAttribute

}  // namespace kalko
