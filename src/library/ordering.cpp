/*
 * Ranks values key by key and sorts them by that ranking. The first key on which two values differ
 * decides, and later keys are not computed. The sort merges ever wider runs from the bottom up,
 * passing the elements between the caller's span and one buffer of equal size.
 */
#include "library/ordering.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "library/complex.h"

namespace kalko {

namespace {

Extended keyOf(const Value& v, SortKey key) {
    switch (key) {
        case SortKey::Real: return v.re;
        case SortKey::Imaginary: return v.im;
        case SortKey::Magnitude: return abs(v).re;
        case SortKey::Argument: return arg(v).re;
    }
    return 0;
}

}  // namespace

int compareValues(const Value& a, const Value& b, std::span<const SortKey> keys) {
    for (const SortKey key : keys) {
        const Extended x = keyOf(a, key), y = keyOf(b, key);
        if (x < y) return -1;
        if (y < x) return 1;
    }
    return 0;
}

void sortValues(std::span<Value> values) {
    const std::size_t n = values.size();
    if (n < 2) return;
    std::vector<Value> buffer(n);
    std::span<Value> from = values, to = buffer;
    for (std::size_t width = 1; width < n; width *= 2) {
        for (std::size_t low = 0; low < n; low += 2 * width) {
            // Both bounds are clamped to n, so a short or missing right run is simply copied: for
            // n = 5 and width 2, the last pair is element 4 alone.
            const std::size_t middle = std::min(low + width, n);
            const std::size_t high = std::min(low + 2 * width, n);
            std::size_t i = low, j = middle, k = low;
            // Takes the right run's element only when strictly less: stable.
            while (i < middle && j < high) to[k++] = compareValues(from[j], from[i]) < 0 ? from[j++] : from[i++];
            while (i < middle) to[k++] = from[i++];
            while (j < high) to[k++] = from[j++];
        }
        std::swap(from, to);
    }
    // After an odd number of passes the result lies in the buffer: n = 5 takes widths 1, 2 and 4.
    if (from.data() != values.data()) std::copy(from.begin(), from.end(), values.begin());
}

}  // namespace kalko
