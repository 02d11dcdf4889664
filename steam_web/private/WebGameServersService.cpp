/*
 * Offers the game server account calls as callback methods that forward their parameters to
 * SendWebRequest, each with its own endpoint row. Values are passed on as given, in the order of
 * the row's fields. One reflection block at the end publishes the methods with their parameter
 * names.
 */
#include "WebGameServersService.h"
#include "WebGameServersServiceEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebGameServersServiceEndpoints;

void UWebGameServersService::CreateAccount(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& Memo)
{
    SendWebRequest<Rows::CreateAccount>(this, Callback, Key, AppId, Memo);
}

void UWebGameServersService::DeleteAccount(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId)
{
    SendWebRequest<Rows::DeleteAccount>(this, Callback, Key, SteamId);
}

// Passes nothing after Key, because the row has no request fields.
void UWebGameServersService::GetAccountList(FOnQuillonWebCallback Callback, const FString& Key)
{
    SendWebRequest<Rows::GetAccountList>(this, Callback, Key);
}

void UWebGameServersService::GetAccountPublicInfo(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId)
{
    SendWebRequest<Rows::GetAccountPublicInfo>(this, Callback, Key, SteamId);
}

// The row constant ends in "SteamID" while the method ends in "SteamId". ServerSteamId fills a
// field named server_steamids, so one string may carry several ids, which the caller has already
// joined.
void UWebGameServersService::GetServerIPsBySteamId(FOnQuillonWebCallback Callback, const FString& Key,
                                                   const FString& ServerSteamId)
{
    SendWebRequest<Rows::GetServerIPsBySteamID>(this, Callback, Key, ServerSteamId);
}

// The reverse lookup of GetServerIPsBySteamId. ServerIp likewise fills a plural field, server_ips,
// as one string.
void UWebGameServersService::GetServerSteamIdsByIP(FOnQuillonWebCallback Callback, const FString& Key, const FString& ServerIp)
{
    SendWebRequest<Rows::GetServerSteamIDsByIP>(this, Callback, Key, ServerIp);
}

void UWebGameServersService::QueryLoginToken(FOnQuillonWebCallback Callback, const FString& Key, const FString& LoginToken)
{
    SendWebRequest<Rows::QueryLoginToken>(this, Callback, Key, LoginToken);
}

void UWebGameServersService::ResetLoginToken(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId)
{
    SendWebRequest<Rows::ResetLoginToken>(this, Callback, Key, SteamId);
}

// BanSeconds is forwarded whatever bBanned holds, so lifting a ban with bBanned false still sends
// a ban_seconds value.
void UWebGameServersService::SetBanStatus(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                          bool bBanned, int32 BanSeconds)
{
    SendWebRequest<Rows::SetBanStatus>(this, Callback, Key, SteamId, bBanned, BanSeconds);
}

void UWebGameServersService::SetMemo(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                     const FString& Memo)
{
    SendWebRequest<Rows::SetMemo>(this, Callback, Key, SteamId, Memo);
}

// Names are listed in parameter order. The reflected function names use the method spelling, such
// as "GetServerIPsBySteamId", not the row's "SteamID" ending.
VCLASS_REFLECT(UWebGameServersService, "/Script/QuillonWeb")
{
    B.Function("CreateAccount", &UWebGameServersService::CreateAccount, {"Callback", "Key", "AppId", "Memo"});
    B.Function("DeleteAccount", &UWebGameServersService::DeleteAccount, {"Callback", "Key", "SteamId"});
    B.Function("GetAccountList", &UWebGameServersService::GetAccountList, {"Callback", "Key"});
    B.Function("GetAccountPublicInfo", &UWebGameServersService::GetAccountPublicInfo, {"Callback", "Key", "SteamId"});
    B.Function("GetServerIPsBySteamId", &UWebGameServersService::GetServerIPsBySteamId, {"Callback", "Key", "ServerSteamId"});
    B.Function("GetServerSteamIdsByIP", &UWebGameServersService::GetServerSteamIdsByIP, {"Callback", "Key", "ServerIp"});
    B.Function("QueryLoginToken", &UWebGameServersService::QueryLoginToken, {"Callback", "Key", "LoginToken"});
    B.Function("ResetLoginToken", &UWebGameServersService::ResetLoginToken, {"Callback", "Key", "SteamId"});
    B.Function("SetBanStatus", &UWebGameServersService::SetBanStatus, {"Callback", "Key", "SteamId", "bBanned", "BanSeconds"});
    B.Function("SetMemo", &UWebGameServersService::SetMemo, {"Callback", "Key", "SteamId", "Memo"});
}
