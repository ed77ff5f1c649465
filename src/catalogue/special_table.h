// The named quantities that need an imaginary part: the temperature scales
// (factor in the real part, offset in the imaginary part) and e, i and pi.
#pragma once

#include <span>

#include "catalogue/unit_table.h"

namespace kalko {

struct SpecialEntry {
    NameBlock nameBlock;
    const Category* category;  // a static node of the category tree
    Extended re;
    Extended im;

    Value value() const { return Value(re, im); }
};

// Sorted like the unit table; no name occurs in both.
std::span<const SpecialEntry> specialTable();

}  // namespace kalko
