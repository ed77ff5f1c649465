#include <benchmark/benchmark.h>

#include "numbers/fpu.h"

int main(int argc, char** argv) {
    kalko::initFloatingPoint();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
