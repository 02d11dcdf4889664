/*
 * Lays out plain data records that travel as raw bytes. The StartCall and PostCallback templates
 * of FSteamSimulation read a record's k_iCallback and sizeof and hand them on with its address, so
 * the id is what tells a receiver how to read the bytes. Those templates also assert that a record
 * is trivially copyable, which rules out members such as std::string. SteamUGCDetails_t has no
 * callback id and so cannot go through them. The size checks rely on 64-bit ids being aligned to 8
 * bytes and stop the build where they are not.
 */
#pragma once
// The records of ISteamUGC: an item's details as a query returns them, the call results of
// queries, of publishing and of the user's side, and the download and subscription callbacks. Each call result carries its callback id; the sizes are fixed so that
// a record copied byte for byte keeps its meaning. Flags are bytes (non-zero is true), so a record
// from anywhere never holds an invalid bool.
#include "ISteamUGC.h"
#include "SteamApiTypes.h"
#include <cstddef>
#include <cstdint>

// The ids below run from 3401 to 3418 but not in order of declaration: delete has offset 17 and
// stands between 4 and 5. Search the whole list before giving a new record an offset, since two
// records with one id could not be told apart.
inline constexpr int k_iSteamUGCCallbacks = 3400;

// Array sizes in bytes, terminating zero included, so a title has room for 128 bytes of text.
// Changing one changes the layout of SteamUGCDetails_t.
inline constexpr int k_cchPublishedDocumentTitleMax = 129;
inline constexpr int k_cchPublishedDocumentDescriptionMax = 8000;
inline constexpr int k_cchTagListMax = 1025;
inline constexpr int k_cchPublishedFileURLMax = 256;

struct SteamUGCDetails_t
{
    PublishedFileId_t PublishedFileId;
    EResult Result;
    EWorkshopFileType FileType;
    AppId_t CreatorAppID;
    AppId_t ConsumerAppID;
    char Title[k_cchPublishedDocumentTitleMax];
    char Description[k_cchPublishedDocumentDescriptionMax];
    std::uint64_t SteamIDOwner;
    std::uint32_t TimeCreated;
    std::uint32_t TimeUpdated;
    std::uint32_t TimeAddedToUserList;
    ERemoteStoragePublishedFileVisibility Visibility;
    std::uint8_t bBanned;
    std::uint8_t bAcceptedForUse;
    // When non-zero, Tags holds only part of the item's tag list.
    std::uint8_t bTagsTruncated;
    char Tags[k_cchTagListMax];  // comma-separated
    UGCHandle_t File;
    UGCHandle_t PreviewFile;
    char FileName[k_cchFilenameMax];
    // Signed 32-bit counts: a size of 2 GiB or more does not fit.
    std::int32_t FileSize;
    std::int32_t PreviewFileSize;
    char URL[k_cchPublishedFileURLMax];
    std::uint32_t VotesUp;
    std::uint32_t VotesDown;
    float Score;
    std::uint32_t NumChildren;
};
// These are the places where padding appears: Description ends at byte 8153 and the owner's id
// moves up to 8160; Tags ends at 9212 and File moves up to 9216. The padding also hides small
// changes: a Title of 130 bytes would shift Description by one and still pass.
static_assert(offsetof(SteamUGCDetails_t, SteamIDOwner) == 8160 && offsetof(SteamUGCDetails_t, File) == 9216);
static_assert(sizeof(SteamUGCDetails_t) == 9776);

struct SteamUGCQueryCompleted_t
{
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 1;
    UGCQueryHandle_t Handle;
    EResult Result;
    // Counts this page only and bounds a loop over its results; TotalMatchingResults covers all
    // pages.
    std::uint32_t NumResultsReturned;
    std::uint32_t TotalMatchingResults;
    std::uint8_t bCachedData;
    char NextCursor[256];
};
static_assert(sizeof(SteamUGCQueryCompleted_t) == 280);

struct CreateItemResult_t
{
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 3;
    EResult Result;
    PublishedFileId_t PublishedFileId;
    std::uint8_t bUserNeedsToAcceptWorkshopLegalAgreement;
};
static_assert(sizeof(CreateItemResult_t) == 24);

// Holds the same fields as CreateItemResult_t in another order. Here the flag fits in the gap
// before the 8-byte id, giving 16 bytes; there it follows the id and padding brings the size to
// 24.
struct SubmitItemUpdateResult_t
{
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 4;
    EResult Result;
    std::uint8_t bUserNeedsToAcceptWorkshopLegalAgreement;
    PublishedFileId_t PublishedFileId;
};
static_assert(sizeof(SubmitItemUpdateResult_t) == 16);

