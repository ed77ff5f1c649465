// Comparison of names and the search of the sorted catalogue tables.
//
// A name is read from its first character up to the first character that is
// not an ASCII letter or digit, so "abs: Absolute value" compares as abs and
// a name in an expression ends where the name ends. Case is ignored.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "catalogue/descriptions.h"

namespace kalko {

// Below 0 when table name a sorts before query b, 0 when they are equal.
int compareNames(std::string_view a, std::string_view b);
// As compareNames, but 0 as soon as a ends: a is a prefix of b.
int compareNamePrefix(std::string_view a, std::string_view b);

// Halves over a table sorted by compareNames. When k is not 0, an entry whose
// name has exactly k characters is compared as a prefix of the query, while
// entries of other lengths still steer the halving; so a prefix entry is
// found only where the halving meets it. Entries need a `nameBlock`.
template <class Entry>
std::optional<std::size_t> searchTable(std::string_view query, std::span<const Entry> table,
                                       std::size_t k) {
    std::ptrdiff_t lo = 0;
    std::ptrdiff_t hi = static_cast<std::ptrdiff_t>(table.size()) - 1;
    while (hi >= lo) {
        const std::ptrdiff_t mid = (lo + hi) / 2;
        const std::string_view name(table[static_cast<std::size_t>(mid)].nameBlock);
        const int answer = k != 0 && namePartLength(name) == k ? compareNamePrefix(name, query)
                                                               : compareNames(name, query);
        if (answer == 0) return static_cast<std::size_t>(mid);
        if (answer < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return std::nullopt;
}

}  // namespace kalko
