/*
 * Gives scripts plain value copies of what Steam's Workshop interface sends and receives, so
 * nothing handed to a script points into Steam's records. Data comes in one way: a Steam record
 * goes through the matching struct's FromRecord, and the struct then travels through one of the
 * delegates declared at the end. Multicast delegates carry the events Steam raises by itself,
 * while the call-result pairs answer one request. Result fields start as None, so a struct that
 * was never filled does not pass for a success; look at Result before relying on the other fields.
 */
#pragma once
// The script types of the Workshop interface: its enumerations (Steam's numbers, 8 bits wide), an
// item's details, the structs its call results and events deliver (each made from Steam's record
// by FromRecord; those of the user's side in UGCUserTypes.cpp), and their delegates.
#include "QuillonCallResult.h"
#include "RemoteStorageTypes.h"
#include "SteamHandles.h"
#include "SteamID.h"
#include "SteamResult.h"
#include "SteamUGCRecords.h"
#include <vector>

// Steam knows a query type only by its number, so a name may change here but a number may not:
// RankedByTextSearch has to stay 11, as it is in Steam's EUGCQuery.
enum class ESteamUGCQuery : uint8
{
    RankedByVote = 0,
    RankedByPublicationDate = 1,
    AcceptedForGameRankedByAcceptanceDate = 2,
    RankedByTrend = 3,
    FavoritedByFriendsRankedByPublicationDate = 4,
    CreatedByFriendsRankedByPublicationDate = 5,
    RankedByNumTimesReported = 6,
    CreatedByFollowedUsersRankedByPublicationDate = 7,
    NotYetRated = 8,
    RankedByTotalVotesAsc = 9,
    RankedByVotesUp = 10,
    RankedByTextSearch = 11,
    RankedByTotalUniqueSubscriptions = 12,
    RankedByPlaytimeTrend = 13,
    RankedByTotalPlaytime = 14,
    RankedByAveragePlaytimeTrend = 15,
    RankedByLifetimeAveragePlaytime = 16,
    RankedByPlaytimeSessionsTrend = 17,
    RankedByLifetimePlaytimeSessions = 18,
};
VENUM(ESteamUGCQuery)

// All stands for Steam's every-type value, which does not fit 8 bits; it is turned into that
// value whenever it goes to Steam.
enum class ESteamUGCMatchingUGCType : uint8
{
    Items = 0,
    Items_Mtx = 1,
    Items_ReadyToUse = 2,
    Collections = 3,
    Artwork = 4,
    Videos = 5,
    Screenshots = 6,
    AllGuides = 7,
    WebGuides = 8,
    IntegratedGuides = 9,
    UsableInGame = 10,
    ControllerBindings = 11,
    GameManagedItems = 12,
    // 13 is only the next free number after Steam's own 0 to 12. Cast straight to Steam's type it
    // would still be 13, not the every-type value, so a matching type has to go through
    // ToSteamMatchingUGCType.
    All = 13,
};
VENUM(ESteamUGCMatchingUGCType)

enum class ESteamUserUGCList : uint8
{
    Published = 0,
    VotedOn = 1,
    VotedUp = 2,
    VotedDown = 3,
    WillVoteLater = 4,
    Favorited = 5,
    Subscribed = 6,
    UsedOrPlayed = 7,
    Followed = 8,
};
VENUM(ESteamUserUGCList)

enum class ESteamUserUGCListSortOrder : uint8
{
    CreationOrderDesc = 0,
    CreationOrderAsc = 1,
    TitleAsc = 2,
    LastUpdatedDesc = 3,
    SubscriptionDateDesc = 4,
    VoteScoreDesc = 5,
    ForModeration = 6,
};
VENUM(ESteamUserUGCListSortOrder)

enum class ESteamItemStatistic : uint8
{
    NumSubscriptions = 0,
    NumFavorites = 1,
    NumFollowers = 2,
    NumUniqueSubscriptions = 3,
    NumUniqueFavorites = 4,
    NumUniqueFollowers = 5,
    NumUniqueWebsiteViews = 6,
    ReportScore = 7,
    NumSecondsPlayed = 8,
    NumPlaytimeSessions = 9,
    NumComments = 10,
    // The two DuringTimePeriod values cover only the span of days a query asked for, unlike
    // NumSecondsPlayed and NumPlaytimeSessions above, which are totals.
    NumSecondsPlayedDuringTimePeriod = 11,
    NumPlaytimeSessionsDuringTimePeriod = 12,
};
VENUM(ESteamItemStatistic)

