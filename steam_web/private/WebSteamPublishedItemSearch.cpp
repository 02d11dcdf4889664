/*
 * Sends three ranked searches over published items and one summary query, each as a member
 * function with a callback and as a static function that returns an async node. Both forms of a
 * query name the same endpoint row and pass the same values in the same order, so a new field has
 * to be added to the row, to both functions and to both name lists. Nothing is checked or changed
 * on the way: the functions only pick the row and line up the values with its fields. The
 * reflection blocks at the end register the functions with their parameter names.
 */
#include "WebSteamPublishedItemSearch.h"
#include "WebSteamPublishedItemSearchEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebSteamPublishedItemSearchEndpoints;

// StartId fills the row's "startidx" field, and the two tag arrays fill "tag" and "usertag".
void UWebSteamPublishedItemSearch::RankedByPublicationOrder(FOnQuillonWebCallback Callback, const FString& Key,
                                                            const FString& SteamId, int32 AppId, int32 StartId, int32 Count,
                                                            bool bHasAppAdminAccess, int32 FileType,
                                                            const std::vector<FString>& Tag,
                                                            const std::vector<FString>& UserTag)
{
    // The row has ten fields after the key, but only eight values follow Key here: "tagcount" and
    // "usertagcount" are worked out from the arrays. Passing a count by hand would shift every
    // value after it.
    SendWebRequest<Rows::RankedByPublicationOrder>(this, Callback, Key, SteamId, AppId, StartId, Count, bHasAppAdminAccess,
                                                   FileType, Tag, UserTag);
}

void UWebSteamPublishedItemSearch::RankedByTrend(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                                 int32 AppId, int32 StartId, int32 Count, bool bHasAppAdminAccess,
                                                 int32 FileType, int32 days, const std::vector<FString>& Tag,
                                                 const std::vector<FString>& UserTag)
{
    // The days value goes between FileType and Tag because the row lists "days" there. FileType
    // and days are both int32, so swapping them would compile and send each under the other's
    // name.
    SendWebRequest<Rows::RankedByTrend>(this, Callback, Key, SteamId, AppId, StartId, Count, bHasAppAdminAccess, FileType,
                                        days, Tag, UserTag);
}

void UWebSteamPublishedItemSearch::RankedByVote(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId,
                                                int32 AppId, int32 StartId, int32 Count, bool bHasAppAdminAccess,
                                                int32 FileType, const std::vector<FString>& Tag,
                                                const std::vector<FString>& UserTag)
{
    // The values are the same as for RankedByPublicationOrder; only the row named in the template
    // argument makes this a different search. A wrong row name copied from there would still
    // compile.
    SendWebRequest<Rows::RankedByVote>(this, Callback, Key, SteamId, AppId, StartId, Count, bHasAppAdminAccess, FileType,
                                       Tag, UserTag);
}

void UWebSteamPublishedItemSearch::ResultSetSummary(FOnQuillonWebCallback Callback, const FString& Key,
                                                    const FString& SteamId, int32 AppId, int32 StartId,
                                                    bool bHasAppAdminAccess, int32 FileType, const std::vector<FString>& Tag,
                                                    const std::vector<FString>& UserTag)
{
    // No Count is passed, since this row has no "count" field; the admin flag follows StartId
    // directly. The two tag counts are still sent, derived from the arrays.
    SendWebRequest<Rows::ResultSetSummary>(this, Callback, Key, SteamId, AppId, StartId, bHasAppAdminAccess, FileType, Tag,
                                           UserTag);
}

UQuillonWebAsyncActionRankedByPublicationOrder* UQuillonWebAsyncActionRankedByPublicationOrder::
    RankedByPublicationOrderAsync(UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId,
                                  int32 StartId, int32 Count, bool bHasAppAdminAccess, int32 FileType,
                                  const std::vector<FString>& Tag, const std::vector<FString>& UserTag)
{
    // WorldContextObject takes the place that the object and callback have in the member function;
    // from Key onwards the values are the same.
    return CreateWebNode<UQuillonWebAsyncActionRankedByPublicationOrder, Rows::RankedByPublicationOrder>(
        WorldContextObject, Key, SteamId, AppId, StartId, Count, bHasAppAdminAccess, FileType, Tag, UserTag);
}

UQuillonWebAsyncActionRankedByTrend* UQuillonWebAsyncActionRankedByTrend::RankedByTrendAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId, int32 StartId, int32 Count,
    bool bHasAppAdminAccess, int32 FileType, int32 Days, const std::vector<FString>& Tag,
    const std::vector<FString>& UserTag)
{
    // The node type and the row are two separate template arguments and have to name the same
    // query. Days again sits between FileType and Tag.
    return CreateWebNode<UQuillonWebAsyncActionRankedByTrend, Rows::RankedByTrend>(
        WorldContextObject, Key, SteamId, AppId, StartId, Count, bHasAppAdminAccess, FileType, Days, Tag, UserTag);
}

