// The fonts of a `Label` by its size code (flags & 0x70), relative to the
// height of the font it is drawn over.
#pragma once

#include <cstdint>

namespace kalko {

constexpr std::uint32_t LabelSizeMask = 0x70;

struct LabelFontChoice {
    bool own = false;  // false: the parent's font as it is (code 0)
    int height = 0;
    int weight = 0;
};

LabelFontChoice labelFontChoice(std::uint32_t sizeCode, int height);

}  // namespace kalko
