// What the reference says about each function beyond its name block: how it
// is called, what it computes, and a sheet of examples that the generator
// evaluates and compares.
#pragma once

#include <span>

namespace kalko::help {

struct FunctionHelp {
    const char* name;
    const char* arguments;  // as written between the parentheses
    const char* text;       // HTML
    const char* note;       // HTML shared by a family of functions; may be empty
    const char* sheet;      // work-area lines "expression = result", one a line
};

// Sorted like the function table; one entry for each of its names.
std::span<const FunctionHelp> functionHelp();

}  // namespace kalko::help
