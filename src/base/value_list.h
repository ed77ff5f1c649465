// An owned, growable list of values: the arguments of a function call and
// the input of the list functions.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "base/value.h"

namespace kalko {

class ValueList {
public:
    ValueList() = default;
    ValueList(const ValueList&) = delete;
    ValueList& operator=(const ValueList&) = delete;
    ValueList(ValueList&&) = default;
    ValueList& operator=(ValueList&&) = default;

    void append(const Value& v);
    // An index beyond the end appends.
    void insert(std::size_t index, const Value& v);
    // None beyond the end.
    const Value* at(std::size_t index) const;
    std::optional<Value> removeAt(std::size_t index);
    std::optional<Value> removeLast();
    std::size_t count() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    void clear();
    // Orders the elements with compareValues and its default keys.
    void sort();

private:
    void makeRoom();

    // Each element is a separate copy, owned by the list.
    std::unique_ptr<std::unique_ptr<Value>[]> items_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace kalko
