// Speed of the library functions that loop: trial division, the least
// common multiple, the annuity simulation and solvers, and the median sort.
#include <benchmark/benchmark.h>

#include "base/value_list.h"
#include "library/annuities.h"
#include "library/integers.h"
#include "library/primes.h"
#include "library/random.h"
#include "library/statistics.h"

namespace kalko {
namespace {

// Seconds: 365.2425 days of 86400 s make yr, and mo is exactly a twelfth of it.
constexpr Extended yr = 31556952;
constexpr Extended mo = 2629746;
constexpr Extended day = 86400;

// Keeps the order given, which matters to the annuity functions: they tell their arguments apart
// by position.
ValueList listOf(std::initializer_list<Extended> numbers) {
    ValueList list;
    for (const Extended x : numbers) list.append(Value(x, 0));
    return list;
}

void primeAtTheLimit(benchmark::State& state) {
    // A prime is the costly case of trial division: no divisor ends the search early.
    const Value n(1000000000000037.0L, 0);
    for (auto _ : state) benchmark::DoNotOptimize(prime(n));
}
BENCHMARK(primeAtTheLimit)->Unit(benchmark::kMillisecond);

void nextPrimeBelowTheLimit(benchmark::State& state) {
    // The answer is 1000000000000037, so the search has to cross a gap of 38.
    const Value n(999999999999999.0L, 0);
    for (auto _ : state) benchmark::DoNotOptimize(prNext(n));
}
BENCHMARK(nextPrimeBelowTheLimit)->Unit(benchmark::kMillisecond);

void lcmOfLargeCoprimes(benchmark::State& state) {
    // Without common factors the lcm is the full product, here just below 2^64 for the pair and
    // below 2^63 for the three. One iteration times both.
    const ValueList list = listOf({4294967291.0L, 4294967279.0L});
    const ValueList three = listOf({2097143, 2097133, 2097131});
    for (auto _ : state) {
        benchmark::DoNotOptimize(lcm(list));
        benchmark::DoNotOptimize(lcm(three));
    }
}
BENCHMARK(lcmOfLargeCoprimes)->Unit(benchmark::kMicrosecond);

void thirtyYearsDaily(benchmark::State& state) {
    // About 10957 daily compounding periods and 360 monthly payments.
    const ValueList list = listOf({1000, 30 * yr, 0.05L, day, 100, mo});
    for (auto _ : state) benchmark::DoNotOptimize(fv(list));
}
BENCHMARK(thirtyYearsDaily)->Unit(benchmark::kMicrosecond);

void rateOfALoan(benchmark::State& state) {
    // The payment is negative because it brings 20000 down to 0, in 60 months.
    const ValueList list = listOf({20000, 0, 5 * yr, mo, -386.66L});
    for (auto _ : state) benchmark::DoNotOptimize(rate(list));
}
BENCHMARK(rateOfALoan)->Unit(benchmark::kMicrosecond);

void medianOfTenThousand(benchmark::State& state) {
    // The fixed seed gives each run the same list.
    rndSeed(Value(7, 0));
    ValueList list;
    for (int i = 0; i < 10000; ++i) list.append(rnd());
    for (auto _ : state) benchmark::DoNotOptimize(median(list));
}
BENCHMARK(medianOfTenThousand)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kalko
