/*
 * Replaces one bit field of the format word.
 */
#include "numbers/number_format.h"

#include "base/errors.h"

namespace kalko {

void NumberFormat::set(FormatField field, std::uint32_t value) {
    const auto mask = static_cast<std::uint32_t>(field);
    const int shift = lowestBit(mask);
    // groupSize takes up to 15; 16 raises with word unchanged.
    if (value > (mask >> shift)) raiseError(InternalFault);
    word = (word & ~mask) | (value << shift);
}

}  // namespace kalko
