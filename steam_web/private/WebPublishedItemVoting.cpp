/*
 * Offers the item vote and user vote queries in two forms: a method that takes a callback and goes
 * through SendWebRequest, and an async factory that gets its action object from CreateWebNode.
 * Both forms pass the same endpoint row as a template argument, then values in the order of the
 * row's fields. The blocks at the end register the functions by name. Rows is a global alias that
 * other sources bind to other namespaces, so these sources cannot share one translation unit.
 */
#include "WebPublishedItemVoting.h"
#include "WebPublishedItemVotingEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebPublishedItemVotingEndpoints;

void UWebPublishedItemVoting::ItemVoteSummary(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                              int32 AppId, const std::vector<FString>& PublishedFileIds)
{
    // The row has four fields but three values follow Key, since the count is derived from
    // PublishedFileIds: two ids give a count of 2.
    SendWebRequest<Rows::ItemVoteSummary>(this, Callback, Key, SteamId, AppId, PublishedFileIds);
}

void UWebPublishedItemVoting::UserVoteSummary(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                              const std::vector<FString>& PublishedFileIds)
{
    // The Rows qualifier is needed: inside this method the bare name UserVoteSummary finds the
    // method itself.
    SendWebRequest<Rows::UserVoteSummary>(this, Callback, Key, SteamId, PublishedFileIds);
}

UQuillonWebAsyncActionItemVoteSummary* UQuillonWebAsyncActionItemVoteSummary::ItemVoteSummaryAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId,
    const std::vector<FString>& PublishedFileIds)
{
    return CreateWebNode<UQuillonWebAsyncActionItemVoteSummary, Rows::ItemVoteSummary>(WorldContextObject, Key, SteamId,
                                                                                       AppId, PublishedFileIds);
}

UQuillonWebAsyncActionUserVoteSummary* UQuillonWebAsyncActionUserVoteSummary::UserVoteSummaryAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, const std::vector<FString>& PublishedFileIds)
{
    return CreateWebNode<UQuillonWebAsyncActionUserVoteSummary, Rows::UserVoteSummary>(WorldContextObject, Key, SteamId,
                                                                                       PublishedFileIds);
}

VCLASS_REFLECT(UWebPublishedItemVoting, "/Script/QuillonWeb")
{
    // The names follow the C++ parameter order, Callback first; a changed signature needs the same
    // change here.
    B.Function("ItemVoteSummary", &UWebPublishedItemVoting::ItemVoteSummary,
               {"Callback", "Key", "SteamId", "AppId", "PublishedFileIds"});
    B.Function("UserVoteSummary", &UWebPublishedItemVoting::UserVoteSummary,
               {"Callback", "Key", "SteamId", "PublishedFileIds"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionItemVoteSummary, "/Script/QuillonWeb")
{
    B.Function("ItemVoteSummaryAsync", &UQuillonWebAsyncActionItemVoteSummary::ItemVoteSummaryAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId", "PublishedFileIds"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionUserVoteSummary, "/Script/QuillonWeb")
{
    B.Function("UserVoteSummaryAsync", &UQuillonWebAsyncActionUserVoteSummary::UserVoteSummaryAsync,
               {"WorldContextObject", "Key", "SteamId", "PublishedFileIds"});
}
