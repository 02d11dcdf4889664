/*
 * Sends an abuse report in one of two ways: ReportAbuse hands the outcome to a Callback, while
 * ReportAbuseAsync puts the same eight inputs into an action object.
 */
#pragma once
// The "ISteamCommunity" Web API: one account reporting abuse by another, as a function and a
// latent node.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"

class UWebSteamCommunity : public UQuillonWebSubsystem
{
    VCLASS(UWebSteamCommunity, UQuillonWebSubsystem)
public:
    UWebSteamCommunity() : UQuillonWebSubsystem(ESubsystemWeb::Community) {}

    // SteamIdActor is the reporting account and SteamIdTarget the reported one. Both are FString,
    // so exchanging them compiles and turns the report round. AbuseType and ContentType are
    // neighbouring int32 codes with the same hazard.
    void ReportAbuse(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamIdActor,
                     const FString& SteamIdTarget, int32 AppId, int32 AbuseType, int32 ContentType,
                     const FString& Description, const FString& Gid);
};

class UQuillonWebAsyncActionReportAbuse : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionReportAbuse, UQuillonWebAsyncAction)
public:
    // Keeps the argument order of ReportAbuse after the world context, so actor still comes before
    // target.
    static UQuillonWebAsyncActionReportAbuse* ReportAbuseAsync(UObject* WorldContextObject, const FString& Key,
                                                               const FString& SteamIdActor, const FString& SteamIdTarget,
                                                               int32 AppId, int32 AbuseType, int32 ContentType,
                                                               const FString& Description, const FString& Gid);
};
