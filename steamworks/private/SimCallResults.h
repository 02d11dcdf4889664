#pragma once
// The call results the simulated Steam has handed out and not yet delivered. Not locked itself:
// the simulation's lock guards it.
#include "SteamSimulation.h"
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

struct FSimCallResult
{
    int CallbackId = 0;
    std::vector<std::uint8_t> Record;
    int PollsLeft = 1;
    bool bHeld = false;
    bool bComplete = false;
    FSteamSimCallFailure Failure;
};

class FSimCallResults
{
public:
    SteamAPICall_t Start(int CallbackId, const void* Record, int Size);
    template <class TRecord>
    SteamAPICall_t Start(const TRecord& Record)
    {
        static_assert(std::is_trivially_copyable_v<TRecord>);
        return Start(TRecord::k_iCallback, &Record, static_cast<int>(sizeof(TRecord)));
    }

    // Counts a poll; an unknown handle reports failure.
    bool Poll(SteamAPICall_t Call, bool* bFailed);
    // Hands out the record once; see ISteamUtils::GetAPICallResult.
    bool Fetch(SteamAPICall_t Call, void* Record, int Size, int CallbackId, bool* bFailed);

    FSimCallResult* Find(SteamAPICall_t Call);
    SteamAPICall_t GetLast() const { return Last; }
    // Drops every call and restores the defaults. Handles are never reused, so a stale one stays unknown.
    void Clear();

    int DefaultPolls = 1;
    bool bHoldNew = false;

private:
    std::unordered_map<SteamAPICall_t, FSimCallResult> Calls;
    SteamAPICall_t Next = 1;
    SteamAPICall_t Last = 0;
};

// Copies Size bytes (zeros when Record is null; nothing for a negative size).
std::vector<std::uint8_t> SimBytes(const void* Record, int Size);
