#pragma once
// Pairs a benchmark with the baseline it is judged against. The bench main prints
// "<Measured> / <Baseline> = <ratio>" of their real times after the run; names are the
// benchmarks' names without any "/..." suffix.
#include <benchmark/benchmark.h>

struct FBenchRatio
{
    FBenchRatio(const char* Measured, const char* Baseline);
};

#define BENCH_RATIO_CONCAT2(A, B) A##B
#define BENCH_RATIO_CONCAT(A, B) BENCH_RATIO_CONCAT2(A, B)
#define BENCH_RATIO(Measured, Baseline) \
    static const FBenchRatio BENCH_RATIO_CONCAT(GBenchRatio, __LINE__)(#Measured, #Baseline)
