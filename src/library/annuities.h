// Annuities: future and present value, payment, rate and duration of an
// account with compound interest and regular payments. Times are seconds;
// each function reads its arguments as the list describes and gives a real
// value with unknown positions.
#pragma once

#include "base/value.h"
#include "base/value_list.h"

namespace kalko {

// (present value, duration, rate[, compounding[, payment[, payment period[, timing]]]])
Value fv(const ValueList& list);
// (future value, duration, rate[, compounding[, payment[, payment period[, timing]]]])
Value pv(const ValueList& list);
// (present value, future value, duration, rate[, compounding[, payment period[, timing]]])
Value pmt(const ValueList& list);
// (present value, future value, duration[, compounding[, payment[, payment period[, timing]]]])
Value rate(const ValueList& list);
// (present value, future value, rate[, compounding[, payment[, payment period[, timing]]]])
Value dur(const ValueList& list);

}  // namespace kalko
