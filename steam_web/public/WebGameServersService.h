/*
 * Sends requests that manage game-server accounts and hands the answers to callbacks. The
 * constructor passes the base class the one value that tells this service apart, and the class
 * adds no fields of its own, so calls share no state declared here. Callback comes first and Key
 * second in the methods, which return void, so a call site cannot learn of success or failure from
 * a return value.
 */
#pragma once
// The "IGameServersService" Web API: a publisher's persistent game-server accounts, their login tokens
// and the mapping between server ids and addresses; no latent nodes.
#include "QuillonWebDelegates.h"
#include "QuillonWebSubsystem.h"

class UWebGameServersService : public UQuillonWebSubsystem
{
    VCLASS(UWebGameServersService, UQuillonWebSubsystem)
public:
    UWebGameServersService() : UQuillonWebSubsystem(ESubsystemWeb::GameServers) {}

    void CreateAccount(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& Memo);
    void DeleteAccount(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId);
    void GetAccountList(FOnQuillonWebCallback Callback, const FString& Key);
    void GetAccountPublicInfo(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId);
    void GetServerIPsBySteamId(FOnQuillonWebCallback Callback, const FString& Key, const FString& ServerSteamId);
    void GetServerSteamIdsByIP(FOnQuillonWebCallback Callback, const FString& Key, const FString& ServerIp);
    void QueryLoginToken(FOnQuillonWebCallback Callback, const FString& Key, const FString& LoginToken);
    void ResetLoginToken(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId);
    // bBanned states whether the account is banned, apart from the duration. BanSeconds is a
    // signed 32-bit count: one day is 86400.
    void SetBanStatus(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, bool bBanned,
                      int32 BanSeconds);
    void SetMemo(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, const FString& Memo);
};
