/*
 * Translates between Steam's workshop records and the types scripts use, and registers those types
 * for reflection. Item IDs are converted in both directions for the query and subscription
 * functions, and the FromRecord functions turn finished Steam records into script structs. There,
 * unsigned 32-bit numbers are cast to int32, flags become bool and fixed character arrays become
 * strings. The reflection blocks then expose enums and structs under names written as text, so a
 * new field usually needs a line in its FromRecord and another in its reflection block. The
 * delegates that carry these structs are implemented at the end.
 */
#include "UGCTypes.h"
#include "QuillonSteamCall.h"
#include "core/StringUtil.h"

using QuillonSteam::FromSteam;
using QuillonSteam::FromSteamBuffer;

EUGCMatchingUGCType ToSteamMatchingUGCType(ESteamUGCMatchingUGCType Type)
{
    // All is mapped by name because Steam defines it as ~0, which a cast gives only if the script
    // enum holds the same value. The other enumerators are cast, so their numbers must equal
    // Steam's.
    return Type == ESteamUGCMatchingUGCType::All ? k_EUGCMatchingUGCType_All : static_cast<EUGCMatchingUGCType>(Type);
}

// Keeps order and duplicates, so the result always has as many entries as the input. An empty
// input gives an empty vector, whose data pointer may be null and must be used with its size of 0.
std::vector<PublishedFileId_t> ToSteamPublishedFileIDs(const std::vector<FPublishedFileID>& IDs)
{
    std::vector<PublishedFileId_t> SteamIDs;
    SteamIDs.reserve(IDs.size());
    for (const FPublishedFileID& ID : IDs)
        SteamIDs.push_back(ID.Value);
    return SteamIDs;
}

// The reverse of ToSteamPublishedFileIDs. It doesn't filter: zero IDs from unfilled buffer slots
// are passed through, which is why GetSubscribedItems and GetQueryUGCChildren can return lists
// with trailing zeros.
std::vector<FPublishedFileID> FromSteamPublishedFileIDs(const std::vector<PublishedFileId_t>& IDs)
{
    std::vector<FPublishedFileID> ScriptIDs;
    ScriptIDs.reserve(IDs.size());
    for (PublishedFileId_t ID : IDs)
        ScriptIDs.push_back(FPublishedFileID(ID));
    return ScriptIDs;
}

// Copies one query result into the script struct, field by field. It doesn't look at Result
// itself, so a record that carries an error is converted like any other and the caller has to
// check Details.Result.
FSteamUGCDetails FSteamUGCDetails::FromRecord(const SteamUGCDetails_t& Record)
{
    FSteamUGCDetails Details;
    Details.PublishedFileID = FPublishedFileID(Record.PublishedFileId);
    Details.Result = ToSteamResult(Record.Result);
    Details.FileType = FromSteam<ESteamWorkshopFileType>(Record.FileType);
    // App IDs are unsigned in Steam; the cast keeps the bits, so a value above 2147483647 would
    // show as negative.
    Details.CreatorAppID = static_cast<int32>(Record.CreatorAppID);
    Details.ConsumerAppID = static_cast<int32>(Record.ConsumerAppID);
    Details.Title = FromSteamBuffer(Record.Title);
    Details.Description = FromSteamBuffer(Record.Description);
    // The record holds the owner as a plain 64-bit number, so it goes through CSteamID first to
    // reach FSteamID.
    Details.SteamIDOwner = FSteamID(CSteamID(Record.SteamIDOwner));
    // Times are Unix seconds in an unsigned 32-bit field. As int32 they stay positive until
    // 2147483647, in January 2038; the next second would read as -2147483648.
    Details.TimeCreated = static_cast<int32>(Record.TimeCreated);
    Details.TimeUpdated = static_cast<int32>(Record.TimeUpdated);
    Details.TimeAddedToUserList = static_cast<int32>(Record.TimeAddedToUserList);
    Details.Visibility = FromSteam<ESteamRemoteStoragePublishedFileVisibility>(Record.Visibility);
    Details.bBanned = Record.bBanned != 0;
    Details.bAcceptedForUse = Record.bAcceptedForUse != 0;
    Details.bTagsTruncated = Record.bTagsTruncated != 0;
    // Steam delivers the tags as one comma-separated text, so "Map,Coop" becomes the two entries
    // "Map" and "Coop". When bTagsTruncated is set, the text didn't fit Steam's field and the list
    // is incomplete.
    Details.Tags = FStringUtil::Split(FromSteamBuffer(Record.Tags), ",", true);
    Details.File = FSteamUGCHandle(Record.File);
    Details.PreviewFile = FSteamUGCHandle(Record.PreviewFile);
    Details.FileName = FromSteamBuffer(Record.FileName);
    Details.FileSize = Record.FileSize;
    Details.PreviewFileSize = Record.PreviewFileSize;
    Details.URL = FromSteamBuffer(Record.URL);
    // Votes are counted separately up and down; Score is Steam's own rating, copied as it is and
    // not computed from them here.
    Details.VotesUp = static_cast<int32>(Record.VotesUp);
    Details.VotesDown = static_cast<int32>(Record.VotesDown);
    Details.Score = Record.Score;
    // The number of child items, and so a fitting MaxEntries for GetQueryUGCChildren.
    Details.NumChildren = static_cast<int32>(Record.NumChildren);
    return Details;
}

