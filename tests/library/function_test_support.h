// Helpers for the tests of the list, annuity, whole-number and random
// functions: values that stand somewhere in a line, and the check of the
// error a call raises.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "base/value.h"
#include "base/value_list.h"
#include "support/raised_error.h"

namespace kalko::fixtures {

// A value whose text runs from `start` to `end`; the real part ends at
// `end` too unless the value is complex, whose real text ends halfway.
inline Value placed(Extended re, Extended im, std::int32_t start, std::int32_t end) {
    Value v(re, im);
    v.start = start;
    v.realEnd = im == 0 ? end : (start + end) / 2;
    v.imagEnd = im == 0 ? -1 : end - 1;
    v.end = end;
    return v;
}

// Values of a list, each placed after the previous as if written "a;b;c".
inline ValueList listOf(std::initializer_list<Value> values) {
    ValueList list;
    std::int32_t position = 0;
    for (const Value& v : values) {
        const std::int32_t end = position + 3;
        Value placedValue = placed(v.re, v.im, position, end);
        list.append(placedValue);
        position = end + 1;
    }
    return list;
}

// Real numbers of a list, placed the same way.
inline ValueList listOfReals(std::initializer_list<Extended> numbers) {
    ValueList list;
    std::int32_t position = 0;
    for (const Extended x : numbers) {
        list.append(placed(x, 0, position, position + 3));
        position += 4;
    }
    return list;
}

}  // namespace kalko::fixtures
