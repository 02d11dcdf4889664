/*
 * Offers three ranked searches and one summary over the same kind of selection: account, app, file
 * type and two tag lists. StartId and Count choose the slice of a ranked search, so a caller walks
 * through a long result by repeating the call with a new StartId. The methods report through a
 * Callback; the action classes repeat the inputs behind a WorldContextObject. The selection is not
 * remembered between calls, so it has to be passed again in full for each slice.
 */
#pragma once
// The "ISteamPublishedItemSearch" Web API: paged searches of an app's published items by
// publication order, trend or vote, and a result set's summary; one latent node per function.
#include "QuillonWebAsyncAction.h"
#include "QuillonWebSubsystem.h"
#include <vector>

class UWebSteamPublishedItemSearch : public UQuillonWebSubsystem
{
    VCLASS(UWebSteamPublishedItemSearch, UQuillonWebSubsystem)
public:
    UWebSteamPublishedItemSearch() : UQuillonWebSubsystem(ESubsystemWeb::PublishedItemSearch) {}

    // Tag and UserTag are two separate filters of the same type, so exchanging them compiles. Both
    // are vectors, which lets one search carry several tags of each kind.
    void RankedByPublicationOrder(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 AppId,
                                  int32 StartId, int32 Count, bool bHasAppAdminAccess, int32 FileType,
                                  const std::vector<FString>& Tag, const std::vector<FString>& UserTag);
    // Adds days between FileType and the tag lists, the one input the other two ranked searches
    // lack. An argument list copied from them is one short and does not compile.
    void RankedByTrend(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 AppId,
                       int32 StartId, int32 Count, bool bHasAppAdminAccess, int32 FileType, int32 days,
                       const std::vector<FString>& Tag, const std::vector<FString>& UserTag);
    // The parameter list equals that of RankedByPublicationOrder, so the ranking is chosen by the
    // function name and by no argument.
    void RankedByVote(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 AppId, int32 StartId,
                      int32 Count, bool bHasAppAdminAccess, int32 FileType, const std::vector<FString>& Tag,
                      const std::vector<FString>& UserTag);
    // Has StartId but no Count, since it describes the result set instead of returning a slice of
    // it. To summarise a search, pass the same filters as that search; a call copied with Count
    // left in has one argument too many and is rejected by the compiler.
    void ResultSetSummary(FOnQuillonWebCallback Callback, const FString& Key, const FString& SteamId, int32 AppId,
                          int32 StartId, bool bHasAppAdminAccess, int32 FileType, const std::vector<FString>& Tag,
                          const std::vector<FString>& UserTag);
};

class UQuillonWebAsyncActionRankedByPublicationOrder : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionRankedByPublicationOrder, UQuillonWebAsyncAction)
public:
    // bHasAppAdminAccess stands between Count and FileType. Numbers and bools convert into each
    // other, so a mix-up among these three compiles.
    static UQuillonWebAsyncActionRankedByPublicationOrder* RankedByPublicationOrderAsync(
        UObject* WorldContextObject, const FString& Key, const FString& SteamId, int32 AppId, int32 StartId, int32 Count,
        bool bHasAppAdminAccess, int32 FileType, const std::vector<FString>& Tag, const std::vector<FString>& UserTag);
};

class UQuillonWebAsyncActionRankedByTrend : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionRankedByTrend, UQuillonWebAsyncAction)
public:
    // Days follows FileType here as well, in line with the method's own order.
    static UQuillonWebAsyncActionRankedByTrend* RankedByTrendAsync(UObject* WorldContextObject, const FString& Key,
                                                                   const FString& SteamId, int32 AppId, int32 StartId,
                                                                   int32 Count, bool bHasAppAdminAccess, int32 FileType,
                                                                   int32 Days, const std::vector<FString>& Tag,
                                                                   const std::vector<FString>& UserTag);
};

class UQuillonWebAsyncActionRankedByVote : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionRankedByVote, UQuillonWebAsyncAction)
public:
    // Interchangeable in its inputs with RankedByPublicationOrderAsync, so a graph can switch
    // ranking by replacing the node and keeping the values.
    static UQuillonWebAsyncActionRankedByVote* RankedByVoteAsync(UObject* WorldContextObject, const FString& Key,
                                                                 const FString& SteamId, int32 AppId, int32 StartId,
                                                                 int32 Count, bool bHasAppAdminAccess, int32 FileType,
                                                                 const std::vector<FString>& Tag,
                                                                 const std::vector<FString>& UserTag);
};

class UQuillonWebAsyncActionResultSetSummary : public UQuillonWebAsyncAction
{
    VCLASS(UQuillonWebAsyncActionResultSetSummary, UQuillonWebAsyncAction)
public:
    // Leaves out Count like the method it mirrors; the tag lists still come last.
    static UQuillonWebAsyncActionResultSetSummary* ResultSetSummaryAsync(UObject* WorldContextObject, const FString& Key,
                                                                         const FString& SteamId, int32 AppId, int32 StartId,
                                                                         bool bHasAppAdminAccess, int32 FileType,
                                                                         const std::vector<FString>& Tag,
                                                                         const std::vector<FString>& UserTag);
};
