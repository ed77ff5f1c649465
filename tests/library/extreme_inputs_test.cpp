// Every function of the list, annuity, whole-number, prime, bit and random
// families, given the awkward numbers of the format, either answers or
// raises a calculation error; none hangs or leaves the range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "base/errors.h"
#include "library/annuities.h"
#include "library/bits.h"
#include "library/integers.h"
#include "library/primes.h"
#include "library/random.h"
#include "library/rounding.h"
#include "library/statistics.h"

namespace kalko {
namespace {

const std::vector<Extended>& awkwardNumbers() {
    static const std::vector<Extended> numbers = {
        0, -0.0L, 1, -1, 0.5L, 86400, 2629746, 31556952, 1e15L, 1.8446744073709551615e19L,
        std::numeric_limits<Extended>::max(), -std::numeric_limits<Extended>::max(),
        std::numeric_limits<Extended>::denorm_min(), std::numeric_limits<Extended>::quiet_NaN(),
    };
    return numbers;
}

template <typename Call>
void answersOrRaises(Call call) {
    try {
        const Value v = call();
        EXPECT_FALSE(std::isinf(v.re) || std::isinf(v.im));
    } catch (const Except&) {
    }
}

TEST(ExtremeInputs, OneAndTwoArgumentFunctions) {
    using One = Value (*)(const Value&);
    using Two = Value (*)(const Value&, const Value&);
    const One ones[] = {whole, fraction, floor, ceil, round, sRound, sign, fact,
                        prime, prNext,   prPrev, bNot, rndSeed};
    const Two twos[] = {mod, rem, bAnd, bOr, bXor, bEq, bImp, bInh, bNand, bNor, bShift, bKeep, rndR};
    for (const Extended a : awkwardNumbers()) {
        for (const One f : ones) answersOrRaises([&] { return f(Value(a, 0)); });
        for (const One f : ones) answersOrRaises([&] { return f(Value(a, a)); });
        for (const Extended b : awkwardNumbers()) {
            for (const Two f : twos) answersOrRaises([&] { return f(Value(a, 0), Value(b, 0)); });
        }
    }
}

TEST(ExtremeInputs, ListFunctions) {
    using List = Value (*)(const ValueList&);
    const List functions[] = {count, sum, sum2, prod, avg, avgG, min, max, median,
                              var,   varP, sd, sdP, gcd, lcm};
    for (const Extended a : awkwardNumbers()) {
        for (const Extended b : awkwardNumbers()) {
            ValueList list;
            list.append(Value(a, 0));
            list.append(Value(b, a));
            list.append(Value(b, 0));
            for (const List f : functions) answersOrRaises([&] { return f(list); });
        }
    }
}

TEST(ExtremeInputs, Annuities) {
    constexpr Extended yr = 31556952;
    constexpr Extended mo = 2629746;
    // Ordinary calls with monthly periods, which keep each one quick; the
    // tests of the annuities show the simulation's loops ending on their bound.
    const struct {
        Value (*function)(const ValueList&);
        Extended typical[7];
    } calls[] = {
        {fv, {1000, 10 * yr, 0.05L, mo, 100, mo, 0}},
        {pv, {20000, 10 * yr, 0.05L, mo, 100, mo, 0}},
        {pmt, {1000, 20000, 10 * yr, 0.05L, mo, mo, 0}},
        {rate, {1000, 20000, 10 * yr, mo, 100, mo, 0}},
        {dur, {1000, 20000, 0.05L, mo, 100, mo, 0}},
    };
    // One awkward number at a time in each place.
    for (const auto& call : calls) {
        for (std::size_t place = 0; place < 7; ++place) {
            for (const Extended a : awkwardNumbers()) {
                ValueList list;
                for (std::size_t k = 0; k < 7; ++k) list.append(Value(k == place ? a : call.typical[k], 0));
                answersOrRaises([&] { return call.function(list); });
            }
        }
    }
}

}  // namespace
}  // namespace kalko
