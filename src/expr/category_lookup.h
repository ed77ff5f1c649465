// Finding a category by its path, the persistent name of a category.
#pragma once

#include <string_view>

#include "catalogue/category.h"

namespace kalko {

// The node named by captions joined by "." from the root, matched exactly,
// case and all ("Units.L.Length"); noCategory when the path is empty or
// leads nowhere.
const Category* findCategory(std::string_view path);

}  // namespace kalko
