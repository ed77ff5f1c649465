/*
 * Applies a one-number rounding step to each part of a value, and finds a value's sign.
 */
#include "library/rounding.h"

#include "base/errors.h"
#include "library/arithmetic.h"
#include "library/complex.h"
#include "numbers/extended.h"

namespace kalko {

namespace {

// Each part is rounded on its own; an error in one part points at it.
Value eachPart(const Value& z, Extended (*step)(Extended)) {
    // Starting from a copy keeps whatever z holds besides its two parts.
    Value result = z;
    errorPosition = z.realEnd;
    result.re = step(z.re);
    errorPosition = z.imagEnd;
    result.im = step(z.im);
    return result;
}

}  // namespace

Value whole(const Value& z) { return eachPart(z, extWhole); }
Value fraction(const Value& z) { return eachPart(z, extFrac); }
Value floor(const Value& z) { return eachPart(z, extFloor); }
Value ceil(const Value& z) { return eachPart(z, extCeil); }
Value round(const Value& z) { return eachPart(z, extRound); }
Value sRound(const Value& z) { return eachPart(z, extStatRound); }

Value sign(const Value& z) {
    Value result;
    if (z.im != 0) {
        // Dividing by the magnitude leaves the direction: 3 + 4i gives 0.6 + 0.8i.
        result = div(z, abs(z));
    } else {
        result = Value(extSign(z.re), 0);
    }
    // Done last, so that both branches end with z's marks, whatever div stored.
    copyMarks(result, z);
    return result;
}

}  // namespace kalko
