// The entries that menus and panels show for a category of the catalogue.
#pragma once

#include <vector>

#include "catalogue/category.h"

namespace kalko {

// The name blocks of the category's own entries in catalogue order: functions
// for a category under Functions, units and constants otherwise. An alias
// shows nothing; an entry that refers to another shows the other one. The
// blocks are static texts of the catalogue tables.
std::vector<const char*> categoryEntries(const Category& category);

}  // namespace kalko
