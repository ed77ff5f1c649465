/*
 * Sets up floating point first, then seeds the random generator.
 */
#include "expr/engine.h"

#include "library/random_generator.h"
#include "numbers/fpu.h"

namespace kalko {

void initEngine() {
    initFloatingPoint();
    seedRandomFromClock();
}

}  // namespace kalko