FSteamUGCQueryCompleted FSteamUGCQueryCompleted::FromRecord(const SteamUGCQueryCompleted_t& Record)
{
    // The values are matched to the members by position, so this order must follow the struct's
    // declaration. NumResultsReturned counts this page only: for 120 matches at Steam's 50 per
    // page, page 3 returns 20 while TotalMatchingResults stays 120.
    return {FUGCQueryHandle(Record.Handle), ToSteamResult(Record.Result), static_cast<int32>(Record.NumResultsReturned),
            static_cast<int32>(Record.TotalMatchingResults), Record.bCachedData != 0};
}

FCreateItemResult FCreateItemResult::FromRecord(const CreateItemResult_t& Record)
{
    // Filled by position: result, ID, agreement flag. FSubmitItemUpdateResult below has the last
    // two the other way round, so the lists can't be copied from one to the other.
    return {ToSteamResult(Record.Result), FPublishedFileID(Record.PublishedFileId),
            Record.bUserNeedsToAcceptWorkshopLegalAgreement != 0};
}

FSubmitItemUpdateResult FSubmitItemUpdateResult::FromRecord(const SubmitItemUpdateResult_t& Record)
{
    // Here the agreement flag comes before the ID, unlike in FCreateItemResult.
    return {ToSteamResult(Record.Result), Record.bUserNeedsToAcceptWorkshopLegalAgreement != 0,
            FPublishedFileID(Record.PublishedFileId)};
}

FUGCDeleteItemResult FUGCDeleteItemResult::FromRecord(const DeleteItemResult_t& Record)
{
    // The ID names the item the deletion was requested for, so a listener can match the answer to
    // its request.
    return {ToSteamResult(Record.Result), FPublishedFileID(Record.PublishedFileId)};
}

