/*
 * Offers the app endpoints in two forms: UWebApps methods that take a callback, and static
 * factories that return an async node. Both forms name the same row of WebAppsEndpoints as a
 * template argument, so an endpoint is described in one place, and they pass its arguments by
 * position, the key first where the row sends one. GetAppList leaves this path and queues a task
 * of its own, and its node is defined beside that task.
 */
#include "WebApps.h"
#include "WebAppsEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebAppsEndpoints;

// The row says that a key is sent and then one whole number, and the arguments after Callback
// follow that order. The other methods built on SendWebRequest pair with their rows in the same
// way.
void UWebApps::GetAppBetas(FOnQuillonWebCallback Callback, const FString& Key, int32 AppID)
{
    SendWebRequest<Rows::GetAppBetas>(this, Callback, Key, AppID);
}

// AppID and Count are both int32, so the compiler could not notice if they were swapped in the
// call.
void UWebApps::GetAppBuilds(FOnQuillonWebCallback Callback, const FString& Key, int32 AppID, int32 Count)
{
    SendWebRequest<Rows::GetAppBuilds>(this, Callback, Key, AppID, Count);
}

void UWebApps::GetAppDepotVersions(FOnQuillonWebCallback Callback, const FString& Key, int32 AppID)
{
    SendWebRequest<Rows::GetAppDepotVersions>(this, Callback, Key, AppID);
}

void UWebApps::GetAppList(FOnQuillonWebAppListCallback Callback, const FString& Key)
{
    // No row is named here because the task's constructor picks it. The callback is of another
    // type, one that takes a list of app entries, so SendWebRequest is not used. The task goes
    // straight to the queue and this method keeps no pointer to it.
    QueueAsyncTask(new FOnlineAsyncTaskQuillonWebAppsGetAppList(this, Callback, Key));
}

// The order is that of the row's fields: appid, timebegin, timeend, includereports, includebans,
// reportidmin. The two times and the two flags are neighbours of one type, so a swapped pair would
// go unnoticed by the compiler.
void UWebApps::GetCheatingReports(FOnQuillonWebCallback Callback, const FString& Key, int32 AppID, int32 TimeBegin,
                                  int32 TimeEnd, bool bIncludeReports, bool bIncludeBans, int32 ReportidMin)
{
    SendWebRequest<Rows::GetCheatingReports>(this, Callback, Key, AppID, TimeBegin, TimeEnd, bIncludeReports, bIncludeBans,
                                             ReportidMin);
}

void UWebApps::GetPlayersBanned(FOnQuillonWebCallback Callback, const FString& Key, int32 AppID)
{
    SendWebRequest<Rows::GetPlayersBanned>(this, Callback, Key, AppID);
}

// Takes no app id: beside the key, the row has just a text filter and a whole-number limit.
void UWebApps::GetServerList(FOnQuillonWebCallback Callback, const FString& Key, const FString& Filter, int32 Limit)
{
    SendWebRequest<Rows::GetServerList>(this, Callback, Key, Filter, Limit);
}

// The row is marked NotSent, so there is no Key parameter and the address is the first argument.
void UWebApps::GetServersAtAddress(FOnQuillonWebCallback Callback, const FString& Addr)
{
    SendWebRequest<Rows::GetServersAtAddress>(this, Callback, Addr);
}

// BetaKey is an ordinary text field of the request, apart from Key, which goes first as in the
// other keyed calls. AppID must stay ahead of BuildID, and their shared type hides a mix-up.
void UWebApps::SetAppBuildLive(FOnQuillonWebCallback Callback, const FString& Key, int32 AppID, int32 BuildID,
                               const FString& BetaKey, const FString& Description)
{
    SendWebRequest<Rows::SetAppBuildLive>(this, Callback, Key, AppID, BuildID, BetaKey, Description);
}

// Has no Key either, for the same reason as GetServersAtAddress; AppID goes into the field appid
// and Version into version.
void UWebApps::UpToDateCheck(FOnQuillonWebCallback Callback, int32 AppID, int32 Version)
{
    SendWebRequest<Rows::UpToDateCheck>(this, Callback, AppID, Version);
}

