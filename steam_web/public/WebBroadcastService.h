/*
 * Declares one request in two forms, a subsystem function that reports to a delegate and a node
 * factory for script graphs, with the same arguments after the first.
 */
#pragma once
// The "IBroadcastService" Web API: game data frames posted to a broadcast; one latent node.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"

class UWebBroadcastService : public UQuillonWebSubsystem
{
    VCLASS(UWebBroadcastService, UQuillonWebSubsystem)
public:
    UWebBroadcastService() : UQuillonWebSubsystem(ESubsystemWeb::Broadcast) {}

    // SteamID is text because a 64-bit Steam ID exceeds int32's limit of 2147483647. FrameData is
    // a single string, so the caller has to put the whole frame into text form before the call.
    void PostGameDataFrame(FOnQuillonWebCallback Callback, const FString& Key, int32 AppID, const FString& SteamID,
                           const FString& BroadcastId, const FString& FrameData);
};

class UQuillonWebAsyncActionPostGameDataFrame : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionPostGameDataFrame, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionPostGameDataFrame* PostGameDataFrameAsync(UObject* WorldContextObject, const FString& Key,
                                                                           int32 AppID, const FString& SteamID,
                                                                           const FString& BroadcastId,
                                                                           const FString& FrameData);
};
