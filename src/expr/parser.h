// The evaluator: a recursive-descent parser that computes while it parses.
// Every routine takes a position in the text and answers the number of
// characters it consumed, 0 when its construct does not start there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/value.h"

namespace kalko {

struct Evaluation {
    Value value;
    std::uint64_t outputBase = 10;
};

// Evaluates one expression, or raises Except with errorPosition set.
Evaluation evaluate(std::string_view text);

// The same for a text followed by evaluationPadding zero characters, read
// where it stands: the parser looks up to that many characters past the end.
constexpr std::size_t evaluationPadding = 2;
Evaluation evaluateInPlace(std::string_view text);

// Deepest nesting the parser follows. A parenthesis counts two levels, a
// power or a function argument without parentheses one. A parenthesis costs
// about 1.3 KB of stack in the native build, so 500 levels (250 parentheses)
// stay well inside the 1 MB main thread stack of the Windows program, with
// room for the window procedures below. Deeper lines get "limit exceeded".
constexpr int maxNestingDepth = 500;

}  // namespace kalko
