// Compile-time checks shared by the catalogue tables: the sort order their
// binary search depends on, and that every name block has its own end mark.
#pragma once

#include <span>

#include "catalogue/name_compare.h"

namespace kalko::detail {

// Reading past a literal is not a constant expression, so a block without its
// empty text fails to compile here.
constexpr bool blockEnds(const char* block) {
    while (*block != 0) {
        while (*block != 0) ++block;
        ++block;
    }
    return true;
}

template <typename Entry>
constexpr bool strictlySorted(std::span<const Entry> entries) {
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (compareNames(entries[i - 1].nameBlock, entries[i].nameBlock) >= 0) return false;
    return true;
}

template <typename Entry>
constexpr bool blocksEnd(std::span<const Entry> entries) {
    for (const Entry& entry : entries) blockEnds(entry.nameBlock);
    return true;
}

}  // namespace kalko::detail
