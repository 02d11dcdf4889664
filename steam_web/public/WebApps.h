/*
 * Offers the app requests through two doors: a UWebApps function that takes a delegate, or a node
 * class whose static factory a script graph starts. A factory takes a world context object where
 * the subsystem function takes Callback, then the same arguments in the same order, so a changed
 * parameter has to be changed in both declarations. GetAppList stands apart: its delegate and its
 * node are declared in WebAppsGetAppList.h, because its reply is handed on as app entries. The
 * functions return void, so a caller learns the outcome through the delegate.
 */
#pragma once
// The "ISteamApps" Web API: the UWebApps subsystem's functions and one latent node per function.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"
#include "WebAppsGetAppList.h"

class UWebApps : public UQuillonWebSubsystem
{
    VCLASS(UWebApps, UQuillonWebSubsystem)
public:
    // The enum value is all this class tells its base about itself. A new subsystem made by
    // copying this one needs its own value here, or the base takes it for the Apps interface.
    UWebApps() : UQuillonWebSubsystem(ESubsystemWeb::Apps) {}

    void GetAppBetas(FOnQuillonWebCallback Callback, const FString& Key, int32 AppID);
    // AppID and Count are both int32, so a swapped pair compiles: the 10 latest builds of app 480
    // are asked for with 480, 10.
    void GetAppBuilds(FOnQuillonWebCallback Callback, const FString& Key, int32 AppID, int32 Count);
    void GetAppDepotVersions(FOnQuillonWebCallback Callback, const FString& Key, int32 AppID);
    // This delegate receives a vector of app entries and a success flag, so a
    // FOnQuillonWebCallback does not fit here.
    void GetAppList(FOnQuillonWebAppListCallback Callback, const FString& Key);
    // The window's start comes before its end here, while UWebCheatReporting's function of the
    // same name takes the end first. For 1000 to 2000, pass 1000, 2000 here and 2000, 1000 there.
    void GetCheatingReports(FOnQuillonWebCallback Callback, const FString& Key, int32 AppID, int32 TimeBegin,
                            int32 TimeEnd, bool bIncludeReports, bool bIncludeBans, int32 ReportidMin);
    void GetPlayersBanned(FOnQuillonWebCallback Callback, const FString& Key, int32 AppID);
    void GetServerList(FOnQuillonWebCallback Callback, const FString& Key, const FString& Filter, int32 Limit);
    void GetServersAtAddress(FOnQuillonWebCallback Callback, const FString& Addr);
    // AppID and BuildID share a type, as do BetaKey and Description, so the compiler does not
    // notice either pair being swapped.
    void SetAppBuildLive(FOnQuillonWebCallback Callback, const FString& Key, int32 AppID, int32 BuildID,
                         const FString& BetaKey, const FString& Description);
    void UpToDateCheck(FOnQuillonWebCallback Callback, int32 AppID, int32 Version);
};

class UQuillonAppsAsyncActionGetAppBetas : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonAppsAsyncActionGetAppBetas, UQuillonWebAsyncAction)
public:
    static UQuillonAppsAsyncActionGetAppBetas* GetAppBetasAsync(UObject* WorldContextObject, const FString& Key, int32 AppID);
};

class UQuillonAppsAsyncActionGetAppBuilds : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonAppsAsyncActionGetAppBuilds, UQuillonWebAsyncAction)
public:
    static UQuillonAppsAsyncActionGetAppBuilds* GetAppBuildsAsync(UObject* WorldContextObject, const FString& Key,
                                                                  int32 AppID, int32 Count);
};

class UQuillonAppsAsyncActionGetAppDepotVersions : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonAppsAsyncActionGetAppDepotVersions, UQuillonWebAsyncAction)
public:
    static UQuillonAppsAsyncActionGetAppDepotVersions* GetAppDepotVersionsAsync(UObject* WorldContextObject,
                                                                                const FString& Key, int32 AppID);
};

// "Apps" in the name keeps this class distinct from UQuillonWebAsyncActionGetCheatingReports,
// which belongs to the cheat reporting interface and orders its arguments differently.
class UQuillonAppsAsyncActionGetCheatingReports : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonAppsAsyncActionGetCheatingReports, UQuillonWebAsyncAction)
public:
    static UQuillonAppsAsyncActionGetCheatingReports* GetCheatingReportsAsync(UObject* WorldContextObject,
                                                                              const FString& Key, int32 AppID,
                                                                              int32 TimeBegin, int32 TimeEnd,
                                                                              bool bIncludeReports, bool bIncludeBans,
                                                                              int32 ReportidMin);
};

class UQuillonAppsAsyncActionGetPlayersBanned : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonAppsAsyncActionGetPlayersBanned, UQuillonWebAsyncAction)
public:
    static UQuillonAppsAsyncActionGetPlayersBanned* GetPlayersBannedAsync(UObject* WorldContextObject, const FString& Key,
                                                                          int32 AppID);
};

class UQuillonAppsAsyncActionGetServerList : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonAppsAsyncActionGetServerList, UQuillonWebAsyncAction)
public:
    static UQuillonAppsAsyncActionGetServerList* GetServerListAsync(UObject* WorldContextObject, const FString& Key,
                                                                    const FString& Filter, int32 Limit);
};

class UQuillonAppsAsyncActionGetServersAtAddress : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonAppsAsyncActionGetServersAtAddress, UQuillonWebAsyncAction)
public:
    static UQuillonAppsAsyncActionGetServersAtAddress* GetServersAtAddressAsync(UObject* WorldContextObject,
                                                                                const FString& Addr);
};

class UQuillonAppsAsyncActionSetAppBuildLive : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonAppsAsyncActionSetAppBuildLive, UQuillonWebAsyncAction)
public:
    static UQuillonAppsAsyncActionSetAppBuildLive* SetAppBuildLiveAsync(UObject* WorldContextObject, const FString& Key,
                                                                        int32 AppID, int32 BuildID, const FString& BetaKey,
                                                                        const FString& Description);
};

class UQuillonAppsAsyncActionUpToDateCheck : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonAppsAsyncActionUpToDateCheck, UQuillonWebAsyncAction)
public:
    // Has no Key parameter, like the function it mirrors, so the first number after the context
    // object is the app.
    static UQuillonAppsAsyncActionUpToDateCheck* UpToDateCheckAsync(UObject* WorldContextObject, int32 AppID, int32 Version);
};
