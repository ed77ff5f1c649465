// The random functions of the calculator, all drawing from randomGenerator.
#pragma once

#include "base/value.h"

namespace kalko {

Value rnd();    // uniform in [0, 1)
Value rndC();   // both parts uniform in [0, 1)
Value rndCG();  // both parts standard normal
Value rndG();   // standard normal
Value rndR(const Value& a, const Value& b);  // uniform in [a, b)
Value rndSeed(const Value& n);               // restarts the sequence; gives n
}  // namespace kalko
