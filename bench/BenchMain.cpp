// The main of every benchmark program: the usual run, then the ratios asked for by BENCH_RATIO.
#include "BenchRatio.h"
#include <algorithm>
#include <cstdio>
#include <map>
#include <unistd.h>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Collects pairs of benchmark names and an interleaving flag while static objects are constructed,
// then main runs the benchmarks and prints each pair's time quotient. The FBenchRatio and
// FBenchInterleave constructors fill state that main reads later: the flag becomes a default
// argument, and the reporter stores times by name as results arrive, so the quotients can only be
// printed once the run is over.
std::vector<std::pair<std::string, std::string>>& Ratios()
{
    // Built on first call, so constructors running during static initialisation in other source
    // files can add to it whatever their order.
    static std::vector<std::pair<std::string, std::string>> Pairs;
    return Pairs;
}

bool& Interleaved()
{
    static bool bInterleaved = false;
    return bInterleaved;
}

double MinOf(const std::vector<double>& Values) { return *std::min_element(Values.begin(), Values.end()); }
double MaxOf(const std::vector<double>& Values) { return *std::max_element(Values.begin(), Values.end()); }

struct FSpread
{
    double Time = 0.0;  // one run's time, or the median of repeated runs
    double Min = 0.0;
    double Max = 0.0;
    bool bRange = false;  // Min and Max come from repeated runs
};

// Keeps each benchmark's real time per iteration; the median wins when repetitions are asked for.
class FRatioReporter : public benchmark::ConsoleReporter
{
public:
    FRatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& Runs) override
    {
        for (const Run& Each : Runs)
        {
            // The key leaves out arguments: BM_Kestrix_100 run with Arg(100) is stored as
            // BM_Kestrix_100, the name a ratio must use. Runs differing only in arguments would
            // overwrite one another here.
            FSpread& Spread = Times[Each.run_name.function_name];
            if (Each.run_type == Run::RT_Iteration)
                Spread.Time = Each.GetAdjustedRealTime();
            else if (Each.run_type == Run::RT_Aggregate)
                Record(Spread, Each.aggregate_name, Each.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(Runs);
    }

    void PrintRatios() const
    {
        for (const auto& [Measured, Baseline] : Ratios())
        {
            const auto M = Times.find(Measured);
            const auto B = Times.find(Baseline);
            // A pair is skipped when a filter left out either side, or when the baseline time
            // would make the division meaningless.
            if (M == Times.end() || B == Times.end() || B->second.Time <= 0.0)
                continue;
            // Adjusted times are in each benchmark's own unit, so both sides must share one. 3 ms
            // over 2 ms prints 1.500: the measured side is slower.
            std::printf("%s / %s = %.3f", Measured.c_str(), Baseline.c_str(), M->second.Time / B->second.Time);
            if (M->second.bRange && B->second.bRange && B->second.Min > 0.0 && B->second.Max > 0.0)
                std::printf(" (minima %.3f, maxima %.3f)", M->second.Min / B->second.Min, M->second.Max / B->second.Max);
            std::printf("\n");
        }
    }

private:
    static void Record(FSpread& Spread, const std::string& Aggregate, double Time)
    {
        if (Aggregate == "median")
            Spread.Time = Time;
        else if (Aggregate == "min")
            Spread.Min = Time;
        else if (Aggregate == "max")
            Spread.Max = Time;
        Spread.bRange = Spread.bRange || Aggregate == "min" || Aggregate == "max";
    }

    std::map<std::string, FSpread> Times;
};

// The program's own defaults go first, so that the same flags given on the command line win.
std::vector<char*> WithDefaults(int argc, char** argv)
{
    // Static because the returned pointers outlive this call.
    static char Interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> Args(argv, argv + argc);
    if (Interleaved())
        Args.insert(Args.begin() + 1, Interleave);
    // Keeps argv's terminating null; main subtracts it from the count.
    Args.push_back(nullptr);
    return Args;
}
}

FBenchInterleave::FBenchInterleave() { Interleaved() = true; }

void BenchSpread(benchmark::internal::Benchmark* Benchmark)
{
    // The library adds the median itself; Record picks it up with these two.
    Benchmark->Repetitions(7)
        ->ComputeStatistics("min", &MinOf)
        ->ComputeStatistics("max", &MaxOf)
        ->DisplayAggregatesOnly(true);
}

FBenchRatio::FBenchRatio(const char* Measured, const char* Baseline) { Ratios().emplace_back(Measured, Baseline); }

int main(int argc, char** argv)
{
    std::vector<char*> Args = WithDefaults(argc, argv);
    int Count = static_cast<int>(Args.size()) - 1;
    benchmark::Initialize(&Count, Args.data());
    if (benchmark::ReportUnrecognizedArguments(Count, Args.data()))
        return 1;
    FRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    Reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
