// The Web JSON helpers over a 10 MB app-list reply against a bare nlohmann-json parse of the
// same text, and against a bare simdjson parse (the floor) where the build has simdjson.
#include "BenchRatio.h"
#include "BenchSimdjson.h"
#include "SteamWebUtilities.h"
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace
{
constexpr size_t ReplyBytes = 10u << 20;

const std::string& AppListReply()
{
    static const std::string Text = [] {
        std::string Body = R"({"applist":{"apps":[)";
        for (int I = 0; Body.size() < ReplyBytes; ++I)
        {
            char App[96];
            std::snprintf(App, sizeof(App), R"(%s{"appid":%d,"name":"Sample application number %07d"})", I ? "," : "",
                          10 + 10 * I, I);
            Body += App;
        }
        return Body + "]}}";
    }();
    return Text;
}

void BM_NlohmannParse(benchmark::State& State)
{
    const std::string& Text = AppListReply();
    for (auto _ : State)
    {
        nlohmann::json Value = nlohmann::json::parse(Text);
        benchmark::DoNotOptimize(Value);
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Text.size()));
}

void BM_ParseJson(benchmark::State& State)
{
    const std::string& Text = AppListReply();
    for (auto _ : State)
    {
        std::vector<FQuillonJson> Data;
        if (!USteamWebUtilities::ParseJson(Text, Data))
            std::abort();
        benchmark::DoNotOptimize(Data);
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Text.size()));
}

// The last app's name: the key matches every app, so the whole reply is flattened and walked.
void BM_FindJsonString(benchmark::State& State)
{
    const std::string& Text = AppListReply();
    for (auto _ : State)
    {
        FString Value;
        ESteamJsonResult Result = ESteamJsonResult::NotFound;
        USteamWebUtilities::FindJsonString(Text, "name", Value, Result);
        if (Result != ESteamJsonResult::Found)
            std::abort();
        benchmark::DoNotOptimize(Value);
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Text.size()));
}
}

BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindJsonString)->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_ParseJson, BM_NlohmannParse);
BENCH_RATIO(BM_FindJsonString, BM_NlohmannParse);
#if VELMOR_BENCH_SIMDJSON
BENCHMARK_TEMPLATE(BM_SimdjsonParse, AppListReply)->Name("BM_SimdjsonParse")->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_ParseJson, BM_SimdjsonParse);
BENCH_RATIO(BM_NlohmannParse, BM_SimdjsonParse);
#endif
