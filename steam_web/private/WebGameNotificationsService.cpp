/*
 * Offers the game notification session calls both as methods with a callback and as async action
 * factories that return a node. Each function names its endpoint row as a template argument and
 * forwards its parameters in the order of that row's fields; it neither checks nor converts them.
 * A method and its Async twin share one row, so they send the same fields with the same verb. The
 * reflection blocks then publish every function under a string name with a matching list of
 * parameter names.
 */
#include "WebGameNotificationsService.h"
#include "WebGameNotificationsServiceEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebGameNotificationsServiceEndpoints;

// Context, Title, Users and SteamId are all FString, so the compiler cannot catch two of them
// swapped. The row expects context, title, users, steamid after appid, and sends context and
// steamid as ids but title and users as text.
void UWebGameNotificationsService::CreateSession(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                                 const FString& Context, const FString& Title, const FString& Users,
                                                 const FString& SteamId)
{
    SendWebRequest<Rows::CreateSession>(this, Callback, Key, AppId, Context, Title, Users, SteamId);
}

// SessionId comes before AppId here and in the row, the other way round from CreateSession, where
// AppId is first.
void UWebGameNotificationsService::DeleteSession(FOnQuillonWebCallback Callback, const FString& Key, const FString& SessionId,
                                                 int32 AppId, const FString& SteamId)
{
    SendWebRequest<Rows::DeleteSession>(this, Callback, Key, SessionId, AppId, SteamId);
}

// Takes a single SessionId, which the row sends as one id field, not as a list. Unlike
// DeleteSession it has no SteamId parameter, and its row has no steamid field.
void UWebGameNotificationsService::DeleteSessionBatch(FOnQuillonWebCallback Callback, const FString& Key,
                                                      const FString& SessionId, int32 AppId)
{
    SendWebRequest<Rows::DeleteSessionBatch>(this, Callback, Key, SessionId, AppId);
}

// The two flags are adjacent bools and fill include_all_user_messages and
// include_auth_user_message by position. Passing true, false therefore sets the first and clears
// the second; swapped arguments would still compile.
void UWebGameNotificationsService::EnumerateSessionsForApp(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId,
                                                           const FString& SteamId, bool bIncludeAllUserMessages,
                                                           bool bIncludeAuthUserMessage, const FString& Language)
{
    SendWebRequest<Rows::EnumerateSessionsForApp>(this, Callback, Key, AppId, SteamId, bIncludeAllUserMessages,
                                                  bIncludeAuthUserMessage, Language);
}

// Sessions is forwarded as one string and the row sends it as text. Nothing here builds or checks
// its content, so the caller must supply it already in the form the service reads.
void UWebGameNotificationsService::GetSessionDetailsForApp(FOnQuillonWebCallback Callback, const FString& Key,
                                                           const FString& Sessions, int32 AppId, const FString& Language)
{
    SendWebRequest<Rows::GetSessionDetailsForApp>(this, Callback, Key, Sessions, AppId, Language);
}

// SteamId precedes AppId, the reverse of EnumerateSessionsForApp, because this row lists steamid
// first.
void UWebGameNotificationsService::RequestNotifications(FOnQuillonWebCallback Callback, const FString& Key,
                                                        const FString& SteamId, int32 AppId)
{
    SendWebRequest<Rows::RequestNotifications>(this, Callback, Key, SteamId, AppId);
}

// Takes no Context, unlike CreateSession, so an update has no field to carry a changed one.
// SessionId leads and selects the session; Title, Users and SteamId follow AppId in the row's
// order.
void UWebGameNotificationsService::UpdateSession(FOnQuillonWebCallback Callback, const FString& Key, const FString& SessionId,
                                                 int32 AppId, const FString& Title, const FString& Users,
                                                 const FString& SteamId)
{
    SendWebRequest<Rows::UpdateSession>(this, Callback, Key, SessionId, AppId, Title, Users, SteamId);
}

// Same parameters as UWebGameNotificationsService::CreateSession, with WorldContextObject in place
// of the callback. The outcome is reached through the returned node, so a caller that drops the
// pointer has no other handle on it from this function.
UQuillonWebAsyncActionCreateSession* UQuillonWebAsyncActionCreateSession::CreateSessionAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& Context, const FString& Title,
    const FString& Users, const FString& SteamId)
{
    return CreateWebNode<UQuillonWebAsyncActionCreateSession, Rows::CreateSession>(WorldContextObject, Key, AppId, Context,
                                                                                   Title, Users, SteamId);
}

// The class given to CreateWebNode must be the return type, and the row must be the one the
// matching method uses; these two template arguments are all that separates this factory from its
// neighbours, apart from the parameters.
UQuillonWebAsyncActionDeleteSession* UQuillonWebAsyncActionDeleteSession::DeleteSessionAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SessionId, int32 AppId, const FString& SteamId)
{
    return CreateWebNode<UQuillonWebAsyncActionDeleteSession, Rows::DeleteSession>(WorldContextObject, Key, SessionId, AppId,
                                                                                   SteamId);
}

UQuillonWebAsyncActionDeleteSessionBatch* UQuillonWebAsyncActionDeleteSessionBatch::DeleteSessionBatchAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SessionId, int32 AppId)
{
    return CreateWebNode<UQuillonWebAsyncActionDeleteSessionBatch, Rows::DeleteSessionBatch>(WorldContextObject, Key, SessionId,
                                                                                             AppId);
}

