// List functions: each reduces its whole argument list to one value. Every
// one of them gives a real 0 for an empty list.
#pragma once

#include "base/value.h"
#include "base/value_list.h"

namespace kalko {

Value count(const ValueList& list);
Value sum(const ValueList& list);
Value sum2(const ValueList& list);  // sum of the complex squares
Value prod(const ValueList& list);
Value avg(const ValueList& list);
Value avgG(const ValueList& list);  // principal n-th root of the product
Value min(const ValueList& list);
Value max(const ValueList& list);
Value median(const ValueList& list);
Value var(const ValueList& list);   // of a sample: divides by n - 1
Value varP(const ValueList& list);  // of a population: divides by n
Value sd(const ValueList& list);
Value sdP(const ValueList& list);

}  // namespace kalko
