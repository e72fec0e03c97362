#pragma once
// How every benchmark's main ends: Google Benchmark reads its own options,
// refuses any it does not know, and runs what is registered.

#include <benchmark/benchmark.h>

inline int RunBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
