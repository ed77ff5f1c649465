/*
 * Turns a label's size code into the height and weight of its own font in integer arithmetic: code
 * 0x10 makes a height of 15 into 22.
 */
#include "ui/label_fonts.h"

namespace kalko {

LabelFontChoice labelFontChoice(std::uint32_t sizeCode, int height) {
    switch (sizeCode & LabelSizeMask) {
    case 0x10: return {true, height * 3 / 2, 500};
    case 0x20: return {true, height * 2, 700};
    case 0x30: return {true, height * 3, 900};
    case 0x40: return {true, height, 400};
    case 0x50: return {true, height - height / 4, 300};
    case 0x60: return {true, height / 2, 200};
    case 0x70: return {true, height / 3, 100};
    default: return {};
    }
}

}  // namespace kalko
