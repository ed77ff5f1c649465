// Bit-level operations on unsigned 64-bit integers.
#pragma once

#include "base/value.h"

namespace kalko {

Value bAnd(const Value& a, const Value& b);
Value bOr(const Value& a, const Value& b);
Value bXor(const Value& a, const Value& b);
Value bEq(const Value& a, const Value& b);    // NOT (a XOR b)
Value bImp(const Value& a, const Value& b);   // (NOT a) OR b
Value bInh(const Value& a, const Value& b);   // a AND (NOT b)
Value bNand(const Value& a, const Value& b);
Value bNor(const Value& a, const Value& b);
Value bNot(const Value& a);
// n > 0 shifts right, n < 0 left; 64 places or more leave 0.
Value bShift(const Value& a, const Value& n);
// The lowest n bits of a; from 64 on, a itself.
Value bKeep(const Value& a, const Value& n);

}  // namespace kalko
