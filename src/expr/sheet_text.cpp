#include "expr/sheet_text.h"

#include <algorithm>
#include <utility>

namespace kalko {

void SheetText::reserve(std::size_t capacity) {
    if (capacity <= capacity_) return;
    // At least doubled, so that a long line grown piece by piece is copied
    // a few times only.
    capacity = std::max(capacity, 2 * capacity_);
    std::unique_ptr<char[]> grown = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ != 0) std::memcpy(grown.get(), data_.get(), size_);
    data_ = std::move(grown);
    capacity_ = capacity;
}

}  // namespace kalko
