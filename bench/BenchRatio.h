#pragma once
// Pairs a benchmark with the baseline it is judged against. The bench main prints
// "<Measured> / <Baseline> = <ratio>" of their real times after the run; names are the
// benchmarks' names without any "/..." suffix.
#include <benchmark/benchmark.h>

struct FBenchRatio
{
    FBenchRatio(const char* Measured, const char* Baseline);
};

// Asks the bench main to run this program's benchmarks in a shuffled, interleaved order, so that
// a pair's repetitions alternate instead of one side running all of its own first.
struct FBenchInterleave
{
    FBenchInterleave();
};

// Repeated separate runs reported as min / median / max; the ratios then come from the medians,
// with the ratios of the minima and of the maxima beside them.
void BenchSpread(benchmark::internal::Benchmark* Benchmark);

#define BENCH_RATIO_CONCAT2(A, B) A##B
#define BENCH_RATIO_CONCAT(A, B) BENCH_RATIO_CONCAT2(A, B)
#define BENCH_RATIO(Measured, Baseline) \
    static const FBenchRatio BENCH_RATIO_CONCAT(GBenchRatio, __LINE__)(#Measured, #Baseline)
#define BENCH_INTERLEAVE() static const FBenchInterleave BENCH_RATIO_CONCAT(GBenchInterleave, __LINE__)