// The node form of GetAppBetas. The template takes the node class first and then the row, and the
// class is the one returned. WorldContextObject stands where the method form passes itself and the
// callback.
UQuillonAppsAsyncActionGetAppBetas* UQuillonAppsAsyncActionGetAppBetas::GetAppBetasAsync(UObject* WorldContextObject,
                                                                                         const FString& Key, int32 AppID)
{
    return CreateWebNode<UQuillonAppsAsyncActionGetAppBetas, Rows::GetAppBetas>(WorldContextObject, Key, AppID);
}

UQuillonAppsAsyncActionGetAppBuilds* UQuillonAppsAsyncActionGetAppBuilds::GetAppBuildsAsync(UObject* WorldContextObject,
                                                                                            const FString& Key,
                                                                                            int32 AppID, int32 Count)
{
    return CreateWebNode<UQuillonAppsAsyncActionGetAppBuilds, Rows::GetAppBuilds>(WorldContextObject, Key, AppID, Count);
}

UQuillonAppsAsyncActionGetAppDepotVersions* UQuillonAppsAsyncActionGetAppDepotVersions::GetAppDepotVersionsAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppID)
{
    return CreateWebNode<UQuillonAppsAsyncActionGetAppDepotVersions, Rows::GetAppDepotVersions>(WorldContextObject, Key,
                                                                                                AppID);
}

// Takes the same request arguments in the same order as UWebApps::GetCheatingReports, since both
// feed one row; a field added to that row concerns both.
UQuillonAppsAsyncActionGetCheatingReports* UQuillonAppsAsyncActionGetCheatingReports::GetCheatingReportsAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppID, int32 TimeBegin, int32 TimeEnd, bool bIncludeReports,
    bool bIncludeBans, int32 ReportidMin)
{
    return CreateWebNode<UQuillonAppsAsyncActionGetCheatingReports, Rows::GetCheatingReports>(
        WorldContextObject, Key, AppID, TimeBegin, TimeEnd, bIncludeReports, bIncludeBans, ReportidMin);
}

UQuillonAppsAsyncActionGetPlayersBanned* UQuillonAppsAsyncActionGetPlayersBanned::GetPlayersBannedAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppID)
{
    return CreateWebNode<UQuillonAppsAsyncActionGetPlayersBanned, Rows::GetPlayersBanned>(WorldContextObject, Key, AppID);
}

UQuillonAppsAsyncActionGetServerList* UQuillonAppsAsyncActionGetServerList::GetServerListAsync(UObject* WorldContextObject,
                                                                                               const FString& Key,
                                                                                               const FString& Filter,
                                                                                               int32 Limit)
{
    return CreateWebNode<UQuillonAppsAsyncActionGetServerList, Rows::GetServerList>(WorldContextObject, Key, Filter, Limit);
}

// No key here, as the row is NotSent; the context object is followed directly by the address.
UQuillonAppsAsyncActionGetServersAtAddress* UQuillonAppsAsyncActionGetServersAtAddress::GetServersAtAddressAsync(
    UObject* WorldContextObject, const FString& Addr)
{
    return CreateWebNode<UQuillonAppsAsyncActionGetServersAtAddress, Rows::GetServersAtAddress>(WorldContextObject, Addr);
}

UQuillonAppsAsyncActionSetAppBuildLive* UQuillonAppsAsyncActionSetAppBuildLive::SetAppBuildLiveAsync(
    UObject* WorldContextObject, const FString& Key, int32 AppID, int32 BuildID, const FString& BetaKey,
    const FString& Description)
{
    return CreateWebNode<UQuillonAppsAsyncActionSetAppBuildLive, Rows::SetAppBuildLive>(WorldContextObject, Key, AppID,
                                                                                        BuildID, BetaKey, Description);
}

// Both numbers are int32 and go by position into appid and version.
UQuillonAppsAsyncActionUpToDateCheck* UQuillonAppsAsyncActionUpToDateCheck::UpToDateCheckAsync(UObject* WorldContextObject,
                                                                                               int32 AppID, int32 Version)
{
    return CreateWebNode<UQuillonAppsAsyncActionUpToDateCheck, Rows::UpToDateCheck>(WorldContextObject, AppID, Version);
}

