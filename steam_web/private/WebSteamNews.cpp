/*
 * Sends news queries for one app, with or without a key, in two ways: through a member function
 * that takes a callback, or through a static function that creates and returns an async node. Both
 * ways use the same endpoint row for a given query, so a change to a row affects both. The rows
 * put the feeds last, so each function reorders its arguments before passing them on.
 */
#include "WebSteamNews.h"
#include "WebSteamNewsEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebSteamNewsEndpoints;

void UWebSteamNews::GetNewsForApp(FOnQuillonWebCallback Callback, int32 AppId, int32 MaxLength,
                                  const std::vector<FString>& Feeds, int32 EndDate, int32 Count)
{
    // With AppId 440, MaxLength 300, EndDate 0 and Count 5, the values go on as 440, 300, 0, 5 and
    // then Feeds. EndDate and Count are both int32, so the compiler would not notice a swap.
    SendWebRequest<Rows::GetNewsForApp>(this, Callback, AppId, MaxLength, EndDate, Count, Feeds);
}

void UWebSteamNews::GetNewsForAppAuthed(FOnQuillonWebCallback Callback, const FString& Key, int32 AppID, int32 MaxLength,
                                        const std::vector<FString>& Feeds, int32 EndDate, int32 Count)
{
    // Key leads the values because this row is marked Sent; the row without a key is marked
    // NotSent and gets no such argument.
    SendWebRequest<Rows::GetNewsForAppAuthed>(this, Callback, Key, AppID, MaxLength, EndDate, Count, Feeds);
}

UQuillonWebAsyncActionGetNewsForApp* UQuillonWebAsyncActionGetNewsForApp::GetNewsForAppAsync(
    UObject* WorldContextObject, int32 AppId, int32 MaxLength, const std::vector<FString>& Feeds, int32 EndDate, int32 Count)
{
    return CreateWebNode<UQuillonWebAsyncActionGetNewsForApp, Rows::GetNewsForApp>(WorldContextObject, AppId, MaxLength,
                                                                                   EndDate, Count, Feeds);
}

UQuillonWebAsyncActionGetNewsForAppAuthed* UQuillonWebAsyncActionGetNewsForAppAuthed::GetNewsForAppAuthedAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, int32 MaxLength, const std::vector<FString>& Feeds,
    int32 EndDate, int32 Count)
{
    return CreateWebNode<UQuillonWebAsyncActionGetNewsForAppAuthed, Rows::GetNewsForAppAuthed>(
        WorldContextObject, Key, AppId, MaxLength, EndDate, Count, Feeds);
}

VCLASS_REFLECT(UWebSteamNews, "/Script/QuillonWeb")
{
    B.Function("GetNewsForApp", &UWebSteamNews::GetNewsForApp,
               {"Callback", "AppId", "MaxLength", "Feeds", "EndDate", "Count"});
    // "AppID" repeats the spelling of this function's own parameter; the async node spells it
    // "AppId".
    B.Function("GetNewsForAppAuthed", &UWebSteamNews::GetNewsForAppAuthed,
               {"Callback", "Key", "AppID", "MaxLength", "Feeds", "EndDate", "Count"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetNewsForApp, "/Script/QuillonWeb")
{
    B.Function("GetNewsForAppAsync", &UQuillonWebAsyncActionGetNewsForApp::GetNewsForAppAsync,
               {"WorldContextObject", "AppId", "MaxLength", "Feeds", "EndDate", "Count"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetNewsForAppAuthed, "/Script/QuillonWeb")
{
    B.Function("GetNewsForAppAuthedAsync", &UQuillonWebAsyncActionGetNewsForAppAuthed::GetNewsForAppAuthedAsync,
               {"WorldContextObject", "Key", "AppId", "MaxLength", "Feeds", "EndDate", "Count"});
}
