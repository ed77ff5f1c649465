#include "library/statistics.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "library/arithmetic.h"
#include "library/exponential.h"
#include "library/ordering.h"
#include "numbers/extended.h"

namespace kalko {

namespace {

// Counts enter the arithmetic as real values with unknown positions.
Value countOf(const ValueList& list) {
    return Value(static_cast<Extended>(static_cast<std::uint32_t>(list.count())), 0);
}

// Accumulation runs from the last argument to the first, so the result keeps
// the first argument's positions and an error points at the argument met.
template <typename Step>
Value accumulate(const ValueList& list, Value accumulator, Step step) {
    if (list.count() == 0) return Value();
    for (std::size_t k = list.count(); k-- > 0;) accumulator = step(accumulator, *list.at(k));
    return accumulator;
}

// The best value by the ordering, from the last argument to the first; only
// its parts are taken, never its positions.
Value extreme(const ValueList& list, Extended start, int wanted) {
    if (list.count() == 0) return Value();
    Value best(start, 0);
    for (std::size_t k = list.count(); k-- > 0;) {
        const Value& x = *list.at(k);
        if (compareValues(x, best) == wanted) best = Value(x.re, x.im);
    }
    return best;
}

Value variance(const ValueList& list, const Value& divisor) {
    const Value n = countOf(list);
    return div(sub(sum2(list), div(sqr(sum(list)), n)), divisor);
}

}  // namespace

Value count(const ValueList& list) { return countOf(list); }

Value sum(const ValueList& list) {
    return accumulate(list, Value(0, 0), [](const Value& a, const Value& x) { return add(a, x); });
}

Value sum2(const ValueList& list) {
    return accumulate(list, Value(0, 0), [](const Value& a, const Value& x) { return add(a, sqr(x)); });
}

Value prod(const ValueList& list) {
    return accumulate(list, Value(1, 0), [](const Value& a, const Value& x) { return mul(a, x); });
}

Value avg(const ValueList& list) {
    if (list.count() == 0) return Value();
    return div(sum(list), countOf(list));
}

Value avgG(const ValueList& list) {
    if (list.count() == 0) return Value();
    return root(countOf(list), prod(list));
}

Value min(const ValueList& list) { return extreme(list, extLimits.maxFinite, -1); }

Value max(const ValueList& list) { return extreme(list, extLimits.minFinite, +1); }

Value median(const ValueList& list) {
    const std::size_t n = list.count();
    if (n == 0) return Value();
    // Sorts a copy; the list itself stays as written.
    std::vector<Value> sorted(list.values().begin(), list.values().end());
    sortValues(sorted);
    if (n % 2 == 1) return sorted[n / 2];
    return div(add(sorted[n / 2 - 1], sorted[n / 2]), Value(2, 0));
}

Value var(const ValueList& list) {
    if (list.count() == 0) return Value();
    return variance(list, Value(static_cast<Extended>(static_cast<std::uint32_t>(list.count())) - 1, 0));
}

Value varP(const ValueList& list) {
    if (list.count() == 0) return Value();
    return variance(list, countOf(list));
}

Value sd(const ValueList& list) {
    if (list.count() == 0) return Value();
    return sqrt(var(list));
}

Value sdP(const ValueList& list) {
    if (list.count() == 0) return Value();
    return sqrt(varP(list));
}

}  // namespace kalko
