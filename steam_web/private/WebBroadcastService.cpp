/*
 * Offers one Steam broadcast call in two forms: a service method that takes a callback, and an
 * async action that returns a node. Both name the same Rows entry, which fixes the endpoint at
 * compile time, and both pass Key and then the values in that row's field order.
 */
#include "WebBroadcastService.h"
#include "WebBroadcastServiceEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebBroadcastServiceEndpoints;

void UWebBroadcastService::PostGameDataFrame(FOnQuillonWebCallback Callback, const FString& Key, int32 AppID,
                                             const FString& SteamID, const FString& BroadcastId, const FString& FrameData)
{
    SendWebRequest<Rows::PostGameDataFrame>(this, Callback, Key, AppID, SteamID, BroadcastId, FrameData);
}

UQuillonWebAsyncActionPostGameDataFrame* UQuillonWebAsyncActionPostGameDataFrame::PostGameDataFrameAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppID, const FString& SteamID, const FString& BroadcastId,
    const FString& FrameData)
{
    return CreateWebNode<UQuillonWebAsyncActionPostGameDataFrame, Rows::PostGameDataFrame>(WorldContextObject, Key, AppID,
                                                                                           SteamID, BroadcastId, FrameData);
}

VCLASS_REFLECT(UWebBroadcastService, "/Script/QuillonWeb")
{
    // The names follow the C++ signature, so Callback is listed here although it is not a field of
    // the request.
    B.Function("PostGameDataFrame", &UWebBroadcastService::PostGameDataFrame,
               {"Callback", "Key", "AppID", "SteamID", "BroadcastId", "FrameData"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionPostGameDataFrame, "/Script/QuillonWeb")
{
    B.Function("PostGameDataFrameAsync", &UQuillonWebAsyncActionPostGameDataFrame::PostGameDataFrameAsync,
               {"WorldContextObject", "Key", "AppID", "SteamID", "BroadcastId", "FrameData"});
}
