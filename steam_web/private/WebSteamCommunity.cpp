/*
 * Sends an abuse report by one Steam account about another, either through a callback method or
 * through an async factory. Both pass the key and then seven values in the order of the same
 * endpoint row, and the reflection blocks register both by name.
 */
#include "WebSteamCommunity.h"
#include "WebSteamCommunityEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebSteamCommunityEndpoints;

void UWebSteamCommunity::ReportAbuse(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamIdActor,
                                     const FString& SteamIdTarget, int32 AppId, int32 AbuseType, int32 ContentType,
                                     const FString& Description, const FString& Gid)
{
    // Actor comes before target and AbuseType before ContentType. The members of a pair share a
    // type, so a swap would compile and send a report with the roles or codes exchanged.
    SendWebRequest<Rows::ReportAbuse>(this, Callback, Key, SteamIdActor, SteamIdTarget, AppId, AbuseType, ContentType,
                                      Description, Gid);
}

UQuillonWebAsyncActionReportAbuse* UQuillonWebAsyncActionReportAbuse::ReportAbuseAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamIdActor, const FString& SteamIdTarget, int32 AppId,
    int32 AbuseType, int32 ContentType, const FString& Description, const FString& Gid)
{
    return CreateWebNode<UQuillonWebAsyncActionReportAbuse, Rows::ReportAbuse>(
        WorldContextObject, Key, SteamIdActor, SteamIdTarget, AppId, AbuseType, ContentType, Description, Gid);
}

VCLASS_REFLECT(UWebSteamCommunity, "/Script/QuillonWeb")
{
    B.Function(
        "ReportAbuse", &UWebSteamCommunity::ReportAbuse,
        {"Callback", "Key", "SteamIdActor", "SteamIdTarget", "AppId", "AbuseType", "ContentType", "Description", "Gid"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionReportAbuse, "/Script/QuillonWeb")
{
    // WorldContextObject takes the place of Callback; the other eight names match the method's
    // list.
    B.Function("ReportAbuseAsync", &UQuillonWebAsyncActionReportAbuse::ReportAbuseAsync,
               {"WorldContextObject", "Key", "SteamIdActor", "SteamIdTarget", "AppId", "AbuseType", "ContentType",
                "Description", "Gid"});
}
