/*
 * Handles a notification session from creation to removal, with each step a separate request.
 * CreateSession takes no session id; the caller gets one from its reply and passes it to the
 * update, detail and delete requests, because this class keeps no record of sessions. Every
 * function also has a node class whose factory takes a world context object in place of the
 * delegate. Lists such as users or sessions are passed as one string, so the caller builds that
 * text beforehand.
 */
#pragma once
// The "IGameNotificationsService" Web API: game notification sessions; one latent node per function.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"

class UWebGameNotificationsService : public UQuillonWebSubsystem
{
    VCLASS(UWebGameNotificationsService, UQuillonWebSubsystem)
public:
    UWebGameNotificationsService() : UQuillonWebSubsystem(ESubsystemWeb::GameNotifications) {}

    // Context, Title, Users and SteamId are four strings in a row, so the compiler cannot tell
    // when two are exchanged. Users is one string for all the users, while SteamId names a single
    // account and comes last.
    void CreateSession(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& Context,
                       const FString& Title, const FString& Users, const FString& SteamId);
    // The session id comes before the app, whereas CreateSession begins with the app.
    void DeleteSession(FOnQuillonWebCallback Callback, const FString& Key, const FString& SessionId, int32 AppId,
                       const FString& SteamId);
    // Has no SteamId, unlike DeleteSession, so a call changed from one to the other has to drop or
    // add that last argument. SessionId is one string here too, not a vector.
    void DeleteSessionBatch(FOnQuillonWebCallback Callback, const FString& Key, const FString& SessionId, int32 AppId);
    // Finds sessions without knowing their ids: app and player are enough. The two flags are
    // adjacent, with all user messages first and the authenticated user's message second, so true,
    // false asks for the former alone.
    void EnumerateSessionsForApp(FOnQuillonWebCallback Callback, const FString& Key, int32 AppId, const FString& SteamId,
                                 bool bIncludeAllUserMessages, bool bIncludeAuthUserMessage, const FString& Language);
    // Sessions is text that stands before the app, and Language comes last. Use it once the ids
    // are known, for example from EnumerateSessionsForApp.
    void GetSessionDetailsForApp(FOnQuillonWebCallback Callback, const FString& Key, const FString& Sessions, int32 AppId,
                                 const FString& Language);
    void RequestNotifications(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 AppId);
    // Takes no Context, so the one given to CreateSession cannot be replaced through this request.
    // Title and Users are both parameters, so a caller that changes one still has to decide what
    // to pass for the other.
    void UpdateSession(FOnQuillonWebCallback Callback, const FString& Key, const FString& SessionId, int32 AppId,
                       const FString& Title, const FString& Users, const FString& SteamId);
};

class UQuillonWebAsyncActionCreateSession : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionCreateSession, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionCreateSession* CreateSessionAsync(UObject* WorldContextObject, const FString& Key, int32 AppId,
                                                                   const FString& Context, const FString& Title,
                                                                   const FString& Users, const FString& SteamId);
};

class UQuillonWebAsyncActionDeleteSession : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionDeleteSession, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionDeleteSession* DeleteSessionAsync(UObject* WorldContextObject, const FString& Key,
                                                                   const FString& SessionId, int32 AppId,
                                                                   const FString& SteamId);
};

class UQuillonWebAsyncActionDeleteSessionBatch : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionDeleteSessionBatch, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionDeleteSessionBatch* DeleteSessionBatchAsync(UObject* WorldContextObject, const FString& Key,
                                                                             const FString& SessionId, int32 AppId);
};

class UQuillonWebAsyncActionEnumerateSessionsForApp : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionEnumerateSessionsForApp, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionEnumerateSessionsForApp* EnumerateSessionsForAppAsync(
        UObject* WorldContextObject, const FString& Key, int32 AppId, const FString& SteamId, bool bIncludeAllUserMessages,
        bool bIncludeAuthUserMessage, const FString& Language);
};

class UQuillonWebAsyncActionGetSessionDetailsForApp : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetSessionDetailsForApp, UQuillonWebAsyncAction)
public:
    // The parameter is written "sessions" in lower case, unlike the subsystem function's; its
    // place before AppId is the same.
    static UQuillonWebAsyncActionGetSessionDetailsForApp* GetSessionDetailsForAppAsync(UObject* WorldContextObject,
                                                                                       const FString& Key,
                                                                                       const FString& sessions, int32 AppId,
                                                                                       const FString& Language);
};

class UQuillonWebAsyncActionRequestNotifications : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionRequestNotifications, UQuillonWebAsyncAction)
public:
    // Player before app, as in the subsystem function, though the create and enumerate nodes take
    // the app straight after the key.
    static UQuillonWebAsyncActionRequestNotifications* RequestNotificationsAsync(UObject* WorldContextObject,
                                                                                 const FString& Key, const FString& SteamId,
                                                                                 int32 AppId);
};

class UQuillonWebAsyncActionUpdateSession : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionUpdateSession, UQuillonWebAsyncAction)
public:
    // Differs from CreateSessionAsync in two places: SessionId is added before the app, and
    // Context is gone, so Title follows AppId directly.
    static UQuillonWebAsyncActionUpdateSession* UpdateSessionAsync(UObject* WorldContextObject, const FString& Key,
                                                                   const FString& SessionId, int32 AppId, const FString& Title,
                                                                   const FString& Users, const FString& SteamId);
};
