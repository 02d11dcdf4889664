#pragma once
// A connected player's stats and achievements as the game server reads and writes them. The
// engine never creates it (it declines creation); an instance made by hand works as described.
// Without the game server's stats interface the functions answer false with their outputs at 0,
// and no task is made.
#include "GameServerCalls.h"
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"

class UGameServerStats : public UQuillonSubsystem
{
    VCLASS(UGameServerStats, UQuillonSubsystem)
public:
    UGameServerStats() : UQuillonSubsystem(ESteamSubsystem::GameServerStats) {}

    bool ShouldCreateSubsystem(UObject* Outer) const override { return false; }

    // Forwarded to the ISteamGameServerStats method named in each; outputs start at 0.
    bool GetUserAchievement(FSteamID SteamIDUser, const FString& Name, bool& bAchieved);
    bool GetUserStatInt(FSteamID SteamIDUser, const FString& Name, int32& Data);
    bool GetUserStatFloat(FSteamID SteamIDUser, const FString& Name, float& Data);
    bool SetUserStatInt(FSteamID SteamIDUser, const FString& Name, int32 Data);
    bool SetUserStatFloat(FSteamID SteamIDUser, const FString& Name, float Data);
    // The session length reaches Steam widened to a double.
    bool UpdateUserAvgRateStat(FSteamID SteamIDUser, const FString& Name, float CountThisSession,
                               float SessionLength);
    bool SetUserAchievement(FSteamID SteamIDUser, const FString& Name);
    bool ClearUserAchievement(FSteamID SteamIDUser, const FString& Name);

    // Callback-delegate forms of the call results (GameServerCalls.h).
    void ServerRequestUserStats(const FOnServerRequestUserStats& Callback, FSteamID SteamIDUser);
    void ServerStoreUserStats(const FOnServerStoreUserStats& Callback, FSteamID SteamIDUser);

    FOnGSStatsUnloaded GSStatsUnloaded;

private:
    TQuillonEvent<GSStatsUnloaded_t, QuillonSteam::ESteamSide::GameServer> GSStatsUnloadedCallback{
        this, GSStatsUnloaded, &FGSStatsUnloaded::FromRecord};
};
