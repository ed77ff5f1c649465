#include "numbers/fpu.h"

namespace kalko {

void initFloatingPoint() {
    unsigned short word = extendedControlWord;
    asm volatile("fclex\n\tfldcw %0" : : "m"(word));
}

unsigned short floatingPointControlWord() {
    unsigned short word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

}  // namespace kalko
