// The evaluator: a recursive-descent parser that computes while it parses.
// Every routine takes a position in the text and answers the number of
// characters it consumed, 0 when its construct does not start there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "expr/value.h"
#include "expr/value_list.h"

namespace kalko {

struct Evaluation {
    Value value;
    std::uint64_t outputBase = 10;
};

// Evaluates one expression, or raises Except with errorPosition set.
Evaluation evaluate(std::string_view text);

// Deepest nesting of groups, pairs, argument lists and powers. Each level
// costs a handful of stack frames; 1000 levels stay far below the 1 MB main
// thread stack of the Windows program. Deeper lines get "limit exceeded".
constexpr int maxNestingDepth = 1000;

// Calls catalogue function `index` with the arguments of `list` (which stays
// the caller's); argument count errors are reported at `position`.
Value callFunction(std::optional<std::size_t> index, std::int32_t position, const ValueList& list);

}  // namespace kalko
