// The command line of kalko.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "numbers/number_format.h"

namespace kalko {

struct Options {
    NumberFormat format;  // the word every result is written with
    bool comma = false;
    bool recalculate = false;  // a sheet: only lines with an old result are evaluated
    bool seeded = false;
    std::uint64_t seed = 0;
    bool help = false;
    bool version = false;
    std::vector<std::string> expressions;
};

// Fills `options`; on a usage error answers false with the problem.
bool parseOptions(int argc, char** argv, Options& options, std::string& problem);

// Applies the options that change the engine: decimal comma, seed.
void applyOptions(const Options& options);

const char* usageText();
const char* versionText();

}  // namespace kalko