// The rankings CreateQueryAllUGCRequest accepts as QueryType. The script names are separate
// strings, so renaming an enumerator in C++ leaves scripts working as long as the text stays the
// same.
VENUM_REFLECT(ESteamUGCQuery, "/Script/Quillon")
{
    B.Value("RankedByVote", ESteamUGCQuery::RankedByVote);
    B.Value("RankedByPublicationDate", ESteamUGCQuery::RankedByPublicationDate);
    B.Value("AcceptedForGameRankedByAcceptanceDate", ESteamUGCQuery::AcceptedForGameRankedByAcceptanceDate);
    // The trend rankings look at a recent span of days, which in Steam is set on the query handle
    // and not chosen here.
    B.Value("RankedByTrend", ESteamUGCQuery::RankedByTrend);
    B.Value("FavoritedByFriendsRankedByPublicationDate", ESteamUGCQuery::FavoritedByFriendsRankedByPublicationDate);
    B.Value("CreatedByFriendsRankedByPublicationDate", ESteamUGCQuery::CreatedByFriendsRankedByPublicationDate);
    B.Value("RankedByNumTimesReported", ESteamUGCQuery::RankedByNumTimesReported);
    B.Value("CreatedByFollowedUsersRankedByPublicationDate",
            ESteamUGCQuery::CreatedByFollowedUsersRankedByPublicationDate);
    B.Value("NotYetRated", ESteamUGCQuery::NotYetRated);
    B.Value("RankedByTotalVotesAsc", ESteamUGCQuery::RankedByTotalVotesAsc);
    B.Value("RankedByVotesUp", ESteamUGCQuery::RankedByVotesUp);
    // Ranks by how well items match a search text, so it is meant for queries that have one set.
    B.Value("RankedByTextSearch", ESteamUGCQuery::RankedByTextSearch);
    B.Value("RankedByTotalUniqueSubscriptions", ESteamUGCQuery::RankedByTotalUniqueSubscriptions);
    B.Value("RankedByPlaytimeTrend", ESteamUGCQuery::RankedByPlaytimeTrend);
    B.Value("RankedByTotalPlaytime", ESteamUGCQuery::RankedByTotalPlaytime);
    B.Value("RankedByAveragePlaytimeTrend", ESteamUGCQuery::RankedByAveragePlaytimeTrend);
    B.Value("RankedByLifetimeAveragePlaytime", ESteamUGCQuery::RankedByLifetimeAveragePlaytime);
    B.Value("RankedByPlaytimeSessionsTrend", ESteamUGCQuery::RankedByPlaytimeSessionsTrend);
    B.Value("RankedByLifetimePlaytimeSessions", ESteamUGCQuery::RankedByLifetimePlaytimeSessions);
}

// Used by both the user and the all-items query. The values go to Steam through
// ToSteamMatchingUGCType, so a new enumerator needs Steam's number or a case of its own there.
VENUM_REFLECT(ESteamUGCMatchingUGCType, "/Script/Quillon")
{
    B.Value("Items", ESteamUGCMatchingUGCType::Items);
    B.Value("Items_Mtx", ESteamUGCMatchingUGCType::Items_Mtx);
    B.Value("Items_ReadyToUse", ESteamUGCMatchingUGCType::Items_ReadyToUse);
    B.Value("Collections", ESteamUGCMatchingUGCType::Collections);
    B.Value("Artwork", ESteamUGCMatchingUGCType::Artwork);
    B.Value("Videos", ESteamUGCMatchingUGCType::Videos);
    B.Value("Screenshots", ESteamUGCMatchingUGCType::Screenshots);
    B.Value("AllGuides", ESteamUGCMatchingUGCType::AllGuides);
    B.Value("WebGuides", ESteamUGCMatchingUGCType::WebGuides);
    B.Value("IntegratedGuides", ESteamUGCMatchingUGCType::IntegratedGuides);
    B.Value("UsableInGame", ESteamUGCMatchingUGCType::UsableInGame);
    B.Value("ControllerBindings", ESteamUGCMatchingUGCType::ControllerBindings);
    B.Value("GameManagedItems", ESteamUGCMatchingUGCType::GameManagedItems);
    // The one enumerator ToSteamMatchingUGCType doesn't cast.
    B.Value("All", ESteamUGCMatchingUGCType::All);
}

// Selects which of a user's lists CreateQueryUserUGCRequest reads, such as the items they
// published or voted on.
VENUM_REFLECT(ESteamUserUGCList, "/Script/Quillon")
{
    B.Value("Published", ESteamUserUGCList::Published);
    B.Value("VotedOn", ESteamUserUGCList::VotedOn);
    B.Value("VotedUp", ESteamUserUGCList::VotedUp);
    B.Value("VotedDown", ESteamUserUGCList::VotedDown);
    B.Value("WillVoteLater", ESteamUserUGCList::WillVoteLater);
    B.Value("Favorited", ESteamUserUGCList::Favorited);
    B.Value("Subscribed", ESteamUserUGCList::Subscribed);
    B.Value("UsedOrPlayed", ESteamUserUGCList::UsedOrPlayed);
    B.Value("Followed", ESteamUserUGCList::Followed);
}

