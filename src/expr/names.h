// The search of the sorted catalogue tables by name.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "base/scanner.h"
#include "catalogue/descriptions.h"
#include "catalogue/name_compare.h"

namespace kalko {

// Halves over a table sorted by compareNames; the query's name is its
// leading letters and digits. When k is not 0, an entry whose name has
// exactly k characters is compared as a prefix of the query, while entries
// of other lengths still steer the halving: a prefix entry is found only
// where the halving meets it. Entries need a `nameBlock`.
template <class Entry>
std::optional<std::size_t> searchTable(std::string_view query, std::span<const Entry> table,
                                       std::size_t k) {
    // The comparisons read to the first character that is not a letter or
    // digit, so the name is copied out and ended there. No entry's name is
    // longer than maxNameLength, so one character more decides every
    // comparison.
    char name[maxNameLength + 2];
    std::size_t length = 0;
    while (length < query.size() && length <= maxNameLength && isNameChar(query[length])) {
        name[length] = query[length];
        ++length;
    }
    name[length] = '\0';

    std::ptrdiff_t lo = 0;
    std::ptrdiff_t hi = static_cast<std::ptrdiff_t>(table.size()) - 1;
    while (hi >= lo) {
        const std::ptrdiff_t mid = (lo + hi) / 2;
        const char* entry = table[static_cast<std::size_t>(mid)].nameBlock;
        const int answer = k != 0 && namePartLength(entry) == k ? compareNamePrefix(entry, name)
                                                                : compareNames(entry, name);
        if (answer == 0) return static_cast<std::size_t>(mid);
        if (answer < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return std::nullopt;
}

}  // namespace kalko
