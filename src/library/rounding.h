// Rounding of both parts of a value, and the sign.
#pragma once

#include "base/value.h"

namespace kalko {

Value whole(const Value& z);     // toward zero
Value fraction(const Value& z);  // z minus its whole part, with z's sign
Value floor(const Value& z);
Value ceil(const Value& z);
Value round(const Value& z);     // halves away from zero
Value sRound(const Value& z);    // halves to the even neighbour
// -1, 0 or +1 for a real z; the point of magnitude 1 in z's direction otherwise.
Value sign(const Value& z);

}  // namespace kalko
