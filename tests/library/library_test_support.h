// Values as the parser makes them, and the check of a raised error with
// the position it reports.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>

#include "base/value.h"
#include "support/raised_error.h"

namespace kalko {

// A number literal standing at [start, end).
inline Value literal(Extended x, std::int32_t start, std::int32_t end) {
    Value v(x, 0);
    v.start = start;
    v.realEnd = end;
    v.end = end;
    return v;
}

// A complex pair "(a;b)" with its four positions.
inline Value pairAt(Extended re, Extended im, std::int32_t start, std::int32_t realEnd,
                    std::int32_t imagEnd, std::int32_t end) {
    Value v(re, im);
    v.start = start;
    v.realEnd = realEnd;
    v.imagEnd = imagEnd;
    v.end = end;
    return v;
}

// Runs `step`, which must raise `code`, and checks where errorPosition
// then stands.
template <class Step>
void expectError(Step step, std::int32_t code, std::int32_t position) {
    EXPECT_EQ(errorOf(step), (RaisedError{code, position}));
}

// |got - want| <= tolerance in extended precision (EXPECT_NEAR compares
// doubles, which would hide the last eleven bits).
inline testing::AssertionResult near(Extended got, Extended want, Extended tolerance) {
    const Extended difference = got > want ? got - want : want - got;
    if (difference <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << std::setprecision(21) << got << " is not within "
                                       << tolerance << " of " << want;
}

inline void expectMarks(const Value& v, std::int32_t start, std::int32_t realEnd,
                        std::int32_t imagEnd, std::int32_t end) {
    EXPECT_EQ(v.start, start);
    EXPECT_EQ(v.realEnd, realEnd);
    EXPECT_EQ(v.imagEnd, imagEnd);
    EXPECT_EQ(v.end, end);
}

}  // namespace kalko
