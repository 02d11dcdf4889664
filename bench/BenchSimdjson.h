#pragma once
// The floor for reading JSON: a bare simdjson DOM parse of the same text (the copy into simdjson's
// padded buffer is made once, outside the timing). Only where the build found simdjson.
#include "BenchRatio.h"
#include <cstdlib>
#include <string>

#if VELMOR_BENCH_SIMDJSON
#include <simdjson.h>

template <const std::string& (*Text)()>
void BM_SimdjsonParse(benchmark::State& State)
{
    const simdjson::padded_string Padded(Text());
    simdjson::dom::parser Parser;
    for (auto _ : State)
    {
        simdjson::dom::element Document;
        if (Parser.parse(Padded).get(Document) != simdjson::SUCCESS)
            std::abort();
        benchmark::DoNotOptimize(Document);
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Padded.size()));
}
#endif
