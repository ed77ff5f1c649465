// The start every fuzz target shares. Included by the one source of a target:
// it defines libFuzzer's initialisation, which starts the engine as every
// program entry does.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include "base/scanner.h"
#include "expr/engine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kalko::initEngine();
    return 0;
}

namespace kalko::fuzz {

// Takes the input's first choice, the decimal mark, and puts it in force.
inline void useDecimalMark(FuzzedDataProvider& data) {
    swapDecimalMarks(data.ConsumeBool(), false);
}

}  // namespace kalko::fuzz
