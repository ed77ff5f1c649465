// The x87 instructions the core uses, and nothing else: every piece of
// inline assembly of the program is here. Each is exactly specified, so both
// builds and every processor agree to the last bit. The unit's own pi and
// its exact remainder serve the tests as references.
#pragma once

#include "base/value.h"

namespace kalko::x87 {

// Clears pending exceptions and loads the control word.
inline void loadControlWord(unsigned short word) { asm volatile("fclex\n\tfldcw %0" : : "m"(word)); }

inline unsigned short storeControlWord() {
    unsigned short word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

// The unit's own pi.
inline Extended loadPi() {
    Extended pi;
    asm("fldpi" : "=t"(pi));
    return pi;
}

// Round to the nearest whole number in the current (nearest) mode.
inline Extended roundToWhole(Extended x) {
    asm("frndint" : "+t"(x));
    return x;
}

// m × 2^trunc(n), exact unless the result leaves the normal range.
inline Extended scale(Extended m, Extended n) {
    asm("fscale" : "+t"(m) : "u"(n));
    return m;
}

// x minus the whole multiple of m toward zero, exactly (fprem, repeated
// until the reduction is complete).
inline Extended partialRemainder(Extended x, Extended m) {
    asm("1:\n\t"
        "fprem\n\t"
        "fnstsw %%ax\n\t"
        "testw $0x400, %%ax\n\t"
        "jnz 1b"
        : "+t"(x)
        : "u"(m)
        : "ax", "cc");
    return x;
}

}  // namespace kalko::x87
