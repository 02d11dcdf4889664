#pragma once
// The "ISteamGameServerStats" Web API: player statistics that game servers recorded for a game.
// It has no latent node.
#include "QuillonWebDelegates.h"
#include "QuillonWebSubsystem.h"

class UWebSteamGameServerStats : public UQuillonWebSubsystem
{
    VCLASS(UWebSteamGameServerStats, UQuillonWebSubsystem)
public:
    UWebSteamGameServerStats() : UQuillonWebSubsystem(ESubsystemWeb::GameServerStats) {}

    void GetGameServerPlayerStatsForGame(FOnQuillonWebCallback Callback, const FString& Key, const FString& GameId,
                                         int32 AppId, const FString& RangeStart, const FString& RangeEnd, int32 MaxResults);
};
