#include "library/ordering.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/value_list.h"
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

// A merge sort of the element references: stable, and safe although NaNs
// make "equal" intransitive, which a partitioning sort may not survive.
void ValueList::sort() {
    if (size_ < 2) return;
    auto buffer = std::make_unique<std::unique_ptr<Value>[]>(capacity_);
    for (std::size_t width = 1; width < size_; width *= 2) {
        for (std::size_t low = 0; low < size_; low += 2 * width) {
            const std::size_t middle = std::min(low + width, size_);
            const std::size_t high = std::min(low + 2 * width, size_);
            std::size_t i = low, j = middle, k = low;
            while (i < middle && j < high)
                buffer[k++] = std::move(compareValues(*items_[j], *items_[i]) < 0 ? items_[j++] : items_[i++]);
            while (i < middle) buffer[k++] = std::move(items_[i++]);
            while (j < high) buffer[k++] = std::move(items_[j++]);
        }
        std::swap(items_, buffer);
    }
}

}  // namespace kalko
