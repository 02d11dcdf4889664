/*
 * Offers the game inventory web calls in two shapes: methods that report through the caller's
 * callback, and async action classes whose factory function returns a node object. Both only pick
 * an endpoint row as a template argument and forward their parameters, to SendWebRequest or
 * CreateWebNode. The row decides the verb and the field names. The reflection blocks register each
 * function with its parameter names, so a changed signature touches the function, the row and the
 * name list.
 */
#include "WebGameInventory.h"
#include "WebGameInventoryEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebGameInventoryEndpoints;

// The values after Key stand in the order of the row's fields: appid, steamid, command, contextid,
// arguments. No field names are passed, so position is the only link. The last four are all
// FString, so the compiler would accept a swap of Command and ContextId.
void UWebGameInventory::GetHistoryCommandDetails(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                                 const FString& SteamId, const FString& Command, const FString& ContextId,
                                                 const FString& Arguments)
{
    SendWebRequest<Rows::GetHistoryCommandDetails>(this, Callback, Key, AppId, SteamId, Command, ContextId, Arguments);
}

// With AppId 10, StartTime 100 and EndTime 200, the values line up with the row as appid 10,
// starttime 100 and endtime 200, with the steamid and contextid texts in between. Both times are
// int32, so no value above 2147483647 can be passed.
void UWebGameInventory::GetUserHistory(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& SteamId,
                                       const FString& ContextId, int32 StartTime, int32 EndTime)
{
    SendWebRequest<Rows::GetUserHistory>(this, Callback, Key, AppId, SteamId, ContextId, StartTime, EndTime);
}

// Goes out as Post, unlike the other requests of this class; the verb comes from the row, not from
// this method.
void UWebGameInventory::HistoryExecuteCommands(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                               const FString& SteamId, const FString& ContextId, int32 ActorId)
{
    SendWebRequest<Rows::HistoryExecuteCommands>(this, Callback, Key, AppId, SteamId, ContextId, ActorId);
}

void UWebGameInventory::SupportGetAssetHistory(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                               const FString& AssetId, const FString& ContextId)
{
    SendWebRequest<Rows::SupportGetAssetHistory>(this, Callback, Key, AppId, AssetId, ContextId);
}

void UWebGameInventory::UpdateItemDefs()
{
    // Sends nothing on purpose (see the declaration).
}

// The first template argument repeats the return type and the second picks the row, so a factory
// copied from this one needs both changed. There is no callback parameter, since the caller gets
// the node object instead.
UQuillonWebAsyncActionGetHistoryCommandDetails* UQuillonWebAsyncActionGetHistoryCommandDetails::GetHistoryCommandDetailsAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& SteamId, const FString& Command,
    const FString& ContextId, const FString& Arguments)
{
    return CreateWebNode<UQuillonWebAsyncActionGetHistoryCommandDetails, Rows::GetHistoryCommandDetails>(
        WorldContextObject, Key, AppId, SteamId, Command, ContextId, Arguments);
}

UQuillonWebAsyncActionGetUserHistory* UQuillonWebAsyncActionGetUserHistory::GetUserHistoryAsync(UObject* WorldContextObject,
                                                                                                const FString& Key, int32 AppId,
                                                                                                const FString& SteamId,
                                                                                                const FString& ContextId,
                                                                                                int32 StartTime, int32 EndTime)
{
    return CreateWebNode<UQuillonWebAsyncActionGetUserHistory, Rows::GetUserHistory>(WorldContextObject, Key, AppId, SteamId,
                                                                                     ContextId, StartTime, EndTime);
}

// Class and function say "Command" in the singular while the row is the plural
// HistoryExecuteCommands. The reflected name is singular as well, so a lookup by name has to use
// that spelling.
UQuillonWebAsyncActionHistoryExecuteCommand* UQuillonWebAsyncActionHistoryExecuteCommand::HistoryExecuteCommandAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& SteamId, const FString& ContextId,
    int32 ActorId)
{
    return CreateWebNode<UQuillonWebAsyncActionHistoryExecuteCommand, Rows::HistoryExecuteCommands>(
        WorldContextObject, Key, AppId, SteamId, ContextId, ActorId);
}

// Shares its row with UWebGameInventory::SupportGetAssetHistory, so a change to the row's fields
// affects both argument lists.
UQuillonWebAsyncActionSupportGetAssetHistory* UQuillonWebAsyncActionSupportGetAssetHistory::SupportGetAssetHistoryAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& AssetId, const FString& ContextId)
{
    return CreateWebNode<UQuillonWebAsyncActionSupportGetAssetHistory, Rows::SupportGetAssetHistory>(WorldContextObject, Key,
                                                                                                     AppId, AssetId, ContextId);
}

VCLASS_REFLECT(UWebGameInventory, "/Script/QuillonWeb")
{
    B.Function("GetHistoryCommandDetails", &UWebGameInventory::GetHistoryCommandDetails,
               {"Callback", "Key", "AppId", "SteamId", "Command", "ContextId", "Arguments"});
    B.Function("GetUserHistory", &UWebGameInventory::GetUserHistory,
               {"Callback", "Key", "AppId", "SteamId", "ContextId", "StartTime", "EndTime"});
    B.Function("HistoryExecuteCommands", &UWebGameInventory::HistoryExecuteCommands,
               {"Callback", "Key", "AppId", "SteamId", "ContextId", "ActorId"});
    B.Function("SupportGetAssetHistory", &UWebGameInventory::SupportGetAssetHistory,
               {"Callback", "Key", "AppId", "AssetId", "ContextId"});
    // The name list is empty because the method has no parameters.
    B.Function("UpdateItemDefs", &UWebGameInventory::UpdateItemDefs, {});
}

// Each async action class needs its own block, as the factory belongs to that class and not to
// UWebGameInventory.
VCLASS_REFLECT(UQuillonWebAsyncActionGetHistoryCommandDetails, "/Script/QuillonWeb")
{
    B.Function("GetHistoryCommandDetailsAsync", &UQuillonWebAsyncActionGetHistoryCommandDetails::GetHistoryCommandDetailsAsync,
               {"WorldContextObject", "Key", "AppId", "SteamId", "Command", "ContextId", "Arguments"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetUserHistory, "/Script/QuillonWeb")
{
    B.Function("GetUserHistoryAsync", &UQuillonWebAsyncActionGetUserHistory::GetUserHistoryAsync,
               {"WorldContextObject", "Key", "AppId", "SteamId", "ContextId", "StartTime", "EndTime"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionHistoryExecuteCommand, "/Script/QuillonWeb")
{
    B.Function("HistoryExecuteCommandAsync", &UQuillonWebAsyncActionHistoryExecuteCommand::HistoryExecuteCommandAsync,
               {"WorldContextObject", "Key", "AppId", "SteamId", "ContextId", "ActorId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionSupportGetAssetHistory, "/Script/QuillonWeb")
{
    B.Function("SupportGetAssetHistoryAsync", &UQuillonWebAsyncActionSupportGetAssetHistory::SupportGetAssetHistoryAsync,
               {"WorldContextObject", "Key", "AppId", "AssetId", "ContextId"});
}