enum class ESteamItemPreviewType : uint8
{
    Image = 0,
    YouTubeVideo = 1,
    Sketchfab = 2,
    EnvironmentMap_HorizontalCross = 3,
    EnvironmentMap_LatLong = 4,
    ReservedMax = 254,
};
VENUM(ESteamItemPreviewType)

enum class ESteamWorkshopFileType : uint8
{
    // First and Community share the value 0, so a switch that lists both does not compile, and a 0
    // from Steam means a community item.
    First = 0,
    Community = 0,
    Microtransaction = 1,
    Collection = 2,
    Art = 3,
    Video = 4,
    Screenshot = 5,
    Game = 6,
    Software = 7,
    Concept = 8,
    WebGuide = 9,
    IntegratedGuide = 10,
    Merch = 11,
    ControllerBinding = 12,
    SteamworksAccessInvite = 13,
    SteamVideo = 14,
    GameManagedItem = 15,
    // One past the last real type, not a type itself. FSteamUGCDetails starts its FileType here
    // because 0 would already read as a community item.
    Max = 16,
};
VENUM(ESteamWorkshopFileType)

enum class ESteamRemoteStoragePublishedFileVisibility : uint8
{
    Public = 0,
    FriendsOnly = 1,
    Private = 2,
};
VENUM(ESteamRemoteStoragePublishedFileVisibility)

enum class ESteamItemUpdateStatus : uint8
{
    // Steam also answers this once an update is no longer in progress, so it does not tell how the
    // update ended; FSubmitItemUpdateResult does.
    Invalid = 0,
    PreparingConfig = 1,
    PreparingContent = 2,
    UploadingContent = 3,
    UploadingPreviewFile = 4,
    CommittingChanges = 5,
};
VENUM(ESteamItemUpdateStatus)

// Steam's bits of what the user has of an item.
enum class ESteamItemState : uint8
{
    // Each value but None is one bit, and an item's state is a sum of them: 13 is Subscribed +
    // Installed + NeedsUpdate (1 + 4 + 8), which equals none of the names. Test a state by masking
    // its number, not by comparing it. All six bits together make 63, so every combination fits
    // the 8 bits.
    None = 0,
    Subscribed = 1,
    LegacyItem = 2,
    Installed = 4,
    NeedsUpdate = 8,
    Downloading = 16,
    DownloadPending = 32,
};
VENUM(ESteamItemState)

// The value Steam receives for a matching type.
EUGCMatchingUGCType ToSteamMatchingUGCType(ESteamUGCMatchingUGCType Type);
// Item ids between a script array and Steam's, in order.
std::vector<PublishedFileId_t> ToSteamPublishedFileIDs(const std::vector<FPublishedFileID>& IDs);
std::vector<FPublishedFileID> FromSteamPublishedFileIDs(const std::vector<PublishedFileId_t>& IDs);

// One item as a query describes it. The defaults are those of an item not filled in yet, and some
// look like real answers: Visibility starts as Public and bBanned as false, so they mean something
// only once Result is OK.
struct FSteamUGCDetails
{
    VSTRUCT(FSteamUGCDetails)
    FPublishedFileID PublishedFileID;
    ESteamResult Result = ESteamResult::None;
    ESteamWorkshopFileType FileType = ESteamWorkshopFileType::Max;
    // Steam's app ids are unsigned 32-bit numbers; an int32 holds them unchanged up to 2147483647.
    int32 CreatorAppID = 0;
    int32 ConsumerAppID = 0;
    FString Title;
    FString Description;
    FSteamID SteamIDOwner;
    // The three times are seconds since the Unix epoch, with 0 where there is none, so test for 0
    // before showing one as a date.
    int32 TimeCreated = 0;
    int32 TimeUpdated = 0;
    int32 TimeAddedToUserList = 0;
    ESteamRemoteStoragePublishedFileVisibility Visibility = ESteamRemoteStoragePublishedFileVisibility::Public;
    bool bBanned = false;
    bool bAcceptedForUse = false;
    // When true, Steam could not fit the whole tag text in its record, so a tag missing from Tags
    // may still be on the item.
    bool bTagsTruncated = false;
    // The text "maps,,coop" gives two tags, maps and coop, so a tag's index is not its position in
    // the text.
    std::vector<FString> Tags;  // the comma-separated tag text, empty pieces dropped
    FSteamUGCHandle File;
    FSteamUGCHandle PreviewFile;
    FString FileName;
    int32 FileSize = 0;
    int32 PreviewFileSize = 0;
    FString URL;
    int32 VotesUp = 0;
    int32 VotesDown = 0;
    float Score = 0.0f;
    // Only the number of children comes with the details; their ids are not in this struct and
    // have to be asked for separately.
    int32 NumChildren = 0;
    static FSteamUGCDetails FromRecord(const SteamUGCDetails_t& Record);
    // Compares member by member in the order declared, so a new field takes part by itself, but
    // its type must have an == or this operator is deleted. Score is compared exactly, without a
    // tolerance.
    bool operator==(const FSteamUGCDetails&) const = default;
};

