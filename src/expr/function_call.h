// Calls a function of the catalogue with the arguments the parser gathered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/value.h"
#include "base/value_list.h"

namespace kalko {

// Calls catalogue function `index` with the arguments of `list` (which stays
// the caller's); argument count errors are reported at `position`.
Value callFunction(std::optional<std::size_t> index, std::int32_t position, const ValueList& list);

}  // namespace kalko
