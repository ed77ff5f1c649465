// The cost of evaluating typical lines, and of the whole of what Enter does.
#include <benchmark/benchmark.h>

#include "expr/line_rules.h"
#include "expr/parser.h"
#include "numbers/output_formats.h"

namespace {

const char* const typicalLines[] = {
    "2+3*4",
    "(1+2)*(3-4)/5^2",
    "100 km -> mile",
    "25 C -> F",
    "sqrt(2)*sin(pi/4)",
    "max(1; 5; 3; 9; 2)",
    "(3; 4) * (1; -2)",
    "16'FF + 2'1010",
    "1,234,567.89 * 3%",
    "ln(10)^2 / lg 8",
};

void evaluateTypicalLines(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* line : typicalLines) benchmark::DoNotOptimize(kalko::evaluate(line));
    }
    state.SetItemsProcessed(state.iterations() * std::size(typicalLines));
}
BENCHMARK(evaluateTypicalLines);

void answerTypicalLines(benchmark::State& state) {
    const kalko::NumberFormat format = kalko::formatPresets[0];
    for (auto _ : state) {
        for (const char* line : typicalLines) benchmark::DoNotOptimize(kalko::answerLine(line, format));
    }
    state.SetItemsProcessed(state.iterations() * std::size(typicalLines));
}
BENCHMARK(answerTypicalLines);

}  // namespace