struct DeleteItemResult_t
{
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 17;
    EResult Result;
    PublishedFileId_t PublishedFileId;
};
static_assert(sizeof(DeleteItemResult_t) == 16);

struct ItemInstalled_t
{
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 5;
    AppId_t AppID;
    PublishedFileId_t PublishedFileId;
};
static_assert(sizeof(ItemInstalled_t) == 16);

struct DownloadItemResult_t
{
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 6;
    AppId_t AppID;
    PublishedFileId_t PublishedFileId;
    EResult Result;
};
static_assert(sizeof(DownloadItemResult_t) == 24);

struct UserFavoriteItemsListChanged_t
{
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 7;
    PublishedFileId_t PublishedFileId;
    EResult Result;
    // Zero means the request was a removal; one record reports both directions.
    std::uint8_t bWasAddRequest;
};
static_assert(sizeof(UserFavoriteItemsListChanged_t) == 16);

struct SetUserItemVoteResult_t
{
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 8;
    PublishedFileId_t PublishedFileId;
    EResult Result;
    std::uint8_t bVoteUp;
};
static_assert(sizeof(SetUserItemVoteResult_t) == 16);

// Reading a vote takes three flags where setting one takes a single flag, because the answer can
// also be that the vote was skipped.
struct GetUserItemVoteResult_t
{
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 9;
    PublishedFileId_t PublishedFileId;
    EResult Result;
    std::uint8_t bVotedUp;
    std::uint8_t bVotedDown;
    std::uint8_t bVoteSkipped;
};
static_assert(sizeof(GetUserItemVoteResult_t) == 16);

struct StartPlaytimeTrackingResult_t
{
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 10;
    EResult Result;
};
static_assert(sizeof(StartPlaytimeTrackingResult_t) == 4);

struct StopPlaytimeTrackingResult_t
{
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 11;
    EResult Result;
};
static_assert(sizeof(StopPlaytimeTrackingResult_t) == 4);

struct AddUGCDependencyResult_t
{
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 12;
    EResult Result;
    PublishedFileId_t PublishedFileId;
    PublishedFileId_t ChildPublishedFileId;
};
static_assert(sizeof(AddUGCDependencyResult_t) == 24);

struct RemoveUGCDependencyResult_t
{
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 13;
    EResult Result;
    PublishedFileId_t PublishedFileId;
    PublishedFileId_t ChildPublishedFileId;
};
static_assert(sizeof(RemoveUGCDependencyResult_t) == 24);

// As large as the two item dependency records, so the size cannot tell them apart. AppID fills
// only bytes 16 to 19; read as a ChildPublishedFileId, it would take in four bytes of padding.
struct AddAppDependencyResult_t
{
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 14;
    EResult Result;
    PublishedFileId_t PublishedFileId;
    AppId_t AppID;
};
static_assert(sizeof(AddAppDependencyResult_t) == 24);

struct RemoveAppDependencyResult_t
{
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 15;
    EResult Result;
    PublishedFileId_t PublishedFileId;
    AppId_t AppID;
};
static_assert(sizeof(RemoveAppDependencyResult_t) == 24);

// Steam reports up to 32 app dependencies per answer; slots beyond NumAppDependencies are 0.
inline constexpr int k_cAppDependenciesPerResult = 32;

struct GetAppDependenciesResult_t
{
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 16;
    EResult Result;
    PublishedFileId_t PublishedFileId;
    // Zero the whole record (GetAppDependenciesResult_t R{}) before filling it, or the unused
    // slots hold leftover values. An item with 40 dependencies does not fit in one answer: the
    // total says 40 while a full answer counts 32.
    AppId_t AppIDs[k_cAppDependenciesPerResult];
    std::uint32_t NumAppDependencies;
    std::uint32_t TotalNumAppDependencies;
};
static_assert(offsetof(GetAppDependenciesResult_t, NumAppDependencies) == 144 &&
              offsetof(GetAppDependenciesResult_t, TotalNumAppDependencies) == 148);
static_assert(sizeof(GetAppDependenciesResult_t) == 152);

// Says that the list changed but not how, so a receiver has to ask for the list again.
struct UserSubscribedItemsListChanged_t
{
    static constexpr int k_iCallback = k_iSteamUGCCallbacks + 18;
    AppId_t AppID;
};
static_assert(sizeof(UserSubscribedItemsListChanged_t) == 4);