// Announces that a query is done without carrying its items: those are read afterwards through
// Handle, by index from 0 to NumResultsReturned - 1, and so before the handle is released.
struct FSteamUGCQueryCompleted
{
    VSTRUCT(FSteamUGCQueryCompleted)
    FUGCQueryHandle Handle;
    ESteamResult Result = ESteamResult::None;
    int32 NumResultsReturned = 0;
    // Counts the matches over all pages, while NumResultsReturned counts this page only. With
    // Steam's 50 results a page, 120 matches come as 50, 50 and 20, and this stays 120 each time.
    int32 TotalMatchingResults = 0;
    bool bCachedData = false;
    // The next-page cursor stays behind: scripts page by number.
    static FSteamUGCQueryCompleted FromRecord(const SteamUGCQueryCompleted_t& Record);
    bool operator==(const FSteamUGCQueryCompleted&) const = default;
};

struct FCreateItemResult
{
    VSTRUCT(FCreateItemResult)
    ESteamResult Result = ESteamResult::None;
    FPublishedFileID PublishedFileID;
    // Independent of Result: an item can be created with OK while the user still has to accept the
    // agreement, so check both.
    bool bUserNeedsToAcceptWorkshopLegalAgreement = false;
    static FCreateItemResult FromRecord(const CreateItemResult_t& Record);
    bool operator==(const FCreateItemResult&) const = default;
};

struct FSubmitItemUpdateResult
{
    VSTRUCT(FSubmitItemUpdateResult)
    ESteamResult Result = ESteamResult::None;
    bool bUserNeedsToAcceptWorkshopLegalAgreement = false;
    // Here the id follows the flag, the reverse of FCreateItemResult; set the fields by name
    // rather than by position.
    FPublishedFileID PublishedFileID;
    static FSubmitItemUpdateResult FromRecord(const SubmitItemUpdateResult_t& Record);
    bool operator==(const FSubmitItemUpdateResult&) const = default;
};

struct FUGCDeleteItemResult
{
    VSTRUCT(FUGCDeleteItemResult)
    ESteamResult Result = ESteamResult::None;
    // Spelled with a final Id, as in the two UGC dependency results below, where the other structs
    // write PublishedFileID. Code shared between them by member name has to allow for both.
    FPublishedFileID PublishedFileId;
    static FUGCDeleteItemResult FromRecord(const DeleteItemResult_t& Record);
    bool operator==(const FUGCDeleteItemResult&) const = default;
};

// The payloads of the download and subscription events; the download node delivers the second.
struct FItemInstalled
{
    VSTRUCT(FItemInstalled)
    int32 AppID = 0;
    FPublishedFileID PublishedFileID;
    static FItemInstalled FromRecord(const ItemInstalled_t& Record);
    bool operator==(const FItemInstalled&) const = default;
};

// Serves both the download event and the download node. Steam sends its download results to every
// running application, so a listener to the event should compare AppID and the item. A node ended
// by its time-out delivers zero data, so the id then does not tell which item was asked for.
struct FDownloadItemResult
{
    VSTRUCT(FDownloadItemResult)
    int32 AppID = 0;
    FPublishedFileID PublishedFileID;
    ESteamResult Result = ESteamResult::None;
    static FDownloadItemResult FromRecord(const DownloadItemResult_t& Record);
    bool operator==(const FDownloadItemResult&) const = default;
};

