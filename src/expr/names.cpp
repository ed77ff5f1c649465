/*
 * Orders names without regard to case, reading each only up to its first character that is not an
 * ASCII letter or digit, so "km" and "KM*2" compare equal.
 */
#include "expr/names.h"

namespace kalko {

namespace {

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Walks both names while both go on; `prefix` makes an ended a match.
int compare(std::string_view a, std::string_view b, bool prefix) {
    for (std::size_t i = 0;; ++i) {
        const bool aGoesOn = i < a.size() && isNameChar(a[i]);
        const bool bGoesOn = i < b.size() && isNameChar(b[i]);
        // A name that ends first sorts first: "m" against "min" gives -1, but 0 when prefix is
        // set.
        if (!aGoesOn) return prefix || !bGoesOn ? 0 : -1;
        if (!bGoesOn) return 1;
        const int difference = lower(a[i]) - lower(b[i]);
        if (difference != 0) return difference;
    }
}

}  // namespace

int compareNames(std::string_view a, std::string_view b) { return compare(a, b, false); }

int compareNamePrefix(std::string_view a, std::string_view b) { return compare(a, b, true); }

}  // namespace kalko
