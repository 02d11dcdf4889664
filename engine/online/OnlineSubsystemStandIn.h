#pragma once
// The engine's own online subsystem: sessions, local players and ping kept in this process, so
// that a game hosts, finds and ends sessions without a platform service. Tests steer it: take an
// interface away, refuse requests, hold completions and end them with success or failure, and
// script what a search finds.
#include "online/OnlineSessionStandIn.h"
#include "online/OnlineSubsystem.h"
#include <map>

class FOnlineIdentityStandIn : public IOnlineIdentity
{
public:
    FUniqueNetIdRepl GetUniquePlayerId(int32 LocalUserNum) const override;
    FString GetPlayerNickname(int32 LocalUserNum) const;
    void SetPlayer(int32 LocalUserNum, FUniqueNetIdRepl Id, FString Nickname);

private:
    struct FPlayer
    {
        FUniqueNetIdRepl Id;
        FString Nickname;
    };
    std::map<int32, FPlayer> Players;
};

class FOnlinePingStandIn : public IOnlinePing
{
public:
    FString GetHostPingData() const override { return HostPingData; }
    // The estimate set for that location; -1 for one the facility does not know.
    int32 GetPingFromHostData(const FString& Data) const override;
    bool IsRecalculatingPing() const override { return bRecalculating; }
    bool IsUsingP2PRelays() const override { return bUsingRelays; }

    void SetHostPingData(FString Data) { HostPingData = std::move(Data); }
    void SetPingEstimate(const FString& Data, int32 PingMs) { Estimates[Data] = PingMs; }
    void SetRecalculatingPing(bool bValue) { bRecalculating = bValue; }
    void SetUsingP2PRelays(bool bValue) { bUsingRelays = bValue; }

private:
    FString HostPingData;
    std::map<FString, int32> Estimates;
    bool bRecalculating = false;
    bool bUsingRelays = false;
};

class FOnlineSubsystemStandIn : public IOnlineSubsystem
{
public:
    explicit FOnlineSubsystemStandIn(FName InName);

    FName GetSubsystemName() const override { return Name; }
    IOnlineSessionPtr GetSessionInterface() const override { return bSessionAbsent ? nullptr : Sessions; }
    IOnlineIdentityPtr GetIdentityInterface() const override { return bIdentityAbsent ? nullptr : Identity; }
    IOnlinePingPtr GetPingInterface() const override { return bPingAbsent ? nullptr : Ping; }

    // The running module's default subsystem when it is this stand-in, or null.
    static FOnlineSubsystemStandIn* GetDefault();

    // The interfaces themselves, present or not, for their controls.
    FOnlineSessionStandIn& GetSessions() const { return *Sessions; }
    FOnlineIdentityStandIn& GetIdentity() const { return *Identity; }
    FOnlinePingStandIn& GetPing() const { return *Ping; }

    void SetSessionInterfaceAbsent(bool bAbsent) { bSessionAbsent = bAbsent; }
    void SetIdentityInterfaceAbsent(bool bAbsent) { bIdentityAbsent = bAbsent; }
    void SetPingAbsent(bool bAbsent) { bPingAbsent = bAbsent; }

private:
    FName Name;
    std::shared_ptr<FOnlineIdentityStandIn> Identity;
    std::shared_ptr<FOnlinePingStandIn> Ping;
    std::shared_ptr<FOnlineSessionStandIn> Sessions;
    bool bSessionAbsent = false;
    bool bIdentityAbsent = false;
    bool bPingAbsent = false;
};
