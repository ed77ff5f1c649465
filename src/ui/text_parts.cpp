/*
 * Splits a component's text at its first separator and compares texts, ignoring ASCII case on
 * request. The returned parts are views into the argument, so the caller's characters must outlive
 * them.
 */
#include "ui/text_parts.h"

#include <algorithm>

namespace kalko {

namespace {

constexpr std::string_view separator = ": ";

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The four-iterator std::equal also compares lengths, so a longer text never equals its own
// beginning.
bool equal(std::string_view a, std::string_view b, bool ignoreCase) {
    if (!ignoreCase) return a == b;
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::string_view captionPart(std::string_view text) { return text.substr(0, text.find(separator)); }

std::string_view tooltipPart(std::string_view text) {
    const auto at = text.find(separator);
    // For "Sum: add" the separator is at 3 and the tooltip starts at 5.
    return at == std::string_view::npos ? std::string_view() : text.substr(at + separator.size());
}

bool textMatches(std::string_view text, std::string_view pattern, bool prefixOnly, bool ignoreCase) {
    if (text.empty()) return false;
    if (prefixOnly) {
        if (text.size() < pattern.size()) return false;
        return equal(text.substr(0, pattern.size()), pattern, ignoreCase);
    }
    return equal(text, pattern, ignoreCase);
}

}  // namespace kalko
