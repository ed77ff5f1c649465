/*
 * Times readNumber on a long decimal, a hexadecimal fraction, a mixed number and a decimal with an
 * exponent.
 */
#include <benchmark/benchmark.h>

#include <string_view>

#include "numbers/number_reader.h"

namespace kalko {
namespace {

void readLiteral(benchmark::State& state, std::string_view text) {
    for (auto _ : state) {
        Extended value = 0;
        benchmark::DoNotOptimize(readNumber(text, 0, 10, value));
        // Kept as well as the return value, so that the work of producing the number is not
        // optimised away.
        benchmark::DoNotOptimize(value);
    }
}

BENCHMARK_CAPTURE(readLiteral, decimal20, std::string_view("12345678901234567890"));
BENCHMARK_CAPTURE(readLiteral, hexFraction, std::string_view("16'7FFF.A5C3"));
BENCHMARK_CAPTURE(readLiteral, mixed, std::string_view("12 3/4"));
BENCHMARK_CAPTURE(readLiteral, decimalExponent, std::string_view("1.2345e-17"));

}  // namespace
}  // namespace kalko
