// The function catalogue: every function that can be called by name, with
// its name block, its category, the number of arguments it accepts and the
// operation that computes it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/value.h"
#include "base/value_list.h"
#include "catalogue/category.h"

namespace kalko {

// The forms an operation takes: equal minimum and maximum counts give that
// many separate arguments; differing counts give the whole argument list.
using Operation0 = Value (*)();
using Operation1 = Value (*)(const Value&);
using Operation2 = Value (*)(const Value&, const Value&);
using Operation3 = Value (*)(const Value&, const Value&, const Value&);
using OperationList = Value (*)(const ValueList&);

enum class OperationForm : std::uint8_t { None, One, Two, Three, List };

// One typed pointer per form; only the one named by `form` is ever set.
// A null pointer is an operation not yet provided.
struct FunctionOperation {
    OperationForm form = OperationForm::None;
    Operation0 none = nullptr;
    Operation1 one = nullptr;
    Operation2 two = nullptr;
    Operation3 three = nullptr;
    OperationList list = nullptr;
};

constexpr FunctionOperation operation0(Operation0 f) { return {.form = OperationForm::None, .none = f}; }
constexpr FunctionOperation operation1(Operation1 f) { return {.form = OperationForm::One, .one = f}; }
constexpr FunctionOperation operation2(Operation2 f) { return {.form = OperationForm::Two, .two = f}; }
constexpr FunctionOperation operation3(Operation3 f) { return {.form = OperationForm::Three, .three = f}; }
constexpr FunctionOperation operationList(OperationList f) { return {.form = OperationForm::List, .list = f}; }

// High four bits: the minimum number of arguments; low four bits: the
// maximum, where 15 means no maximum.
constexpr int minimumArguments(std::uint8_t count) { return count >> 4; }
constexpr int maximumArguments(std::uint8_t count) { return count & 0x0F; }
constexpr int noMaximum = 15;

// The form an argument count calls for.
constexpr OperationForm formOf(std::uint8_t count) {
    if (minimumArguments(count) != maximumArguments(count)) return OperationForm::List;
    switch (minimumArguments(count)) {
        case 0: return OperationForm::None;
        case 1: return OperationForm::One;
        case 2: return OperationForm::Two;
        default: return OperationForm::Three;
    }
}

struct FunctionEntry {
    const char* nameBlock;     // static name block; not owned
    const Category* category;  // a leaf under Functions, or noCategory
    std::uint8_t argumentCount;
    FunctionOperation operation;
};

constexpr std::size_t functionCount = 106;

// Sorted by the case-insensitive name comparison; lookups search it by halving.
extern const FunctionEntry functionTable[functionCount];

}  // namespace kalko
