// The unit conversion behind "->". A unit value holds its factor to the
// base unit in re and, for the temperature scales, an offset in im: an
// amount x in the unit is (x - im) * re in base units.
#pragma once

#include "base/value.h"

namespace kalko {

// The real amount x, given in `from`, re-expressed in `to`.
Value convert(const Value& x, const Value& from, const Value& to);

}  // namespace kalko
