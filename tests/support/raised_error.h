// The error a step raises and the position it leaves, for the tests of
// every layer.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

#include "base/errors.h"

namespace kalko {

// errorPosition is set to this before the step. No operation stores it, so
// an error that keeps the position stored before it shows this.
constexpr std::int32_t keptPosition = -99;

struct RaisedError {
    std::int32_t code;
    std::int32_t position;
    bool operator==(const RaisedError&) const = default;
};

inline void PrintTo(const RaisedError& e, std::ostream* out) {
    *out << "code " << e.code << " (" << errorMessage(e.code) << ") at " << e.position;
}

// The error the step raises, with errorPosition after it; none if the step
// succeeds.
template <typename Step>
std::optional<RaisedError> errorOf(Step step) {
    errorPosition = keptPosition;
    try {
        step();
    } catch (const Except& e) {
        return RaisedError{e.code, errorPosition};
    }
    return std::nullopt;
}

}  // namespace kalko
