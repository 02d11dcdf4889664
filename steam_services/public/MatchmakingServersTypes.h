#pragma once
// The script types of the server browser: a server's address and details as scripts see them
// (made from Steam's record by FromRecord), a server rule, and the delegates that deliver them.
#include "ISteamMatchmakingServers.h"
#include "core/CoreTypes.h"
#include "object/Reflection.h"
#include "object/ScriptDelegates.h"
#include <vector>

struct FSteamServerAddr
{
    VSTRUCT(FSteamServerAddr)
    FString IP;  // dotted IPv4
    int32 Port = 0;  // the connection port
    int32 QueryPort = 0;
    FString ConnectionAddressString;  // "a.b.c.d:port"
    FString SteamP2PAddr;  // the server's Steam ID in decimal
};

struct FGameServerItem
{
    VSTRUCT(FGameServerItem)
    FString ServerName;  // the connection address when the server has no name
    FString MapName;
    FString GameDescription;
    FString GameTags;
    FSteamServerAddr SteamServerAddr;
    int32 Ping = 0;
    int32 Players = 0;
    int32 MaxPlayers = 0;
    int32 BotPlayers = 0;
    int32 ServerVersion = 0;
    bool bPassword = false;
    bool bSecure = false;

    // Not seen by scripts; copied with the struct.
    uint64 SteamID = 0;
    servernetadr_t NetAdr{};
    uint32 TimeLastPlayed = 0;
    uint32 AppID = 0;
    bool bDoNotRefresh = false;
    bool bHadSuccessfulResponse = false;

    static FGameServerItem FromRecord(const gameserveritem_t& Record);
};

struct FGameServerRule
{
    VSTRUCT(FGameServerRule)
    FString Name;
    FString Value;
    bool operator==(const FGameServerRule&) const = default;
};

// The callback-delegate forms: a list's servers one at a time, a ping's answer, a server's rules.
DECLARE_DYNAMIC_DELEGATE_OneParam(FOnGameServerItemCallback, const FGameServerItem&, data);
DECLARE_DYNAMIC_DELEGATE_TwoParams(FOnPingServerCallback, const FGameServerItem&, data, bool, bWasSuccessful);
DECLARE_DYNAMIC_DELEGATE_TwoParams(FOnServerRulesCallback, const std::vector<FGameServerRule>&, data, bool,
                                   bWasSuccessful);
// A list's end, for the list node.
DECLARE_DYNAMIC_DELEGATE(FOnServerListFinished);

// The events of the nodes.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGameServerItemAsyncCallback, const FGameServerItem&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnServerListRefreshCompleted);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnPingServerAsyncCallback, const FGameServerItem&, Data, bool,
                                             bWasSuccessful);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnServerRulesAsyncCallback, const std::vector<FGameServerRule>&, Data,
                                             bool, bWasSuccessful);
