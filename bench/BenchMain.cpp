// The main of every benchmark program: the usual run, then the ratios asked for by BENCH_RATIO.
#include "BenchRatio.h"
#include <cstdio>
#include <map>
#include <unistd.h>
#include <string>
#include <utility>
#include <vector>

namespace
{
std::vector<std::pair<std::string, std::string>>& Ratios()
{
    static std::vector<std::pair<std::string, std::string>> Pairs;
    return Pairs;
}

// Keeps each benchmark's real time per iteration; the median wins when repetitions are asked for.
class FRatioReporter : public benchmark::ConsoleReporter
{
public:
    FRatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& Runs) override
    {
        for (const Run& Each : Runs)
        {
            const bool bMedian = Each.run_type == Run::RT_Aggregate && Each.aggregate_name == "median";
            if (Each.run_type == Run::RT_Iteration || bMedian)
            {
                const std::string Name = Each.run_name.function_name;
                Times[Name] = Each.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(Runs);
    }

    void PrintRatios() const
    {
        for (const auto& [Measured, Baseline] : Ratios())
        {
            const auto M = Times.find(Measured);
            const auto B = Times.find(Baseline);
            if (M != Times.end() && B != Times.end() && B->second > 0.0)
                std::printf("%s / %s = %.3f\n", Measured.c_str(), Baseline.c_str(), M->second / B->second);
        }
    }

private:
    std::map<std::string, double> Times;
};
}

FBenchRatio::FBenchRatio(const char* Measured, const char* Baseline) { Ratios().emplace_back(Measured, Baseline); }

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    Reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
