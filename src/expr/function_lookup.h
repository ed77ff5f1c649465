// Finding functions by name, for the parser and the catalogue walkers.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "catalogue/category.h"

namespace kalko {

struct FunctionName {
    int length = 0;                    // characters of the name; 0 when none starts there
    std::optional<std::size_t> index;  // into functionTable; none when unknown
};

// The name at p and the function it names. Raises "too long" past 80.
FunctionName resolveFunction(std::string_view text, int p);

// Whether the name of function `index` has a unit or constant reading:
// exact, plural or behind a prefix (resolveUnit finds it). Where it has none,
// a parser that found the function need not try the units first.
bool unitMayTakeFunctionName(std::size_t index);

struct Arity {
    int minimum;
    int maximum;  // noMaximum (15) when there is none
};

Arity functionArity(std::size_t index);

std::optional<std::size_t> findFunction(std::string_view name);
// Null when there is no function of that name.
const char* functionNameBlock(std::string_view name);

// The next function after `after` (from the first when after is empty or
// unknown) whose category is exactly `category`; aliases included. Null at
// the end.
const char* nextFunctionInCategory(const Category* category, std::string_view after = {});

}  // namespace kalko
