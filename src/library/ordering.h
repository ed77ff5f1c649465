// The ordering of values by a list of keys, used by the list functions.
#pragma once

#include <array>
#include <span>

#include "base/value.h"

namespace kalko {

enum class SortKey { Real = 0, Imaginary = 1, Magnitude = 2, Argument = 3 };

constexpr std::array<SortKey, 2> defaultSortKeys = {SortKey::Real, SortKey::Imaginary};

// -1 when a comes first, +1 when b does, 0 when every key compares equal.
// A NaN is neither less nor greater, so it counts as equal on its key.
int compareValues(const Value& a, const Value& b,
                  std::span<const SortKey> keys = defaultSortKeys);

// Orders values by compareValues with its default keys: a stable merge sort,
// safe although NaNs make "equal" intransitive, which a partitioning sort (or
// std::sort with such a comparison) may not survive.
void sortValues(std::span<Value> values);

}  // namespace kalko
