// The three ways kalko works: arguments, a sheet on standard input, or a
// terminal session.
#pragma once

#include "cli/options.h"

namespace kalko {

// Exit status 0 when every argument evaluated, 1 when any failed.
int evaluateArguments(const Options& options);

// Exit status 0 when all input was read and all output written, else 1.
int filterSheet(const Options& options);

int interactive(const Options& options);

}  // namespace kalko
