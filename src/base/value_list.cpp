#include "base/value_list.h"

#include <utility>

namespace kalko {

void ValueList::makeRoom() {
    if (size_ < capacity_) return;
    // The first insertion makes room for 4; a full array doubles.
    const std::size_t grown = capacity_ == 0 ? 4 : capacity_ * 2;
    auto items = std::make_unique<std::unique_ptr<Value>[]>(grown);
    for (std::size_t i = 0; i < size_; ++i) items[i] = std::move(items_[i]);
    items_ = std::move(items);
    capacity_ = grown;
}

void ValueList::append(const Value& v) { insert(size_, v); }

void ValueList::insert(std::size_t index, const Value& v) {
    if (index > size_) index = size_;
    auto element = std::make_unique<Value>(v);
    makeRoom();
    for (std::size_t i = size_; i > index; --i) items_[i] = std::move(items_[i - 1]);
    items_[index] = std::move(element);
    ++size_;
}

const Value* ValueList::at(std::size_t index) const {
    return index < size_ ? items_[index].get() : nullptr;
}

std::optional<Value> ValueList::removeAt(std::size_t index) {
    if (index >= size_) return std::nullopt;
    Value v = *items_[index];
    for (std::size_t i = index; i + 1 < size_; ++i) items_[i] = std::move(items_[i + 1]);
    items_[--size_].reset();
    return v;
}

std::optional<Value> ValueList::removeLast() {
    if (size_ == 0) return std::nullopt;
    return removeAt(size_ - 1);
}

void ValueList::clear() {
    for (std::size_t i = 0; i < size_; ++i) items_[i].reset();
    size_ = 0;
}

}  // namespace kalko