// Says that the list changed but not how: a listener has to read the subscribed items again to
// find what was added or removed.
struct FUserSubscribedItemsListChanged
{
    VSTRUCT(FUserSubscribedItemsListChanged)
    int32 AppID = 0;
    static FUserSubscribedItemsListChanged FromRecord(const UserSubscribedItemsListChanged_t& Record);
    bool operator==(const FUserSubscribedItemsListChanged&) const = default;
};

// The call results of the user's side. Subscribing and unsubscribing deliver remote storage's
// FRemoteStorageSubscribePublishedFileResult.
struct FUserFavoriteItemsListChanged
{
    VSTRUCT(FUserFavoriteItemsListChanged)
    FPublishedFileID PublishedFileID;
    ESteamResult Result = ESteamResult::None;
    // Adding and removing a favorite both answer with this struct; true means the request was to
    // add, and Result tells whether it worked.
    bool bWasAddRequest = false;
    static FUserFavoriteItemsListChanged FromRecord(const UserFavoriteItemsListChanged_t& Record);
    bool operator==(const FUserFavoriteItemsListChanged&) const = default;
};

struct FSetUserItemVoteResult
{
    VSTRUCT(FSetUserItemVoteResult)
    FPublishedFileID PublishedFileID;
    ESteamResult Result = ESteamResult::None;
    // Repeats the vote that was sent, so false means a vote down, not the lack of a vote.
    bool bVoteUp = false;
    static FSetUserItemVoteResult FromRecord(const SetUserItemVoteResult_t& Record);
    bool operator==(const FSetUserItemVoteResult&) const = default;
};

struct FGetUserItemVoteResult
{
    VSTRUCT(FGetUserItemVoteResult)
    FPublishedFileID PublishedFileID;
    ESteamResult Result = ESteamResult::None;
    // All three flags false means that the user has not voted. A struct never filled looks the
    // same, so only an OK Result makes that a real answer.
    bool bVotedUp = false;
    bool bVotedDown = false;
    bool bVoteSkipped = false;
    static FGetUserItemVoteResult FromRecord(const GetUserItemVoteResult_t& Record);
    bool operator==(const FGetUserItemVoteResult&) const = default;
};

struct FAddUGCDependencyResult
{
    VSTRUCT(FAddUGCDependencyResult)
    ESteamResult Result = ESteamResult::None;
    FPublishedFileID PublishedFileId;
    // The item that PublishedFileId depends on. Both ids have the same type, so swapping them
    // compiles and silently turns the dependency round.
    FPublishedFileID ChildPublishedFileId;
    static FAddUGCDependencyResult FromRecord(const AddUGCDependencyResult_t& Record);
    bool operator==(const FAddUGCDependencyResult&) const = default;
};

struct FRemoveUGCDependencyResult
{
    VSTRUCT(FRemoveUGCDependencyResult)
    ESteamResult Result = ESteamResult::None;
    FPublishedFileID PublishedFileId;
    FPublishedFileID ChildPublishedFileId;
    static FRemoveUGCDependencyResult FromRecord(const RemoveUGCDependencyResult_t& Record);
    bool operator==(const FRemoveUGCDependencyResult&) const = default;
};

struct FAddAppDependencyResult
{
    VSTRUCT(FAddAppDependencyResult)
    ESteamResult Result = ESteamResult::None;
    FPublishedFileID PublishedFileID;
    // The app the item depends on, not the app that the item belongs to, which is what AppID means
    // in the event structs.
    int32 AppID = 0;
    static FAddAppDependencyResult FromRecord(const AddAppDependencyResult_t& Record);
    bool operator==(const FAddAppDependencyResult&) const = default;
};

struct FRemoveAppDependencyResult
{
    VSTRUCT(FRemoveAppDependencyResult)
    ESteamResult Result = ESteamResult::None;
    FPublishedFileID PublishedFileID;
    int32 AppID = 0;
    static FRemoveAppDependencyResult FromRecord(const RemoveAppDependencyResult_t& Record);
    bool operator==(const FRemoveAppDependencyResult&) const = default;
};