UQuillonWebAsyncActionRankedByVote* UQuillonWebAsyncActionRankedByVote::RankedByVoteAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId, int32 StartId, int32 Count,
    bool bHasAppAdminAccess, int32 FileType, const std::vector<FString>& Tag, const std::vector<FString>& UserTag)
{
    // Tag and UserTag have the same type, so only their order keeps the item tags and user tags
    // apart; the row expects "tag" first.
    return CreateWebNode<UQuillonWebAsyncActionRankedByVote, Rows::RankedByVote>(
        WorldContextObject, Key, SteamId, AppId, StartId, Count, bHasAppAdminAccess, FileType, Tag, UserTag);
}

UQuillonWebAsyncActionResultSetSummary* UQuillonWebAsyncActionResultSetSummary::ResultSetSummaryAsync(
    UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId, int32 StartId,
    bool bHasAppAdminAccess, int32 FileType, const std::vector<FString>& Tag, const std::vector<FString>& UserTag)
{
    // As in the member function, StartId is followed by the admin flag with no Count between them.
    return CreateWebNode<UQuillonWebAsyncActionResultSetSummary, Rows::ResultSetSummary>(
        WorldContextObject, Key, SteamId, AppId, StartId, bHasAppAdminAccess, FileType, Tag, UserTag);
}

VCLASS_REFLECT(UWebSteamPublishedItemSearch, "/Script/QuillonWeb")
{
    // Ten names for ten parameters, in the order of the declaration; a parameter added to the
    // function needs its name at the same position here.
    B.Function(
        "RankedByPublicationOrder", &UWebSteamPublishedItemSearch::RankedByPublicationOrder,
        {"Callback", "Key", "SteamId", "AppId", "StartId", "Count", "bHasAppAdminAccess", "FileType", "Tag", "UserTag"});
    // "days" is lower case because the parameter of this function is; the async node registers the
    // same value as "Days".
    B.Function("RankedByTrend", &UWebSteamPublishedItemSearch::RankedByTrend,
               {"Callback", "Key", "SteamId", "AppId", "StartId", "Count", "bHasAppAdminAccess", "FileType", "days", "Tag",
                "UserTag"});
    B.Function(
        "RankedByVote", &UWebSteamPublishedItemSearch::RankedByVote,
        {"Callback", "Key", "SteamId", "AppId", "StartId", "Count", "bHasAppAdminAccess", "FileType", "Tag", "UserTag"});
    // Nine names, one fewer than for the ranked searches by publication order and by vote, because
    // this function has no Count.
    B.Function("ResultSetSummary", &UWebSteamPublishedItemSearch::ResultSetSummary,
               {"Callback", "Key", "SteamId", "AppId", "StartId", "bHasAppAdminAccess", "FileType", "Tag", "UserTag"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionRankedByPublicationOrder, "/Script/QuillonWeb")
{
    B.Function("RankedByPublicationOrderAsync",
               &UQuillonWebAsyncActionRankedByPublicationOrder::RankedByPublicationOrderAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId", "StartId", "Count", "bHasAppAdminAccess", "FileType", "Tag",
                "UserTag"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionRankedByTrend, "/Script/QuillonWeb")
{
    // Eleven names, one more than the other two ranked nodes, with "Days" between "FileType" and
    // "Tag" as in the signature.
    B.Function("RankedByTrendAsync", &UQuillonWebAsyncActionRankedByTrend::RankedByTrendAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId", "StartId", "Count", "bHasAppAdminAccess", "FileType",
                "Days", "Tag", "UserTag"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionRankedByVote, "/Script/QuillonWeb")
{
    B.Function("RankedByVoteAsync", &UQuillonWebAsyncActionRankedByVote::RankedByVoteAsync,
               {"WorldContextObject", "Key", "SteamId", "AppId", "StartId", "Count", "bHasAppAdminAccess", "FileType", "Tag",
                "UserTag"});
}

VCLASS_REFLECT(UQuillonWebAsyncActionResultSetSummary, "/Script/QuillonWeb")
{
    B.Function(
        "ResultSetSummaryAsync", &UQuillonWebAsyncActionResultSetSummary::ResultSetSummaryAsync,
        {"WorldContextObject", "Key", "SteamId", "AppId", "StartId", "bHasAppAdminAccess", "FileType", "Tag", "UserTag"});
}
