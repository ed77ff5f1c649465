/*
 * Starts the engine before the benchmarks run, and exits with 1 when an argument is not
 * recognised.
 */
#include <benchmark/benchmark.h>

#include "expr/engine.h"

int main(int argc, char** argv) {
    kalko::initEngine();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
