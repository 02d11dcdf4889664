/*
 * Answers identity and ping lookups from maps filled by the setters, with an invalid id, an empty
 * nickname or -1 for unknown keys, and builds the subsystem that ties them to the sessions.
 */
#include "online/OnlineSubsystemStandIn.h"

FUniqueNetIdRepl FOnlineIdentityStandIn::GetUniquePlayerId(int32 LocalUserNum) const
{
    auto Found = Players.find(LocalUserNum);
    return Found != Players.end() ? Found->second.Id : FUniqueNetIdRepl();
}

FString FOnlineIdentityStandIn::GetPlayerNickname(int32 LocalUserNum) const
{
    auto Found = Players.find(LocalUserNum);
    return Found != Players.end() ? Found->second.Nickname : FString();
}

void FOnlineIdentityStandIn::SetPlayer(int32 LocalUserNum, FUniqueNetIdRepl Id, FString Nickname)
{
    Players[LocalUserNum] = {std::move(Id), std::move(Nickname)};
}

int32 FOnlinePingStandIn::GetPingFromHostData(const FString& Data) const
{
    auto Found = Estimates.find(Data);
    return Found != Estimates.end() ? Found->second : -1;
}

// The sessions share the identity object made here, so it must be declared, and thus initialised,
// before them.
FOnlineSubsystemStandIn::FOnlineSubsystemStandIn(FName InName)
    : Name(InName),
      Identity(std::make_shared<FOnlineIdentityStandIn>()),
      Ping(std::make_shared<FOnlinePingStandIn>()),
      Sessions(std::make_shared<FOnlineSessionStandIn>(Identity))
{
}

FOnlineSubsystemStandIn* FOnlineSubsystemStandIn::GetDefault()
{
    // The cast gives null both for no default subsystem and for one of another type.
    return dynamic_cast<FOnlineSubsystemStandIn*>(IOnlineSubsystem::Get());
}
