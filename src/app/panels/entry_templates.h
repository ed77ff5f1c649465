// The text that inserting a catalogue entry puts around the selection: a
// function's name with its parentheses and the argument template that
// leaves the caret where the next argument goes.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/category.h"

namespace kalko {

// The angle unit that trigonometric buttons add (the flags AddDeg, AddGrad
// and AddRad, the first one on deciding).
enum class AngleUnit { None, Deg, Grad, Rad };

AngleUnit angleUnitOf(bool addDeg, bool addGrad, bool addRad);

struct EntryTemplate {
    std::string before;  // put in front of the selection
    std::string after;   // put behind it
};

// The template of the entry `name` (compared with case) of `category`.
EntryTemplate entryTemplate(const Category* category, std::string_view name, AngleUnit unit);

}  // namespace kalko
