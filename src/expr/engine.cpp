#include "expr/engine.h"

#include "catalogue/category.h"
#include "catalogue/unit_table.h"
#include "library/random.h"
#include "numbers/extended.h"
#include "numbers/fpu.h"

namespace kalko {

void initEngine() {
    initFloatingPoint();
    initExtendedLimits();
    buildCategoryTree();
    initUnitTables();
    seedRandomFromClock();
}

}  // namespace kalko