struct FGetAppDependenciesResult
{
    VSTRUCT(FGetAppDependenciesResult)
    ESteamResult Result = ESteamResult::None;
    FPublishedFileID PublishedFileID;
    // Read the first NumAppDependencies entries, not size(): with 3 dependencies, entries 0 to 2
    // are app ids and 3 to 31 are 0. Before FromRecord fills it the array is empty, so check the
    // size before indexing.
    std::vector<int32> AppIDs;  // all 32 slots of Steam's answer, those beyond the count 0
    int32 NumAppDependencies = 0;
    // Can exceed NumAppDependencies, as one answer has room for 32: an item with 40 dependencies
    // cannot have them all in AppIDs.
    int32 TotalNumAppDependencies = 0;
    static FGetAppDependenciesResult FromRecord(const GetAppDependenciesResult_t& Record);
    bool operator==(const FGetAppDependenciesResult&) const = default;
};

// Holds no item ids, so with several requests under way the answer does not tell which items it is
// about.
struct FStartPlaytimeTrackingResult
{
    VSTRUCT(FStartPlaytimeTrackingResult)
    ESteamResult Result = ESteamResult::None;
    static FStartPlaytimeTrackingResult FromRecord(const StartPlaytimeTrackingResult_t& Record);
    bool operator==(const FStartPlaytimeTrackingResult&) const = default;
};

struct FStopPlaytimeTrackingResult
{
    VSTRUCT(FStopPlaytimeTrackingResult)
    ESteamResult Result = ESteamResult::None;
    static FStopPlaytimeTrackingResult FromRecord(const StopPlaytimeTrackingResult_t& Record);
    bool operator==(const FStopPlaytimeTrackingResult&) const = default;
};

// The events.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnItemInstalled, const FItemInstalled&, Data);
// The event, which takes many listeners; FOnDownloadItemResultCallback, close to it in name,
// belongs to the download node and answers a single request.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDownloadItemResult, const FDownloadItemResult&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnUserSubscribedItemsListChanged, const FUserSubscribedItemsListChanged&,
                                            Data);

// The call results.
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FSteamUGCQueryCompleted, FOnSteamUGCQueryCompletedCallback,
                                      FOnSteamUGCQueryCompletedAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FCreateItemResult, FOnCreateItemResultCallback, FOnCreateItemResultAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FSubmitItemUpdateResult, FOnSubmitItemUpdateResultCallback,
                                      FOnSubmitItemUpdateResultAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FUGCDeleteItemResult, FOnUGCDeleteItemResultCallback,
                                      FOnUGCDeleteItemResultAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FRemoteStorageSubscribePublishedFileResult,
                                      FOnRemoteStorageSubscribePublishedFileResultCallback,
                                      FOnRemoteStorageSubscribePublishedFileResultAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FUserFavoriteItemsListChanged, FOnUserFavoriteItemsListChangedCallback,
                                      FOnUserFavoriteItemsListChangedAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FSetUserItemVoteResult, FOnSetUserItemVoteResultCallback,
                                      FOnSetUserItemVoteResultAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FGetUserItemVoteResult, FOnGetUserItemVoteResultCallback,
                                      FOnGetUserItemVoteResultAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FAddUGCDependencyResult, FOnAddUGCDependencyResultCallback,
                                      FOnAddUGCDependencyResultAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FRemoveUGCDependencyResult, FOnRemoveUGCDependencyResultCallback,
                                      FOnRemoveUGCDependencyResultAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FAddAppDependencyResult, FOnAddAppDependencyResultCallback,
                                      FOnAddAppDependencyResultAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FRemoveAppDependencyResult, FOnRemoveAppDependencyResultCallback,
                                      FOnRemoveAppDependencyResultAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FGetAppDependenciesResult, FOnGetAppDependenciesResultCallback,
                                      FOnGetAppDependenciesResultAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FStartPlaytimeTrackingResult, FOnStartPlaytimeTrackingResultCallback,
                                      FOnStartPlaytimeTrackingResultAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FStopPlaytimeTrackingResult, FOnStopPlaytimeTrackingResultCallback,
                                      FOnStopPlaytimeTrackingResultAsyncCallback)
// The download node's.
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FDownloadItemResult, FOnDownloadItemResultCallback,
                                      FOnDownloadItemResultAsyncCallback)
