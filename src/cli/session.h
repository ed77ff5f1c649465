// The three ways kalko works: arguments, a sheet on standard input, or a
// terminal session.
#pragma once

#include "cli/options.h"

namespace kalko {

// Writes a whole text to standard output: exit status 0, or 1 with a message
// on standard error when it cannot be written (a full disk, a closed pipe).
int printText(const char* text);

// Exit status 0 when every argument evaluated, 1 when any failed.
int evaluateArguments(const Options& options);

// Exit status 0 when all input was read and all output written, else 1.
int filterSheet(const Options& options);

int interactive(const Options& options);

}  // namespace kalko
