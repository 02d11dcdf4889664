/*
 * Offers two vote queries, each in two forms: a subsystem method that reports through a Callback,
 * and a static factory that returns an action object for the same request. Both forms take the
 * request inputs in the same order; the factory has a WorldContextObject where the method has its
 * Callback. The action classes declare just their factory, so the delivery of a result rests on
 * UQuillonWebAsyncAction.
 */
#pragma once
// The "IPublishedItemVoting" Web API: vote summaries of items and of a user's votes; one latent
// node per function.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"
#include <vector>

class UWebPublishedItemVoting : public UQuillonWebSubsystem
{
    VCLASS(UWebPublishedItemVoting, UQuillonWebSubsystem)
public:
    UWebPublishedItemVoting() : UQuillonWebSubsystem(ESubsystemWeb::PublishedItemVoting) {}

    // The ids are a vector, so one request can cover several items. AppId sits between SteamId and
    // the ids.
    void ItemVoteSummary(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 AppId,
                         const std::vector<FString>& PublishedFileIds);
    // Unlike ItemVoteSummary, this takes no AppId: the account and the file ids are the whole
    // selection.
    void UserVoteSummary(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                         const std::vector<FString>& PublishedFileIds);
};

class UQuillonWebAsyncActionItemVoteSummary : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionItemVoteSummary, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionItemVoteSummary* ItemVoteSummaryAsync(UObject* WorldContextObject, const FString& Key,
                                                                       const FString& SteamId, int32 AppId,
                                                                       const std::vector<FString>& PublishedFileIds);
};

class UQuillonWebAsyncActionUserVoteSummary : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionUserVoteSummary, UQuillonWebAsyncAction)
public:
    static UQuillonWebAsyncActionUserVoteSummary* UserVoteSummaryAsync(UObject* WorldContextObject, const FString& Key,
                                                                       const FString& SteamId,
                                                                       const std::vector<FString>& PublishedFileIds);
};
