// An owned, growable list of values: the arguments of a function call and
// the input of the list functions.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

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
    std::size_t count() const { return items_.size(); }
    void clear();

    // The elements in order, for the list functions and for sorting in place
    // (sortValues of the library orders them).
    std::span<const Value> values() const { return items_; }
    std::span<Value> values() { return items_; }

private:
    std::vector<Value> items_;
};

}  // namespace kalko
