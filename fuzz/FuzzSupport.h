#pragma once
// What every fuzz target shares: the engine started as a test main starts it, a check that stops
// the run with a message when an invariant breaks, and a reader that splits one input into the
// pieces a target needs.
#include "core/CoreTypes.h"
#include <cstddef>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

// Stops the run (libFuzzer then saves the input) when Condition is false.
#define FUZZ_CHECK(Condition) FuzzSupport::Check((Condition), #Condition, __FILE__, __LINE__)

namespace FuzzSupport
{
void Check(bool bCondition, const char* What, const char* File, int Line);

// Text of up to MaxBytes, any bytes at all.
FString TakeText(FuzzedDataProvider& Input, size_t MaxBytes = 64);
}
