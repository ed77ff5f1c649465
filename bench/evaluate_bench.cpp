// The cost of evaluating lines, and of the whole of what Enter does: over
// typical lines, and per line of the two sheets of bench/compare (the mixed
// sheet and (a op b)*c+a^2).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "expr/line_rules.h"
#include "expr/parser.h"
#include "numbers/output_formats.h"

namespace {

// Left as an array, not a pointer, so that std::size can count it: one pass is ten items.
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

// The lines of bench/compare's mixed sheet, in its five forms.
std::vector<std::string> mixedSheet() {
    // The fixed seed gives the same sheet on each call. How the distribution maps the generator's
    // output is left to the standard library, so another library may give other lines.
    std::mt19937 random(7);
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<std::string> lines;
    for (int i = 0; i < 1000; ++i) {
        // The three draws share one generator and run in this order; swapping them would change
        // every sheet.
        const std::string x = std::to_string(between(1, 999)), y = std::to_string(between(1, 99)),
                          z = std::to_string(between(2, 9));
        // The forms take turns, so 1000 lines hold 200 of each. With x 12, y 3 and z 4 the first
        // form is 12+3*4-12/3. The lower bounds of 1 and 2 keep zero away from the divisors and
        // from ln.
        switch (i % 5) {
        case 0: lines.push_back(x + "+" + y + "*" + z + "-" + x + "/" + y); break;
        case 1: lines.push_back("(" + x + "-" + y + ")*(" + z + "+" + y + ")/" + z); break;
        case 2: lines.push_back(y + "^" + z); break;
        case 3: lines.push_back("sqrt(" + x + ")+" + y); break;
        default: lines.push_back("ln(" + x + ")*" + z); break;
        }
    }
    return lines;
}

// (a op b)*c+a^2 with a, b from 1 to 999 and c from 1 to 99.
std::vector<std::string> arithmeticSheet() {
    std::mt19937 random(11);
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<std::string> lines;
    for (int i = 0; i < 1000; ++i) {
        const std::string a = std::to_string(between(1, 999)), b = std::to_string(between(1, 999)),
                          c = std::to_string(between(1, 99));
        // The subscript picks one operator character, which is appended because the left side is
        // already a string. With 7, 2, 5 and index 3 the line is (7/2)*5+7^2.
        lines.push_back("(" + a + "+-*/"[between(0, 3)] + b + ")*" + c + "+" + a + "^2");
    }
    return lines;
}

// One iteration is a pass over all the lines, so the reported time is that of the whole sheet and
// the item rate is that of lines.
template <class Lines>
void evaluateLines(benchmark::State& state, const Lines& lines) {
    for (auto _ : state) {
        for (const auto& line : lines) benchmark::DoNotOptimize(kalko::evaluate(line));
    }
    // Set after the loop, when the iteration count is final.
    state.SetItemsProcessed(state.iterations() * std::size(lines));
}

// The format is copied before the loop and stays out of the timing.
template <class Lines>
void answerLines(benchmark::State& state, const Lines& lines) {
    const kalko::NumberFormat format = kalko::formatPresets[0];
    for (auto _ : state) {
        for (const auto& line : lines) benchmark::DoNotOptimize(kalko::answerLine(line, format));
    }
    state.SetItemsProcessed(state.iterations() * std::size(lines));
}

void evaluateTypicalLines(benchmark::State& state) { evaluateLines(state, typicalLines); }
void answerTypicalLines(benchmark::State& state) { answerLines(state, typicalLines); }
// The sheet is built as an argument, before the timed loop, and lives until the call returns.
void evaluateMixedSheet(benchmark::State& state) { evaluateLines(state, mixedSheet()); }
void answerMixedSheet(benchmark::State& state) { answerLines(state, mixedSheet()); }
void evaluateArithmeticSheet(benchmark::State& state) { evaluateLines(state, arithmeticSheet()); }
void answerArithmeticSheet(benchmark::State& state) { answerLines(state, arithmeticSheet()); }

BENCHMARK(evaluateTypicalLines);
BENCHMARK(answerTypicalLines);
BENCHMARK(evaluateMixedSheet);
BENCHMARK(answerMixedSheet);
BENCHMARK(evaluateArithmeticSheet);
BENCHMARK(answerArithmeticSheet);

}  // namespace
