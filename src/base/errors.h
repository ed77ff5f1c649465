// Calculation errors: one exception type, a code with a fixed message, and
// one process-wide position that says where the error lies in the line.
#pragma once

#include <cstdint>

#include "base/value.h"

namespace kalko {

enum ErrorCode : std::int32_t {
    InvalidExpression = 0,
    WrongArgumentCount = 1,
    InsufficientArguments = 2,
    ExcessiveArguments = 3,
    InvalidArgument = 4,
    InvalidDigit = 5,
    WrongBase = 6,
    InternalFault = 7,
    DomainRange = 8,
    InvalidFormat = 9,
    MisplacedGroupMark = 10,
    LimitExceeded = 11,
    Incomplete = 12,
    ComplexNotAllowed = 13,
    FractionalNotAllowed = 14,
    NegativeNotAllowed = 15,
    CannotBeZero = 16,
    CannotBeOne = 17,
    TimeUnitMissing = 18,
    MissingExponent = 19,
    NoSolution = 20,
    Parentheses = 21,
    TooLong = 22,
    UnknownName = 23,
    DivisionByZero = 24,
};

// Thrown by value, caught by reference; the position lives in errorPosition.
struct Except {
    std::int32_t code;
};

// Where the next reported error lies. Never reset: after an error it holds
// the last position any step stored.
extern std::int32_t errorPosition;

// Stores `position` into errorPosition, then throws. An unknown position
// keeps the position stored last.
[[noreturn]] void raiseError(std::int32_t code, std::int32_t position = unknownPosition);

// The fixed message of a code; unknown codes read "invalid expression".
const char* errorMessage(std::int32_t code);

}  // namespace kalko
