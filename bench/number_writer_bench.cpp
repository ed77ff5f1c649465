// Writing in the ratio forms with six denominator digits: the writer as it
// is (the answer taken from the convergents), beside the exhaustive search
// over every denominator that it must agree with.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>

#include "numbers/best_ratio.h"
#include "numbers/number_writer.h"
#include "numbers/output_formats.h"

namespace kalko {
namespace {

constexpr Extended values[] = {std::numbers::pi_v<Extended>, std::numbers::e_v<Extended>,
                               std::numbers::sqrt2_v<Extended>, 0.1L, 1.0L / 7, 123.456789L};
const char* const names[] = {"pi", "e", "sqrt2", "0.1", "1/7", "123.456789"};

NumberFormat sixDigitRational() {
    NumberFormat format = formatPresets[static_cast<std::uint32_t>(FormatType::Rational)];
    format.set(FormatField::fractionDigits, 6);
    return format;
}

void writeRational(benchmark::State& state) {
    const Extended x = values[state.range(0)];
    const NumberFormat format = sixDigitRational();
    for (auto _ : state) benchmark::DoNotOptimize(writeReal(x, format, 10));
    state.SetLabel(names[state.range(0)] + std::string(" = ") + writeReal(x, format, 10));
}

void exhaustiveSearch(benchmark::State& state) {
    Extended whole;
    const Extended f = std::modf(values[state.range(0)], &whole);
    for (auto _ : state) benchmark::DoNotOptimize(exhaustiveBestRatio(f, ratioSearchLimit));
    state.SetLabel(names[state.range(0)]);
}

void writeAutomatic(benchmark::State& state) {
    const Extended x = values[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(writeReal(x, formatPresets[0], 10));
    state.SetLabel(names[state.range(0)]);
}

BENCHMARK(writeRational)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(exhaustiveSearch)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(writeAutomatic)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kalko
