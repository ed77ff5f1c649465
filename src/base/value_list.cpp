/*
 * Keeps the values in one vector and answers a read or removal out of range with null or none,
 * while an insertion index is clamped to the end.
 */
#include "base/value_list.h"

namespace kalko {

void ValueList::append(const Value& v) { insert(items_.size(), v); }

void ValueList::insert(std::size_t index, const Value& v) {
    if (index > items_.size()) index = items_.size();
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), v);
}

const Value* ValueList::at(std::size_t index) const {
    return index < items_.size() ? &items_[index] : nullptr;
}

std::optional<Value> ValueList::removeAt(std::size_t index) {
    if (index >= items_.size()) return std::nullopt;
    // Copied before the erase, which moves the later values down and invalidates pointers to them
    // that at() gave out.
    Value v = items_[index];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    return v;
}

std::optional<Value> ValueList::removeLast() {
    if (items_.empty()) return std::nullopt;
    return removeAt(items_.size() - 1);
}

void ValueList::clear() { items_.clear(); }

}  // namespace kalko
