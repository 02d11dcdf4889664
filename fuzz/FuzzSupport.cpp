#include "FuzzSupport.h"
#include "core/StringUtil.h"
#include "core/Thread.h"
#include "object/Reflection.h"
#include <cstdlib>
#include <sanitizer/common_interface_defs.h>

// libFuzzer calls this once before the first input: the calling thread plays the game thread.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    MarkGameThread();
    Reflection::ProcessPendingRegistrations();
    return 0;
}

namespace FuzzSupport
{
void Check(bool bCondition, const char* What, const char* File, int Line)
{
    if (bCondition)
        return;
    // Through the sanitizers' report stream, which stays open when the runs silence the target's
    // own stderr (the engine logs every rejected input).
    __sanitizer_report_error_summary(Printf("%s:%d: invariant broken: %s", File, Line, What).c_str());
    std::abort();
}

FString TakeText(FuzzedDataProvider& Input, size_t MaxBytes)
{
    return Input.ConsumeRandomLengthString(MaxBytes);
}
}
