#pragma once
// The server browser against the simulated Steam's default servers, with Steam's callbacks pumped
// by the test while it waits.
#include "MatchmakingServers.h"
#include "QuillonTestFixture.h"
#include "ServerFilter.h"
#include "SteamUtilities.h"
#include "framework/GameInstance.h"
#include <vector>

using FServerHeard = TScriptRecorder<const FGameServerItem&>;
using FPingHeard = TScriptRecorder<const FGameServerItem&, bool>;
using FRulesHeard = TScriptRecorder<const std::vector<FGameServerRule>&, bool>;

class FMatchmakingServersTest : public FQuillonTest
{
protected:
    UMatchmakingServers& Servers() const { return *GameInstance->GetSubsystem<UMatchmakingServers>(); }

    // Ticks, pumping Steam's callbacks each frame, until Predicate holds.
    bool PumpUntil(const std::function<bool()>& Predicate)
    {
        return WaitUntil([&] {
            PumpSteamCallbacks();
            return Predicate();
        });
    }
    // A list request has gone once Steam has released it.
    bool Released(size_t Requests = 1) const { return Sim.GetCalls("ReleaseRequest").size() >= Requests; }
    bool Issued(const char* Method, size_t Requests = 1) const { return Sim.GetCalls(Method).size() >= Requests; }
    // A few more frames with the pump running, for anything that should not come.
    void PumpFrames(int32 Frames = 5)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            PumpSteamCallbacks();
            TickFrames(1);
        }
    }

    static std::vector<FString> Names(const FServerHeard& Heard)
    {
        std::vector<FString> Made;
        for (const auto& Each : Heard.Heard)
            Made.push_back(std::get<0>(Each.Args).ServerName);
        return Made;
    }

    // Made and rooted by the utility library, as scripts make one.
    UServerFilter* MakeFilter() { return USteamUtilities::ConstructServerFilter(World); }
};
