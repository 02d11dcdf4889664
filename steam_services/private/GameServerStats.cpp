/*
 * Lets a game server read and change the stats and achievements of its users through Steam's game
 * server interface. The getters and setters go straight through CallServer and answer at once,
 * while requesting and storing are queued and answer through a callback. The order matters: a
 * user's stats have to be requested before they can be read or changed, and changes reach Steam's
 * servers only once they are stored.
 */
#include "GameServerStats.h"
#include "OnlineAsyncTaskQuillonCall.h"

using QuillonSteam::CallServer;

// Steam's integer and float forms share their names; each is named here by its parameters.
namespace GameServerStatsForms
{
using I = ISteamGameServerStats;
// The declared pointer type chooses the overload. A bare &I::GetUserStat would be ambiguous when
// handed to a template such as CallServer.
constexpr bool (I::*GetUserStatInt)(CSteamID, const char*, int32*) = &I::GetUserStat;
constexpr bool (I::*GetUserStatFloat)(CSteamID, const char*, float*) = &I::GetUserStat;
// The setters take the value itself where the getters take a pointer, so these types differ from
// the two above in more than the name.
constexpr bool (I::*SetUserStatInt)(CSteamID, const char*, int32) = &I::SetUserStat;
constexpr bool (I::*SetUserStatFloat)(CSteamID, const char*, float) = &I::SetUserStat;
}  // namespace GameServerStatsForms

// The names follow the C++ parameter order, and the two queued functions take their callback
// first.
VCLASS_REFLECT(UGameServerStats, "/Script/Quillon")
{
    B.Function("GetUserAchievement", &UGameServerStats::GetUserAchievement, {"SteamIDUser", "Name", "bAchieved"});
    B.Function("GetUserStatInt", &UGameServerStats::GetUserStatInt, {"SteamIDUser", "Name", "Data"});
    B.Function("GetUserStatFloat", &UGameServerStats::GetUserStatFloat, {"SteamIDUser", "Name", "Data"});
    B.Function("SetUserStatInt", &UGameServerStats::SetUserStatInt, {"SteamIDUser", "Name", "Data"});
    B.Function("SetUserStatFloat", &UGameServerStats::SetUserStatFloat, {"SteamIDUser", "Name", "Data"});
    B.Function("UpdateUserAvgRateStat", &UGameServerStats::UpdateUserAvgRateStat,
               {"SteamIDUser", "Name", "CountThisSession", "SessionLength"});
    B.Function("SetUserAchievement", &UGameServerStats::SetUserAchievement, {"SteamIDUser", "Name"});
    B.Function("ClearUserAchievement", &UGameServerStats::ClearUserAchievement, {"SteamIDUser", "Name"});
    B.Function("ServerRequestUserStats", &UGameServerStats::ServerRequestUserStats, {"Callback", "SteamIDUser"});
    B.Function("ServerStoreUserStats", &UGameServerStats::ServerStoreUserStats, {"Callback", "SteamIDUser"});

    // Steam raises this when it has dropped a user's stats from memory; they must be requested
    // again before further use.
    B.Property("GSStatsUnloaded", &UGameServerStats::GSStatsUnloaded, CPF_BlueprintAssignable);
}

// The return value says whether Steam could answer, and bAchieved what it answered. It is cleared
// first, so a failed call never leaves an old true behind.
bool UGameServerStats::GetUserAchievement(FSteamID SteamIDUser, const FString& Name, bool& bAchieved)
{
    bAchieved = false;
    return CallServer<bool>(&ISteamGameServerStats::GetUserAchievement, SteamIDUser, Name, bAchieved);
}

// Data is 0 after a failure, which is also a possible stat value, so only the return value tells
// the two apart.
bool UGameServerStats::GetUserStatInt(FSteamID SteamIDUser, const FString& Name, int32& Data)
{
    Data = 0;
    return CallServer<bool>(GameServerStatsForms::GetUserStatInt, SteamIDUser, Name, Data);
}

bool UGameServerStats::GetUserStatFloat(FSteamID SteamIDUser, const FString& Name, float& Data)
{
    Data = 0.0f;
    return CallServer<bool>(GameServerStatsForms::GetUserStatFloat, SteamIDUser, Name, Data);
}

// Changes only the copy held by this server; ServerStoreUserStats sends it on. The form must fit
// the type the stat was defined with.
bool UGameServerStats::SetUserStatInt(FSteamID SteamIDUser, const FString& Name, int32 Data)
{
    return CallServer<bool>(GameServerStatsForms::SetUserStatInt, SteamIDUser, Name, Data);
}

bool UGameServerStats::SetUserStatFloat(FSteamID SteamIDUser, const FString& Name, float Data)
{
    return CallServer<bool>(GameServerStatsForms::SetUserStatFloat, SteamIDUser, Name, Data);
}

// Count and length are passed separately, not as a finished rate, because Steam folds both into
// its running average.
bool UGameServerStats::UpdateUserAvgRateStat(FSteamID SteamIDUser, const FString& Name, float CountThisSession,
                                             float SessionLength)
{
    return CallServer<bool>(&ISteamGameServerStats::UpdateUserAvgRateStat, SteamIDUser, Name, CountThisSession,
                            SessionLength);
}

// Like the stat setters, this takes lasting effect only after ServerStoreUserStats.
bool UGameServerStats::SetUserAchievement(FSteamID SteamIDUser, const FString& Name)
{
    return CallServer<bool>(&ISteamGameServerStats::SetUserAchievement, SteamIDUser, Name);
}

bool UGameServerStats::ClearUserAchievement(FSteamID SteamIDUser, const FString& Name)
{
    return CallServer<bool>(&ISteamGameServerStats::ClearUserAchievement, SteamIDUser, Name);
}

// Returns before Steam has answered. The template argument selects the Steam call, and the outcome
// arrives through Callback, so reads belong there and not after this line.
void UGameServerStats::ServerRequestUserStats(const FOnServerRequestUserStats& Callback, FSteamID SteamIDUser)
{
    QueueQuillonCall<GameServerCalls::RequestUserStats>(this, Callback, SteamIDUser);
}

// Sends all pending changes of this user together, so several setters can share one store.
void UGameServerStats::ServerStoreUserStats(const FOnServerStoreUserStats& Callback, FSteamID SteamIDUser)
{
    QueueQuillonCall<GameServerCalls::StoreUserStats>(this, Callback, SteamIDUser);
}
