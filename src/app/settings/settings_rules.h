// What a stored value must be for the program to use it. A value read from
// the registry may have been damaged by anything; one that breaks a rule here
// is dropped and the setting keeps its default.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "numbers/number_format.h"

namespace kalko {

// The button sizes of the menu, smallest and largest; a stored size is
// brought within them.
constexpr std::int32_t smallestButtonSize = 12;
constexpr std::int32_t largestButtonSize = 40;
std::uint32_t clampedButtonSize(std::uint32_t stored);

// 0 to 6, the index of an output format.
bool isSelectedFormat(std::uint32_t stored);

// A key in the low byte and the four modifier bits in the next one.
bool isHotKey(std::uint32_t stored);

// Window coordinates stay within this, so that no size or sum overflows.
constexpr std::int32_t coordinateLimit = 32767;
// A rectangle with its right and bottom beyond its left and top, inside the
// coordinate limits, and neither wider nor higher than them.
bool isWindowRect(const std::array<std::int32_t, 4>& rect);

// The fields that the word's own format reads lie within the ranges of the
// output format dialog, and its type is the table index it is stored at.
bool isFormatWord(NumberFormat word, std::uint32_t index);

// The largest font height taken, in pixels: one line must fit a small screen.
constexpr std::int32_t largestFontHeight = 400;
// A record of 60 bytes laid out as the platform's font record: all zero (no
// font chosen), or a height within the limit, a weight up to 1000, a known
// character set and a face name that ends within its 32 bytes.
bool isFontRecord(std::span<const std::uint8_t> record);

// A name of the default file that the file commands can hold: not empty,
// not beyond the length that is ever written, and without the control
// characters that no file name contains.
bool isDefaultFileName(std::string_view name);

// The list of open panels with every line that names no category dropped,
// and each category kept at its first mention only.
std::string sanePanelList(std::string_view list);

}  // namespace kalko
