/*
 * Re-expresses a real amount by removing the source offset, scaling by the two factors and adding
 * the target offset.
 */
#include "library/conversion.h"

#include "library/argument_checks.h"
#include "numbers/extended.h"

namespace kalko {

Value convert(const Value& x, const Value& from, const Value& to) {
    checkRealValue(x, Throw, x.end);
    Extended t = extSub(x.re, from.im);
    t = extDiv(t, to.re);
    t = extMul(from.re, t);
    t = extAdd(to.im, t);
    return Value(t, 0);
}

}  // namespace kalko
