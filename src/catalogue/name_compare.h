// The order of catalogue names: letters and digits only, case ignored. A name
// ends at its first other character, so "abs: Absolute value" compares as abs.
#pragma once

#include "base/char_classes.h"

namespace kalko {

constexpr bool isNameChar(char c) { return isLetterOrDigit(c); }

namespace detail {
// Walks a and b together; `prefix` makes an ended a equal to whatever b holds.
constexpr int compareNameTexts(const char* a, const char* b, bool prefix) {
    for (;; ++a, ++b) {
        bool aGoes = isNameChar(*a);
        bool bGoes = isNameChar(*b);
        if (!aGoes) return prefix || !bGoes ? 0 : -1;
        if (!bGoes) return 1;
        int difference = toLowerLetter(*a) - toLowerLetter(*b);
        if (difference != 0) return difference;
    }
}
}  // namespace detail

// Below 0 when table name a sorts before query b, 0 when equal, above 0 after.
constexpr int compareNames(const char* a, const char* b) {
    return detail::compareNameTexts(a, b, false);
}

// As compareNames, but 0 as soon as a has ended: a is a prefix of b.
constexpr int compareNamePrefix(const char* a, const char* b) {
    return detail::compareNameTexts(a, b, true);
}

}  // namespace kalko
