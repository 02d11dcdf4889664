/*
 * Gives support tools access to a game's item history, by player or by single asset. Four of the
 * five functions take a delegate and have a matching node factory with the same arguments after
 * the first. UpdateItemDefs has neither delegate nor node, so code must not wait for an answer
 * after calling it. Where a request names both, the app comes before the player.
 */
#pragma once
// The "IGameInventory" Web API: a game's inventory history and support commands; one latent node per
// request it sends.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"

class UWebGameInventory : public UQuillonWebSubsystem
{
    VCLASS(UWebGameInventory, UQuillonWebSubsystem)
public:
    UWebGameInventory() : UQuillonWebSubsystem(ESubsystemWeb::GameInventory) {}

    // Command stands before ContextId, while the neighbouring functions place the context directly
    // after the player or asset. All four ids and texts from SteamId on are strings, so a wrong
    // order compiles.
    void GetHistoryCommandDetails(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& SteamId,
                                  const FString& Command, const FString& ContextId, const FString& Arguments);
    // The start of the period comes first here, the opposite of UWebCheatReporting's
    // GetCheatingReports. A period from 1000 to 2000 is passed as 1000, 2000.
    void GetUserHistory(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& SteamId,
                        const FString& ContextId, int32 StartTime, int32 EndTime);
    // ActorId is an int32, unlike the textual SteamId, so a full 64-bit Steam ID does not fit in
    // it.
    void HistoryExecuteCommands(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& SteamId,
                                const FString& ContextId, int32 ActorId);
    // Looks an item up by asset and context and takes no player, so the caller does not need to
    // know who holds the item.
    void SupportGetAssetHistory(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& AssetId,
                                const FString& ContextId);
    // Kept for scripts that call it: it builds and sends nothing, and no delegate fires.
    void UpdateItemDefs();
};

class UQuillonWebAsyncActionGetHistoryCommandDetails : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetHistoryCommandDetails, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetHistoryCommandDetails* GetHistoryCommandDetailsAsync(
        UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& SteamId, const FString& Command,
        const FString& ContextId, const FString& Arguments);
};

class UQuillonWebAsyncActionGetUserHistory : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetUserHistory, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetUserHistory* GetUserHistoryAsync(UObject* WorldContextObject, const FString& Key,
                                                                     int32 AppId, const FString& SteamId,
                                                                     const FString& ContextId, int32 StartTime, int32 EndTime);
};

// The node's name has "Command" in the singular where the subsystem function has "Commands"; both
// take the same arguments, so a search for one spelling can miss the other.
class UQuillonWebAsyncActionHistoryExecuteCommand : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionHistoryExecuteCommand, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionHistoryExecuteCommand* HistoryExecuteCommandAsync(UObject* WorldContextObject,
                                                                                   const FString& Key, int32 AppId,
                                                                                   const FString& SteamId,
                                                                                   const FString& ContextId, int32 ActorId);
};

class UQuillonWebAsyncActionSupportGetAssetHistory : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionSupportGetAssetHistory, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionSupportGetAssetHistory* SupportGetAssetHistoryAsync(UObject* WorldContextObject,
                                                                                     const FString& Key, int32 AppId,
                                                                                     const FString& AssetId,
                                                                                     const FString& ContextId);
};