// The bools must keep the order used by the callback method, since both fill the same row.
UQuillonWebAsyncActionEnumerateSessionsForApp* UQuillonWebAsyncActionEnumerateSessionsForApp::EnumerateSessionsForAppAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& SteamId, bool bIncludeAllUserMessages,
    bool bIncludeAuthUserMessage, const FString& Language)
{
    return CreateWebNode<UQuillonWebAsyncActionEnumerateSessionsForApp, Rows::EnumerateSessionsForApp>(
        WorldContextObject, Key, AppId, SteamId, bIncludeAllUserMessages, bIncludeAuthUserMessage, Language);
}

// The parameter is spelled "sessions" in lower case, unlike "Sessions" in the callback method. The
// reflected name list repeats that spelling, so callers that bind parameters by name see two
// different names.
UQuillonWebAsyncActionGetSessionDetailsForApp* UQuillonWebAsyncActionGetSessionDetailsForApp::GetSessionDetailsForAppAsync(
    UObject* WorldContextObject, const FString& Key, const FString& sessions, int32 AppId, const FString& Language)
{
    return CreateWebNode<UQuillonWebAsyncActionGetSessionDetailsForApp, Rows::GetSessionDetailsForApp>(
        WorldContextObject, Key, sessions, AppId, Language);
}

UQuillonWebAsyncActionRequestNotifications* UQuillonWebAsyncActionRequestNotifications::RequestNotificationsAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId)
{
    return CreateWebNode<UQuillonWebAsyncActionRequestNotifications, Rows::RequestNotifications>(WorldContextObject, Key,
                                                                                                 SteamId, AppId);
}

// Five values follow Key, one for each field of the row: sessionID, appid, title, users, steamid.
// Adding a field to the row means adding a value here and in
// UWebGameNotificationsService::UpdateSession.
UQuillonWebAsyncActionUpdateSession* UQuillonWebAsyncActionUpdateSession::UpdateSessionAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SessionId, int32 AppId, const FString& Title,
    const FString& Users, const FString& SteamId)
{
    return CreateWebNode<UQuillonWebAsyncActionUpdateSession, Rows::UpdateSession>(WorldContextObject, Key, SessionId, AppId,
                                                                                   Title, Users, SteamId);
}

// The name lists follow the C++ parameters from left to right, starting with Callback and Key.
// They are plain strings, so renaming or reordering a parameter leaves them unchanged and they
// must be edited by hand.
VCLASS_REFLECT(UWebGameNotificationsService, "/Script/QuillonWeb")
{
    B.Function("CreateSession", &UWebGameNotificationsService::CreateSession,
               {"Callback", "Key", "AppId", "Context", "Title", "Users", "SteamId"});
    B.Function("DeleteSession", &UWebGameNotificationsService::DeleteSession,
               {"Callback", "Key", "SessionId", "AppId", "SteamId"});
    B.Function("DeleteSessionBatch", &UWebGameNotificationsService::DeleteSessionBatch,
               {"Callback", "Key", "SessionId", "AppId"});
    B.Function("EnumerateSessionsForApp", &UWebGameNotificationsService::EnumerateSessionsForApp,
               {"Callback", "Key", "AppId", "SteamId", "bIncludeAllUserMessages", "bIncludeAuthUserMessage", "Language"});
    B.Function("GetSessionDetailsForApp", &UWebGameNotificationsService::GetSessionDetailsForApp,
               {"Callback", "Key", "Sessions", "AppId", "Language"});
    B.Function("RequestNotifications", &UWebGameNotificationsService::RequestNotifications,
               {"Callback", "Key", "SteamId", "AppId"});
    B.Function("UpdateSession", &UWebGameNotificationsService::UpdateSession,
               {"Callback", "Key", "SessionId", "AppId", "Title", "Users", "SteamId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionCreateSession, "/Script/QuillonWeb")
{
    B.Function("CreateSessionAsync", &UQuillonWebAsyncActionCreateSession::CreateSessionAsync,
               {"WorldContextObject", "Key", "AppId", "Context", "Title", "Users", "SteamId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionDeleteSession, "/Script/QuillonWeb")
{
    B.Function("DeleteSessionAsync", &UQuillonWebAsyncActionDeleteSession::DeleteSessionAsync,
               {"WorldContextObject", "Key", "SessionId", "AppId", "SteamId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionDeleteSessionBatch, "/Script/QuillonWeb")
{
    B.Function("DeleteSessionBatchAsync", &UQuillonWebAsyncActionDeleteSessionBatch::DeleteSessionBatchAsync,
               {"WorldContextObject", "Key", "SessionId", "AppId"});
}

// Seven names for seven parameters; the two flag names keep their "b" prefix, although the JSON
// fields in the row are named without it.
VCLASS_REFLECT(UQuillonWebAsyncActionEnumerateSessionsForApp, "/Script/QuillonWeb")
{
    B.Function(
        "EnumerateSessionsForAppAsync", &UQuillonWebAsyncActionEnumerateSessionsForApp::EnumerateSessionsForAppAsync,
        {"WorldContextObject", "Key", "AppId", "SteamId", "bIncludeAllUserMessages", "bIncludeAuthUserMessage", "Language"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionGetSessionDetailsForApp, "/Script/QuillonWeb")
{
    B.Function("GetSessionDetailsForAppAsync", &UQuillonWebAsyncActionGetSessionDetailsForApp::GetSessionDetailsForAppAsync,
               {"WorldContextObject", "Key", "sessions", "AppId", "Language"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionRequestNotifications, "/Script/QuillonWeb")
{
    B.Function("RequestNotificationsAsync", &UQuillonWebAsyncActionRequestNotifications::RequestNotificationsAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionUpdateSession, "/Script/QuillonWeb")
{
    B.Function("UpdateSessionAsync", &UQuillonWebAsyncActionUpdateSession::UpdateSessionAsync,
               {"WorldContextObject", "Key", "SessionId", "AppId", "Title", "Users", "SteamId"});
}
