#include "numbers/requirement.h"

#include <cmath>

#include "base/errors.h"
#include "numbers/extended.h"

namespace kalko {

namespace {

constexpr std::int32_t passes = -1;
constexpr std::int32_t lineStart = 0;

// The first refusal of x, or `passes`. The range comes first and is tested
// whatever the bits; a NaN passes it.
std::int32_t refusal(Extended x, Requirement requirements) {
    if (x > extLimits.maxFinite || x < extLimits.minFinite) return DomainRange;
    if ((requirements & Whole) && x != std::trunc(x)) return FractionalNotAllowed;
    if ((requirements & NotNegative) && x < 0) return NegativeNotAllowed;
    if ((requirements & NotZero) && x == 0) return CannotBeZero;
    if ((requirements & NotOne) && x == 1) return CannotBeOne;
    return passes;
}

}  // namespace

bool checkReal(Extended x, Requirement requirements, std::int32_t position) {
    const std::int32_t code = refusal(x, requirements);
    if (code == passes) return true;
    if (requirements & Throw) raiseError(code, position == unknownPosition ? lineStart : position);
    return false;
}

}  // namespace kalko
