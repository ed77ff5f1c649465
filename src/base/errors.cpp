/*
 * Turns an error code into a thrown Except and, on request, into its message; raiseError leaves
 * the position in the shared errorPosition, since the exception itself carries only the code.
 */
#include "base/errors.h"

namespace kalko {

std::int32_t errorPosition = 0;

namespace {

// Indexed by ErrorCode, so the entries follow the enum's order; the assertion below checks only
// their number.
constexpr const char* messages[] = {
    "invalid expression",
    "wrong number of arguments",
    "insufficient number of arguments",
    "excessive number of arguments",
    "invalid argument",
    "invalid digit, not within the numeric base",
    "wrong numeric base",
    "internal fault",
    "domain range",
    "invalid format",
    "misplaced group mark",
    "limit exceeded",
    "incomplete",
    "complex value not allowed",
    "fractional value not allowed",
    "negative value not allowed",
    "cannot be 0",
    "cannot be 1",
    "should be at least 1 day, time unit may be missing",
    "missing exponent value",
    "no solution",
    "parentheses",
    "too long",
    "unknown name",
    "division by zero",
};
static_assert(sizeof(messages) / sizeof(messages[0]) == DivisionByZero + 1);

}  // namespace

void raiseError(std::int32_t code, std::int32_t position) {
    if (position != unknownPosition) errorPosition = position;
    throw Except{code};
}

const char* errorMessage(std::int32_t code) {
    // A code such as 25 or -3 would otherwise index outside the table.
    if (code < 1 || code > DivisionByZero) return messages[InvalidExpression];
    return messages[code];
}

}  // namespace kalko
