#include "expr/engine.h"

#include "catalogue/category.h"
#include "library/random_generator.h"
#include "numbers/extended.h"
#include "numbers/fpu.h"

namespace kalko {

void initEngine() {
    initFloatingPoint();
    initExtendedLimits();
    buildCategoryTree();
    seedRandomFromClock();
}

}  // namespace kalko
