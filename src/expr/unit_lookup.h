// Finding units and constants by name: exact names, plurals and names behind
// a prefix multiplier, for the parser and the catalogue walkers.
#pragma once

#include <optional>
#include <string_view>

#include "base/value.h"
#include "catalogue/category.h"
#include "expr/function_lookup.h"
#include "expr/names.h"

namespace kalko {

// The whole name as a separate text; a trailing "s" may make it plural.
std::optional<Value> lookupUnitName(std::string_view name);

struct UnitName {
    int length = 0;  // characters consumed; 0 when not found
    bool found = false;
    Value value;
    Extended factor = 1;  // the prefix multiplier, 1 when there is none
};

// The unit or constant named at p, perhaps behind a prefix such as kilo.
// Raises "too long" for names over 80 characters.
UnitName resolveUnit(std::string_view text, int p);
// The same for a name that nameLength measured.
UnitName resolveUnit(const NameKey& name);

// What a name that nameLength measured stands for, in the parser's order:
// its unit reading (resolveUnit), and when that is not found or has a
// prefix, the function of that name (resolveFunction).
struct NameReading {
    UnitName unit;
    FunctionName function;
};
NameReading readName(const NameKey& name);

// Unit table first, then the special table; null when unknown.
const Category* unitCategory(std::string_view name);

// The next main entry after `after` (from the first when after is empty or
// unknown) whose category is exactly `category`; aliases are skipped. Null
// at the end.
const char* nextUnitInCategory(const Category* category, std::string_view after = {});

}  // namespace kalko
