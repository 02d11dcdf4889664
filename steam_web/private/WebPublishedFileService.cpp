/*
 * Sends requests that search published files and change their metadata, ban status, compatibility
 * status and tags. Each method forwards its arguments to SendWebRequest in signature order, with a
 * row of WebPublishedFileServiceEndpoints as the template argument that selects the request.
 * Results go to the callback supplied by the caller, as the methods return nothing. The reflection
 * block repeats each parameter list as strings, so a changed signature needs the call and the
 * names changed with it.
 */
#include "WebPublishedFileService.h"
#include "WebPublishedFileServiceEndpoints.h"
#include "object/Reflection.h"

namespace Rows = WebPublishedFileServiceEndpoints;

// Thirty values follow the key, and none has a default in this definition. Tags and flags are
// single strings, not vectors, so any separator or encoding has to be in the text already.
// Language is an int32 here, unlike the string of the same name in the purchase requests. Page and
// Cursor are both passed on; nothing here chooses between them.
void UWebPublishedFileService::QueryFiles(FOnQuillonWebCallback Callback, const FString& Key, int32 QueryType, int32 Page,
                                          const FString& Cursor, int32 NumPerPage, int32 CreatorAppId, int32 AppId,
                                          const FString& RequiredTags, const FString& ExcludedTags, bool bMatchAllTags,
                                          const FString& RequiredFlags, const FString& OmittedFlags,
                                          const FString& SearchText, int32 FileType, const FString& ChildPublishedFileId,
                                          int32 Days, bool bIncludeRecentVotesOnly, int32 CacheMaxAgeSeconds, int32 Language,
                                          const FString& RequiredKvTags, bool bTotalOnly, bool bIDsOnly,
                                          bool bReturnVoteData, bool bReturnTags, bool bReturnKvTags, bool bReturnPreviews,
                                          bool bReturnChildren, bool bReturnShortDescription, bool bReturnForSaleData,
                                          bool bReturnMetaData, int32 ReturnPlaytimeStats)
{
    // The order is exactly that of the signature. Ten bools in a row, from bTotalOnly to
    // bReturnMetaData, make a swap easy to miss because it still compiles. Even a bool in an int32
    // position would convert implicitly, so compare the list name by name after an edit.
    SendWebRequest<Rows::QueryFiles>(this, Callback, Key, QueryType, Page, Cursor, NumPerPage, CreatorAppId, AppId,
                                     RequiredTags, ExcludedTags, bMatchAllTags, RequiredFlags, OmittedFlags, SearchText,
                                     FileType, ChildPublishedFileId, Days, bIncludeRecentVotesOnly, CacheMaxAgeSeconds,
                                     Language, RequiredKvTags, bTotalOnly, bIDsOnly, bReturnVoteData, bReturnTags,
                                     bReturnKvTags, bReturnPreviews, bReturnChildren, bReturnShortDescription,
                                     bReturnForSaleData, bReturnMetaData, ReturnPlaytimeStats);
}

// MetaData is handed over as one string, without a length check or any parsing.
void UWebPublishedFileService::SetDeveloperMetadata(FOnQuillonWebCallback Callback, const FString& Key,
                                                    const FString& PublishedFileId, int32 AppId, const FString& MetaData)
{
    SendWebRequest<Rows::SetDeveloperMetadata>(this, Callback, Key, PublishedFileId, AppId, MetaData);
}

// The same call carries both states: bBanned may be true or false, and Reason is passed in either
// case, even when empty.
void UWebPublishedFileService::UpdateBanStatus(FOnQuillonWebCallback Callback, const FString& Key,
                                               const FString& PublishedFileId, int32 AppId, bool bBanned,
                                               const FString& Reason)
{
    SendWebRequest<Rows::UpdateBanStatus>(this, Callback, Key, PublishedFileId, AppId, bBanned, Reason);
}

// Has the shape of UpdateBanStatus without a reason. The new state is given outright and not
// toggled, so a caller does not need to know the current one.
void UWebPublishedFileService::UpdateIncompatibleStatus(FOnQuillonWebCallback Callback, const FString& Key,
                                                        const FString& PublishedFileId, int32 AppId, bool bIncompatible)
{
    SendWebRequest<Rows::UpdateIncompatibleStatus>(this, Callback, Key, PublishedFileId, AppId, bIncompatible);
}

// Additions and removals travel in one request, and both strings are passed even if one of them is
// empty. They are adjacent and of the same type, so a swap would ask to remove the tags meant to
// be added. A tag named in both is not filtered out here.
void UWebPublishedFileService::UpdateTags(FOnQuillonWebCallback Callback, const FString& Key, const FString& PublishedFileId,
                                          int32 AppId, const FString& AddTags, const FString& RemoveTags)
{
    SendWebRequest<Rows::UpdateTags>(this, Callback, Key, PublishedFileId, AppId, AddTags, RemoveTags);
}

// Each name list begins with "Callback" and "Key", followed by the request values in signature
// order.
VCLASS_REFLECT(UWebPublishedFileService, "/Script/QuillonWeb")
{
    // Thirty-two names, one for each parameter. Inserting a parameter in the middle means
    // inserting its name at the same place, or the names after it describe the wrong values.
    B.Function("QueryFiles", &UWebPublishedFileService::QueryFiles,
               {"Callback",
                "Key",
                "QueryType",
                "Page",
                "Cursor",
                "NumPerPage",
                "CreatorAppId",
                "AppId",
                "RequiredTags",
                "ExcludedTags",
                "bMatchAllTags",
                "RequiredFlags",
                "OmittedFlags",
                "SearchText",
                "FileType",
                "ChildPublishedFileId",
                "Days",
                "bIncludeRecentVotesOnly",
                "CacheMaxAgeSeconds",
                "Language",
                "RequiredKvTags",
                "bTotalOnly",
                "bIDsOnly",
                "bReturnVoteData",
                "bReturnTags",
                "bReturnKvTags",
                "bReturnPreviews",
                "bReturnChildren",
                "bReturnShortDescription",
                "bReturnForSaleData",
                "bReturnMetaData",
                "ReturnPlaytimeStats"});
    B.Function("SetDeveloperMetadata", &UWebPublishedFileService::SetDeveloperMetadata,
               {"Callback", "Key", "PublishedFileId", "AppId", "MetaData"});
    // "bBanned" comes before "Reason", as in the signature; the two differ in type, so the order
    // matters to anything that pairs these names with the parameters.
    B.Function("UpdateBanStatus", &UWebPublishedFileService::UpdateBanStatus,
               {"Callback", "Key", "PublishedFileId", "AppId", "bBanned", "Reason"});
    B.Function("UpdateIncompatibleStatus", &UWebPublishedFileService::UpdateIncompatibleStatus,
               {"Callback", "Key", "PublishedFileId", "AppId", "bIncompatible"});
    // "AddTags" precedes "RemoveTags". Exchanging the two strings would not cause a compile error
    // but would label each value as its opposite.
    B.Function("UpdateTags", &UWebPublishedFileService::UpdateTags,
               {"Callback", "Key", "PublishedFileId", "AppId", "AddTags", "RemoveTags"});
}
