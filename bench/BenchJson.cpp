// Reading and writing a 10 MB document (a list of 200,000 objects with an id and a name), and
// reading one object of 30,000 fields, with the engine's JSON classes against bare nlohmann-json;
// reading the list also against a bare simdjson parse (the floor) where the build has simdjson.
// Building the same players into a document and writing it, as a request body is made, through
// the engine's classes against nlohmann alone building and dumping it. Writes repeat as separate
// runs (min / median / max), interleaved between the two sides.
#include "BenchRatio.h"
#include "BenchSimdjson.h"
#include "json/JsonSerializer.h"
#include <cstdio>
#include <nlohmann/json.hpp>

namespace
{
constexpr uint64 NumPlayers = 200000;
constexpr uint64 FirstPlayerId = 76561197960265728ull;

struct FPlayerName
{
    explicit FPlayerName(uint64 I) { std::snprintf(Text, sizeof(Text), "Player name %06llu", static_cast<unsigned long long>(I)); }
    char Text[32];
};

const std::string& DocumentText()
{
    static const std::string Text = [] {
        nlohmann::ordered_json List = nlohmann::ordered_json::array();
        for (uint64 I = 0; I < NumPlayers; ++I)
            List.push_back({{"id", FirstPlayerId + I}, {"name", FPlayerName(I).Text}});
        return List.dump();
    }();
    return Text;
}

const std::string& WideObjectText()
{
    static const std::string Text = [] {
        nlohmann::ordered_json Object = nlohmann::ordered_json::object();
        for (int I = 0; I < 30000; ++I)
            Object.emplace("field" + std::to_string(I), I);
        return Object.dump();
    }();
    return Text;
}

template <const std::string& (*Document)()>
void BM_JsonEngineRead(benchmark::State& State)
{
    const std::string& Text = Document();
    for (auto _ : State)
    {
        FJsonValuePtr Value;
        if (!FJsonSerializer::Deserialize(Text, Value))
            std::abort();
        benchmark::DoNotOptimize(Value);
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Text.size()));
}

// The baseline, parsed into nlohmann's default (sorted) and ordered documents.
template <typename TJson, const std::string& (*Document)() = DocumentText>
void BM_NlohmannParse(benchmark::State& State)
{
    const std::string& Text = Document();
    for (auto _ : State)
    {
        TJson Value = TJson::parse(Text);
        benchmark::DoNotOptimize(Value);
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Text.size()));
}

void BM_JsonEngineWrite(benchmark::State& State)
{
    FJsonValuePtr Value;
    FJsonSerializer::Deserialize(DocumentText(), Value);
    for (auto _ : State)
    {
        FString Text = FJsonSerializer::Serialize(*Value);
        benchmark::DoNotOptimize(Text);
    }
}

// {"players":[{"id":...,"name":...},...]} built field by field, then written.
void BM_JsonEngineBuildWrite(benchmark::State& State)
{
    for (auto _ : State)
    {
        std::vector<FJsonValuePtr> Players;
        for (uint64 I = 0; I < NumPlayers; ++I)
        {
            FJsonObjectPtr Player = std::make_shared<FJsonObject>();
            Player->SetNumberField("id", FirstPlayerId + I);
            Player->SetStringField("name", FPlayerName(I).Text);
            Players.push_back(FJsonValue::MakeObject(std::move(Player)));
        }
        FJsonObject Root;
        Root.SetArrayField("players", std::move(Players));
        FString Text = FJsonSerializer::Serialize(Root);
        benchmark::DoNotOptimize(Text);
    }
}

template <typename TJson>
void BM_NlohmannBuildDump(benchmark::State& State)
{
    for (auto _ : State)
    {
        TJson Players = TJson::array();
        for (uint64 I = 0; I < NumPlayers; ++I)
        {
            TJson Player;
            Player["id"] = FirstPlayerId + I;
            Player["name"] = FPlayerName(I).Text;
            Players.push_back(std::move(Player));
        }
        TJson Root;
        Root["players"] = std::move(Players);
        std::string Text = Root.dump();
        benchmark::DoNotOptimize(Text);
    }
}

template <typename TJson>
void BM_NlohmannDump(benchmark::State& State)
{
    const TJson Value = TJson::parse(DocumentText());
    for (auto _ : State)
    {
        std::string Text = Value.dump();
        benchmark::DoNotOptimize(Text);
    }
}
}

BENCHMARK_TEMPLATE(BM_NlohmannParse, nlohmann::json)->Name("BM_NlohmannParse")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_NlohmannParse, nlohmann::ordered_json)->Name("BM_NlohmannOrderedParse")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_JsonEngineRead, DocumentText)->Name("BM_JsonEngineRead")->Unit(benchmark::kMillisecond);
// The sorted document is the baseline: nlohmann's ordered one searches its fields on every insert.
BENCHMARK_TEMPLATE(BM_NlohmannParse, nlohmann::json, WideObjectText)->Name("BM_NlohmannParseWide")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_JsonEngineRead, WideObjectText)->Name("BM_JsonEngineReadWide")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_NlohmannDump, nlohmann::json)->Name("BM_NlohmannDump")->Unit(benchmark::kMillisecond)->Apply(BenchSpread);
BENCHMARK_TEMPLATE(BM_NlohmannDump, nlohmann::ordered_json)->Name("BM_NlohmannOrderedDump")->Unit(benchmark::kMillisecond)->Apply(BenchSpread);
BENCHMARK(BM_JsonEngineWrite)->Unit(benchmark::kMillisecond)->Apply(BenchSpread);
BENCHMARK_TEMPLATE(BM_NlohmannBuildDump, nlohmann::json)->Name("BM_NlohmannBuildDump")->Unit(benchmark::kMillisecond)->Apply(BenchSpread);
BENCHMARK_TEMPLATE(BM_NlohmannBuildDump, nlohmann::ordered_json)->Name("BM_NlohmannOrderedBuildDump")->Unit(benchmark::kMillisecond)->Apply(BenchSpread);
BENCHMARK(BM_JsonEngineBuildWrite)->Unit(benchmark::kMillisecond)->Apply(BenchSpread);
BENCH_INTERLEAVE();
BENCH_RATIO(BM_JsonEngineRead, BM_NlohmannParse);
BENCH_RATIO(BM_JsonEngineRead, BM_NlohmannOrderedParse);
BENCH_RATIO(BM_JsonEngineReadWide, BM_NlohmannParseWide);
BENCH_RATIO(BM_JsonEngineWrite, BM_NlohmannDump);
BENCH_RATIO(BM_JsonEngineWrite, BM_NlohmannOrderedDump);
BENCH_RATIO(BM_JsonEngineBuildWrite, BM_NlohmannBuildDump);
BENCH_RATIO(BM_JsonEngineBuildWrite, BM_NlohmannOrderedBuildDump);
#if VELMOR_BENCH_SIMDJSON
BENCHMARK_TEMPLATE(BM_SimdjsonParse, DocumentText)->Name("BM_SimdjsonParse")->Unit(benchmark::kMillisecond);
BENCH_RATIO(BM_JsonEngineRead, BM_SimdjsonParse);
#endif