// The order of a user's list, passed with ESteamUserUGCList in the same query. Asc and Desc belong
// to the choice itself; there is no separate direction parameter.
VENUM_REFLECT(ESteamUserUGCListSortOrder, "/Script/Quillon")
{
    B.Value("CreationOrderDesc", ESteamUserUGCListSortOrder::CreationOrderDesc);
    B.Value("CreationOrderAsc", ESteamUserUGCListSortOrder::CreationOrderAsc);
    B.Value("TitleAsc", ESteamUserUGCListSortOrder::TitleAsc);
    B.Value("LastUpdatedDesc", ESteamUserUGCListSortOrder::LastUpdatedDesc);
    B.Value("SubscriptionDateDesc", ESteamUserUGCListSortOrder::SubscriptionDateDesc);
    B.Value("VoteScoreDesc", ESteamUserUGCListSortOrder::VoteScoreDesc);
    B.Value("ForModeration", ESteamUserUGCListSortOrder::ForModeration);
}

// Picks the number GetQueryUGCStatistic reads. The result comes back as text whichever statistic
// is chosen, since all of them share one 64-bit out-parameter.
VENUM_REFLECT(ESteamItemStatistic, "/Script/Quillon")
{
    B.Value("NumSubscriptions", ESteamItemStatistic::NumSubscriptions);
    B.Value("NumFavorites", ESteamItemStatistic::NumFavorites);
    B.Value("NumFollowers", ESteamItemStatistic::NumFollowers);
    B.Value("NumUniqueSubscriptions", ESteamItemStatistic::NumUniqueSubscriptions);
    B.Value("NumUniqueFavorites", ESteamItemStatistic::NumUniqueFavorites);
    B.Value("NumUniqueFollowers", ESteamItemStatistic::NumUniqueFollowers);
    B.Value("NumUniqueWebsiteViews", ESteamItemStatistic::NumUniqueWebsiteViews);
    B.Value("ReportScore", ESteamItemStatistic::ReportScore);
    B.Value("NumSecondsPlayed", ESteamItemStatistic::NumSecondsPlayed);
    B.Value("NumPlaytimeSessions", ESteamItemStatistic::NumPlaytimeSessions);
    B.Value("NumComments", ESteamItemStatistic::NumComments);
    // This and the next entry cover a limited period, unlike NumSecondsPlayed and
    // NumPlaytimeSessions above.
    B.Value("NumSecondsPlayedDuringTimePeriod", ESteamItemStatistic::NumSecondsPlayedDuringTimePeriod);
    B.Value("NumPlaytimeSessionsDuringTimePeriod", ESteamItemStatistic::NumPlaytimeSessionsDuringTimePeriod);
}

// Tells how to read the first text of GetQueryUGCAdditionalPreview: a URL for an image, a video ID
// for YouTubeVideo.
VENUM_REFLECT(ESteamItemPreviewType, "/Script/Quillon")
{
    // Also what a failed preview read normally reports, so check the return value before relying
    // on it.
    B.Value("Image", ESteamItemPreviewType::Image);
    B.Value("YouTubeVideo", ESteamItemPreviewType::YouTubeVideo);
    B.Value("Sketchfab", ESteamItemPreviewType::Sketchfab);
    B.Value("EnvironmentMap_HorizontalCross", ESteamItemPreviewType::EnvironmentMap_HorizontalCross);
    B.Value("EnvironmentMap_LatLong", ESteamItemPreviewType::EnvironmentMap_LatLong);
    // A boundary value rather than a kind of preview.
    B.Value("ReservedMax", ESteamItemPreviewType::ReservedMax);
}

