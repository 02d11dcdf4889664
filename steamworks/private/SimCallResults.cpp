/*
 * Carries each asynchronous call from Start, which stores its record under a new handle, through
 * Poll, which counts it towards completion, to Fetch, which hands the record out and forgets the
 * call.
 */
#include "SimCallResults.h"
#include <cstring>

namespace
{
void Report(bool* bFlag, bool bValue)
{
    if (bFlag)
        *bFlag = bValue;
}
}

std::vector<std::uint8_t> SimBytes(const void* Record, int Size)
{
    std::vector<std::uint8_t> Bytes(Size > 0 ? static_cast<size_t>(Size) : 0);
    if (Record && !Bytes.empty())
        std::memcpy(Bytes.data(), Record, Bytes.size());
    return Bytes;
}

SteamAPICall_t FSimCallResults::Start(int CallbackId, const void* Record, int Size)
{
    const SteamAPICall_t Call = Next++;
    FSimCallResult& Result = Calls[Call];
    Result.CallbackId = CallbackId;
    // Copied, so the caller's record may be a temporary.
    Result.Record = SimBytes(Record, Size);
    Result.PollsLeft = DefaultPolls;
    Result.bHeld = bHoldNew;
    Last = Call;
    return Call;
}

bool FSimCallResults::Poll(SteamAPICall_t Call, bool* bFailed)
{
    FSimCallResult* Result = Find(Call);
    if (!Result)
    {
        Report(bFailed, true);
        return false;
    }
    // With PollsLeft at 3 the third poll completes the call. A held call uses up no polls.
    if (!Result->bComplete && !Result->bHeld && --Result->PollsLeft <= 0)
        Result->bComplete = true;
    Report(bFailed, Result->bComplete && Result->Failure.bCompletion);
    return Result->bComplete;
}

bool FSimCallResults::Fetch(SteamAPICall_t Call, void* Record, int Size, int CallbackId, bool* bFailed)
{
    FSimCallResult* Result = Find(Call);
    if (!Result || !Record || Size < 0)
    {
        Report(bFailed, true);
        return false;
    }
    // Still pending is not a failure: the flag is false and the call stays.
    if (!Result->bComplete)
    {
        Report(bFailed, false);
        return false;
    }
    // A wrong id or size also leaves the call in place, so a correct fetch can still succeed.
    if (Result->CallbackId != CallbackId || static_cast<size_t>(Size) != Result->Record.size())
    {
        Report(bFailed, true);
        return false;
    }
    if (!Result->Record.empty())
        std::memcpy(Record, Result->Record.data(), Result->Record.size());
    // Must come before the erase, which destroys what Result points to.
    Report(bFailed, Result->Failure.bResult);
    Calls.erase(Call);
    return true;
}

// The pointer survives later Starts, but not the erasing of its call.
FSimCallResult* FSimCallResults::Find(SteamAPICall_t Call)
{
    auto It = Calls.find(Call);
    return It == Calls.end() ? nullptr : &It->second;
}

void FSimCallResults::Clear()
{
    Calls.clear();
    Last = 0;
    DefaultPolls = 1;
    bHoldNew = false;
}
