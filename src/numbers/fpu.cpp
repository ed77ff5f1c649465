/*
 * Sets and reads the x87 control word, which each thread holds separately.
 */
#include "numbers/fpu.h"

#include "numbers/x87.h"

namespace kalko {

void initFloatingPoint() { x87::loadControlWord(extendedControlWord); }

unsigned short floatingPointControlWord() { return x87::storeControlWord(); }

}  // namespace kalko