// The type of an item, as stored in FSteamUGCDetails::FileType. It is a different enum from
// ESteamUGCMatchingUGCType, which filters queries, and the numbers of the two aren't
// interchangeable.
VENUM_REFLECT(ESteamWorkshopFileType, "/Script/Quillon")
{
    // A range mark, like Max at the end. In Steam's enum First and Community are both 0, so a
    // number turned back into a name may not be unique.
    B.Value("First", ESteamWorkshopFileType::First);
    B.Value("Community", ESteamWorkshopFileType::Community);
    B.Value("Microtransaction", ESteamWorkshopFileType::Microtransaction);
    B.Value("Collection", ESteamWorkshopFileType::Collection);
    B.Value("Art", ESteamWorkshopFileType::Art);
    B.Value("Video", ESteamWorkshopFileType::Video);
    B.Value("Screenshot", ESteamWorkshopFileType::Screenshot);
    B.Value("Game", ESteamWorkshopFileType::Game);
    B.Value("Software", ESteamWorkshopFileType::Software);
    B.Value("Concept", ESteamWorkshopFileType::Concept);
    B.Value("WebGuide", ESteamWorkshopFileType::WebGuide);
    B.Value("IntegratedGuide", ESteamWorkshopFileType::IntegratedGuide);
    B.Value("Merch", ESteamWorkshopFileType::Merch);
    B.Value("ControllerBinding", ESteamWorkshopFileType::ControllerBinding);
    B.Value("SteamworksAccessInvite", ESteamWorkshopFileType::SteamworksAccessInvite);
    B.Value("SteamVideo", ESteamWorkshopFileType::SteamVideo);
    B.Value("GameManagedItem", ESteamWorkshopFileType::GameManagedItem);
    B.Value("Max", ESteamWorkshopFileType::Max);
}

// Who can see an item; FromRecord fills it from the record's own visibility field.
VENUM_REFLECT(ESteamRemoteStoragePublishedFileVisibility, "/Script/Quillon")
{
    B.Value("Public", ESteamRemoteStoragePublishedFileVisibility::Public);
    B.Value("FriendsOnly", ESteamRemoteStoragePublishedFileVisibility::FriendsOnly);
    B.Value("Private", ESteamRemoteStoragePublishedFileVisibility::Private);
}

// The phases GetItemUpdateProgress reports, listed in the order an upload passes through them.
// Invalid stands for a handle with no update under way.
VENUM_REFLECT(ESteamItemUpdateStatus, "/Script/Quillon")
{
    B.Value("Invalid", ESteamItemUpdateStatus::Invalid);
    B.Value("PreparingConfig", ESteamItemUpdateStatus::PreparingConfig);
    B.Value("PreparingContent", ESteamItemUpdateStatus::PreparingContent);
    B.Value("UploadingContent", ESteamItemUpdateStatus::UploadingContent);
    B.Value("UploadingPreviewFile", ESteamItemUpdateStatus::UploadingPreviewFile);
    B.Value("CommittingChanges", ESteamItemUpdateStatus::CommittingChanges);
}

// Lists the same fields that FromRecord fills. A field added only there would be set but not
// visible to script; one added only here would keep its default value.
VSTRUCT_REFLECT(FSteamUGCDetails, "/Script/Quillon")
{
    B.Property("PublishedFileID", &FSteamUGCDetails::PublishedFileID);
    B.Property("Result", &FSteamUGCDetails::Result);
    B.Property("FileType", &FSteamUGCDetails::FileType);
    B.Property("CreatorAppID", &FSteamUGCDetails::CreatorAppID);
    B.Property("ConsumerAppID", &FSteamUGCDetails::ConsumerAppID);
    B.Property("Title", &FSteamUGCDetails::Title);
    B.Property("Description", &FSteamUGCDetails::Description);
    B.Property("SteamIDOwner", &FSteamUGCDetails::SteamIDOwner);
    B.Property("TimeCreated", &FSteamUGCDetails::TimeCreated);
    B.Property("TimeUpdated", &FSteamUGCDetails::TimeUpdated);
    B.Property("TimeAddedToUserList", &FSteamUGCDetails::TimeAddedToUserList);
    B.Property("Visibility", &FSteamUGCDetails::Visibility);
    B.Property("bBanned", &FSteamUGCDetails::bBanned);
    B.Property("bAcceptedForUse", &FSteamUGCDetails::bAcceptedForUse);
    B.Property("bTagsTruncated", &FSteamUGCDetails::bTagsTruncated);
    B.Property("Tags", &FSteamUGCDetails::Tags);
    B.Property("File", &FSteamUGCDetails::File);
    B.Property("PreviewFile", &FSteamUGCDetails::PreviewFile);
    B.Property("FileName", &FSteamUGCDetails::FileName);
    B.Property("FileSize", &FSteamUGCDetails::FileSize);
    B.Property("PreviewFileSize", &FSteamUGCDetails::PreviewFileSize);
    B.Property("URL", &FSteamUGCDetails::URL);
    B.Property("VotesUp", &FSteamUGCDetails::VotesUp);
    B.Property("VotesDown", &FSteamUGCDetails::VotesDown);
    B.Property("Score", &FSteamUGCDetails::Score);
    B.Property("NumChildren", &FSteamUGCDetails::NumChildren);
}

