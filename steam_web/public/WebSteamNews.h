/*
 * Reads an app's news through two parallel requests, one without a key and one with. Each exists
 * as a subsystem method answering through a Callback and as an action class with a static factory.
 * Apart from the key, the two requests take the same filters in the same order.
 */
#pragma once
// The "ISteamNews" Web API: an app's news feed, public or authorised; one latent node per
// function.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"
#include <vector>

class UWebSteamNews : public UQuillonWebSubsystem
{
    VCLASS(UWebSteamNews, UQuillonWebSubsystem)
public:
    UWebSteamNews() : UQuillonWebSubsystem(ESubsystemWeb::News) {}

    // Feeds is a vector, so one request can name several feeds. MaxLength and Count are separate
    // limits, on either side of Feeds; EndDate and Count are neighbouring int32 values that can be
    // exchanged without a compile error.
    void GetNewsForApp(FOnQuillonWebCallback Callback, int32 AppId, int32 MaxLength, const std::vector<FString>& Feeds,
                       int32 EndDate, int32 Count);
    // Key goes in front of the app id; moving a call over from GetNewsForApp means adding that one
    // argument and leaving the rest in place.
    void GetNewsForAppAuthed(FOnQuillonWebCallback Callback, const FString& Key, int32 AppID, int32 MaxLength,
                             const std::vector<FString>& Feeds, int32 EndDate, int32 Count);
};

class UQuillonWebAsyncActionGetNewsForApp : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetNewsForApp, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionGetNewsForApp* GetNewsForAppAsync(UObject* WorldContextObject, int32 AppId, int32 MaxLength,
                                                                   const std::vector<FString>& Feeds, int32 EndDate,
                                                                   int32 Count);
};

class UQuillonWebAsyncActionGetNewsForAppAuthed : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionGetNewsForAppAuthed, UQuillonWebAsyncAction)
public:
    // Takes the key straight after the world context, where GetNewsForAppAsync already has the app
    // id.
    static UQuillonWebAsyncActionGetNewsForAppAuthed* GetNewsForAppAuthedAsync(UObject* WorldContextObject,
                                                                               const FString& Key, int32 AppId,
                                                                               int32 MaxLength,
                                                                               const std::vector<FString>& Feeds,
                                                                               int32 EndDate, int32 Count);
};
