// The named quantities whose value is one real: units, physical constants and
// prefix multipliers, sorted by name for the binary search.
#pragma once

#include <span>

#include "base/value.h"
#include "catalogue/category.h"

namespace kalko {

// A name block is one static text holding NUL-terminated texts: the name
// (with ": " and a description when it has one), then relations ("s" see
// also, "m" alias of, "r" shown for), ended by an empty text.
using NameBlock = const char*;

struct UnitEntry {
    NameBlock nameBlock;
    const Category* category;  // a static node of the category tree
    Extended value;            // the size in the base unit of its kind
};

// Sorted by compareNames, no two names equal; read-only for the whole run.
std::span<const UnitEntry> unitTable();

}  // namespace kalko