// Each list names the parameters of its method in order, Callback included, so a change to a
// signature needs the same change here.
VCLASS_REFLECT(UWebApps, "/Script/QuillonWeb")
{
    B.Function("GetAppBetas", &UWebApps::GetAppBetas, {"Callback", "Key", "AppID"});
    B.Function("GetAppBuilds", &UWebApps::GetAppBuilds, {"Callback", "Key", "AppID", "Count"});
    B.Function("GetAppDepotVersions", &UWebApps::GetAppDepotVersions, {"Callback", "Key", "AppID"});
    B.Function("GetAppList", &UWebApps::GetAppList, {"Callback", "Key"});
    B.Function("GetCheatingReports", &UWebApps::GetCheatingReports,
               {"Callback", "Key", "AppID", "TimeBegin", "TimeEnd", "bIncludeReports", "bIncludeBans", "ReportidMin"});
    B.Function("GetPlayersBanned", &UWebApps::GetPlayersBanned, {"Callback", "Key", "AppID"});
    B.Function("GetServerList", &UWebApps::GetServerList, {"Callback", "Key", "Filter", "Limit"});
    B.Function("GetServersAtAddress", &UWebApps::GetServersAtAddress, {"Callback", "Addr"});
    B.Function("SetAppBuildLive", &UWebApps::SetAppBuildLive, {"Callback", "Key", "AppID", "BuildID", "BetaKey", "Description"});
    B.Function("UpToDateCheck", &UWebApps::UpToDateCheck, {"Callback", "AppID", "Version"});
}

// This node class registers just its factory here, as the ones after it do. The parameter list
// starts with WorldContextObject in place of Callback.
VCLASS_REFLECT(UQuillonAppsAsyncActionGetAppBetas, "/Script/QuillonWeb")
{
    B.Function("GetAppBetasAsync", &UQuillonAppsAsyncActionGetAppBetas::GetAppBetasAsync, {"WorldContextObject", "Key", "AppID"});
}

VCLASS_REFLECT(UQuillonAppsAsyncActionGetAppBuilds, "/Script/QuillonWeb")
{
    B.Function("GetAppBuildsAsync", &UQuillonAppsAsyncActionGetAppBuilds::GetAppBuildsAsync,
               {"WorldContextObject", "Key", "AppID", "Count"});
}

VCLASS_REFLECT(UQuillonAppsAsyncActionGetAppDepotVersions, "/Script/QuillonWeb")
{
    B.Function("GetAppDepotVersionsAsync", &UQuillonAppsAsyncActionGetAppDepotVersions::GetAppDepotVersionsAsync,
               {"WorldContextObject", "Key", "AppID"});
}

VCLASS_REFLECT(UQuillonAppsAsyncActionGetCheatingReports, "/Script/QuillonWeb")
{
    B.Function("GetCheatingReportsAsync", &UQuillonAppsAsyncActionGetCheatingReports::GetCheatingReportsAsync,
               {"WorldContextObject", "Key", "AppID", "TimeBegin", "TimeEnd", "bIncludeReports", "bIncludeBans", "ReportidMin"});
}

VCLASS_REFLECT(UQuillonAppsAsyncActionGetPlayersBanned, "/Script/QuillonWeb")
{
    B.Function("GetPlayersBannedAsync", &UQuillonAppsAsyncActionGetPlayersBanned::GetPlayersBannedAsync,
               {"WorldContextObject", "Key", "AppID"});
}

VCLASS_REFLECT(UQuillonAppsAsyncActionGetServerList, "/Script/QuillonWeb")
{
    B.Function("GetServerListAsync", &UQuillonAppsAsyncActionGetServerList::GetServerListAsync,
               {"WorldContextObject", "Key", "Filter", "Limit"});
}

VCLASS_REFLECT(UQuillonAppsAsyncActionGetServersAtAddress, "/Script/QuillonWeb")
{
    B.Function("GetServersAtAddressAsync", &UQuillonAppsAsyncActionGetServersAtAddress::GetServersAtAddressAsync,
               {"WorldContextObject", "Addr"});
}

VCLASS_REFLECT(UQuillonAppsAsyncActionSetAppBuildLive, "/Script/QuillonWeb")
{
    B.Function("SetAppBuildLiveAsync", &UQuillonAppsAsyncActionSetAppBuildLive::SetAppBuildLiveAsync,
               {"WorldContextObject", "Key", "AppID", "BuildID", "BetaKey", "Description"});
}

// Like the method form, it lists no Key.
VCLASS_REFLECT(UQuillonAppsAsyncActionUpToDateCheck, "/Script/QuillonWeb")
{
    B.Function("UpToDateCheckAsync", &UQuillonAppsAsyncActionUpToDateCheck::UpToDateCheckAsync,
               {"WorldContextObject", "AppID", "Version"});
}