VSTRUCT_REFLECT(FSteamUGCQueryCompleted, "/Script/Quillon")
{
    // The query handle, which the GetQueryUGC functions need together with an index below
    // NumResultsReturned.
    B.Property("Handle", &FSteamUGCQueryCompleted::Handle);
    B.Property("Result", &FSteamUGCQueryCompleted::Result);
    B.Property("NumResultsReturned", &FSteamUGCQueryCompleted::NumResultsReturned);
    B.Property("TotalMatchingResults", &FSteamUGCQueryCompleted::TotalMatchingResults);
    B.Property("bCachedData", &FSteamUGCQueryCompleted::bCachedData);
}

VSTRUCT_REFLECT(FCreateItemResult, "/Script/Quillon")
{
    B.Property("Result", &FCreateItemResult::Result);
    B.Property("PublishedFileID", &FCreateItemResult::PublishedFileID);
    // Exposed because creation can succeed while the user still has to accept the workshop
    // agreement; scripts should check it in addition to Result.
    B.Property("bUserNeedsToAcceptWorkshopLegalAgreement",
               &FCreateItemResult::bUserNeedsToAcceptWorkshopLegalAgreement);
}

VSTRUCT_REFLECT(FSubmitItemUpdateResult, "/Script/Quillon")
{
    B.Property("Result", &FSubmitItemUpdateResult::Result);
    B.Property("bUserNeedsToAcceptWorkshopLegalAgreement",
               &FSubmitItemUpdateResult::bUserNeedsToAcceptWorkshopLegalAgreement);
    // Properties are bound by member pointer, so their order here is free, unlike in the
    // positional list in FromRecord.
    B.Property("PublishedFileID", &FSubmitItemUpdateResult::PublishedFileID);
}

VSTRUCT_REFLECT(FUGCDeleteItemResult, "/Script/Quillon")
{
    B.Property("Result", &FUGCDeleteItemResult::Result);
    // Spelled with a small "d" in both the member and the script name, unlike PublishedFileID in
    // the other structs. Scripts depend on this text.
    B.Property("PublishedFileId", &FUGCDeleteItemResult::PublishedFileId);
}

// The payload for FOnItemInstalled. Steam may report items of other apps, so listeners should
// compare AppID before acting.
VSTRUCT_REFLECT(FItemInstalled, "/Script/Quillon")
{
    B.Property("AppID", &FItemInstalled::AppID);
    B.Property("PublishedFileID", &FItemInstalled::PublishedFileID);
}

// The payload of the download node as well as of FOnDownloadItemResult: the download task builds
// it from the stored record in TriggerDelegates.
VSTRUCT_REFLECT(FDownloadItemResult, "/Script/Quillon")
{
    B.Property("AppID", &FDownloadItemResult::AppID);
    B.Property("PublishedFileID", &FDownloadItemResult::PublishedFileID);
    B.Property("Result", &FDownloadItemResult::Result);
}

VSTRUCT_REFLECT(FUserSubscribedItemsListChanged, "/Script/Quillon")
{
    // Only the app is given, not what changed; a listener has to call GetSubscribedItems again for
    // the new list.
    B.Property("AppID", &FUserSubscribedItemsListChanged::AppID);
}

// The first three are single delegates for events Steam sends unasked. The four calls after them
// each implement a pair, a plain and an async callback, for the answer to one kind of request:
// query, create, submit and delete.
IMPLEMENT_DYNAMIC_DELEGATE(FOnItemInstalled, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnDownloadItemResult, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnUserSubscribedItemsListChanged, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnSteamUGCQueryCompletedCallback, FOnSteamUGCQueryCompletedAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnCreateItemResultCallback, FOnCreateItemResultAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnSubmitItemUpdateResultCallback, FOnSubmitItemUpdateResultAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnUGCDeleteItemResultCallback, FOnUGCDeleteItemResultAsyncCallback,
                                        "/Script/Quillon")
