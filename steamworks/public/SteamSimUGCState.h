#pragma once
// What the simulated Steam knows of the Workshop: its items, the queries scripts have made, the
// item updates they have opened, and the user's side: subscriptions, installed copies, downloads,
// favourites, votes and playtime. Tests read and change it through FSteamSimulation::EditState.
#include "CSteamID.h"
#include "ISteamUGC.h"
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct FSteamSimUGCPreview
{
    std::string URLOrVideoID;
    std::string OriginalFileName;
    EItemPreviewType Type = k_EItemPreviewType_Image;

    bool operator==(const FSteamSimUGCPreview&) const = default;
};

using FSteamSimKeyValueTag = std::pair<std::string, std::string>;

struct FSteamSimUGCItem
{
    PublishedFileId_t ID = 0;
    EWorkshopFileType FileType = k_EWorkshopFileTypeCommunity;
    AppId_t CreatorAppID = 0;
    AppId_t ConsumerAppID = 0;
    std::string Title;
    std::string Description;
    CSteamID Owner;
    std::uint32_t TimeCreated = 0;
    std::uint32_t TimeUpdated = 0;
    std::uint32_t TimeAddedToUserList = 0;
    ERemoteStoragePublishedFileVisibility Visibility = k_ERemoteStoragePublishedFileVisibilityPublic;
    bool bBanned = false;
    bool bAcceptedForUse = false;
    bool bTagsTruncated = false;
    std::vector<std::string> Tags;  // reach a query's details joined with ","
    std::vector<FSteamSimKeyValueTag> KeyValueTags;
    UGCHandle_t File = 0;
    UGCHandle_t PreviewFile = 0;
    std::string FileName;
    std::int32_t FileSize = 0;
    std::int32_t PreviewFileSize = 0;
    std::string URL;
    std::string PreviewURL;
    std::uint32_t VotesUp = 0;
    std::uint32_t VotesDown = 0;
    float Score = 0.0f;
    std::vector<PublishedFileId_t> Children;
    std::string Metadata;
    std::vector<FSteamSimUGCPreview> Previews;  // the additional previews
    std::map<EItemStatistic, std::uint64_t> Statistics;
    std::string ContentFolder;
    std::string Language;
    std::vector<std::string> ChangeNotes;  // one per submitted update, oldest first
    std::vector<AppId_t> AppDependencies;
    std::uint64_t ContentSize = 0;  // what a download of the item fetches, in bytes
};

// The user's copy of an item on disk.
struct FSteamSimUGCInstall
{
    bool bNeedsUpdate = false;
    bool bLegacyItem = false;
    std::uint64_t SizeOnDisk = 0;
    std::string Folder;
    std::uint32_t TimeStamp = 0;
};

// A download Steam has been asked for. Each pump of the client's callbacks moves every running
// download on by FSteamSimUGCState::DownloadBytesPerPump; the pump that finishes one installs the
// item and posts ItemInstalled_t and DownloadItemResult_t.
struct FSteamSimUGCDownload
{
    PublishedFileId_t Item = 0;
    bool bHighPriority = false;
    bool bStarted = false;  // pending until its first pump
    std::uint64_t BytesDownloaded = 0;
    std::uint64_t BytesTotal = 0;
};

struct FSteamSimUGCVote
{
    bool bVotedUp = false;
    bool bVotedDown = false;
    bool bVoteSkipped = false;

    bool operator==(const FSteamSimUGCVote&) const = default;
};

// A query as its options left it; Results is filled when it is sent.
struct FSteamSimUGCQuery
{
    enum class EKind : std::uint8_t { User, All, Details };

    EKind Kind = EKind::All;
    AccountID_t Account = 0;
    EUserUGCList ListType = k_EUserUGCList_Published;
    EUGCQuery QueryType = k_EUGCQuery_RankedByVote;
    EUGCMatchingUGCType MatchingType = k_EUGCMatchingUGCType_Items;
    AppId_t CreatorAppID = 0;
    AppId_t ConsumerAppID = 0;
    std::uint32_t Page = 1;
    std::vector<PublishedFileId_t> RequestedIDs;  // a details query's
    std::vector<std::string> RequiredTags;
    std::vector<std::vector<std::string>> RequiredTagGroups;  // each matched by any of its tags
    std::vector<std::string> ExcludedTags;
    std::vector<FSteamSimKeyValueTag> RequiredKeyValueTags;
    bool bMatchAnyTag = false;
    bool bReturnTotalOnly = false;
    std::string SearchText;

    SteamAPICall_t SendCall = k_uAPICallInvalid;  // set once sent
    std::vector<PublishedFileId_t> Results;
    std::uint32_t TotalMatching = 0;
};

// The changes an open update records; Submit applies those that were set.
struct FSteamSimUGCUpdate
{
    AppId_t ConsumerAppID = 0;
    PublishedFileId_t Item = 0;
    std::optional<std::string> Title;
    std::optional<std::string> Description;
    std::optional<std::string> Language;
    std::optional<std::string> Metadata;
    std::optional<ERemoteStoragePublishedFileVisibility> Visibility;
    std::optional<std::vector<std::string>> Tags;
    std::optional<std::string> ContentFolder;
    std::optional<std::string> PreviewFile;
    bool bAllowLegacyUpload = false;
    std::vector<std::string> RemovedKeys;
    std::vector<FSteamSimKeyValueTag> AddedKeyValueTags;
    std::vector<FSteamSimUGCPreview> Previews;  // the item's additional previews once edited
    bool bPreviewsEdited = false;
    bool bSubmitted = false;
    // What GetItemUpdateProgress reports; a submit starts committing.
    EItemUpdateStatus Status = k_EItemUpdateStatusInvalid;
    std::uint64_t BytesProcessed = 0;
    std::uint64_t BytesTotal = 0;
};

struct FSteamSimUGCState
{
    std::vector<FSteamSimUGCItem> Items;
    std::map<UGCQueryHandle_t, FSteamSimUGCQuery> Queries;
    std::map<UGCUpdateHandle_t, FSteamSimUGCUpdate> Updates;
    UGCQueryHandle_t NextQuery = 1;
    UGCUpdateHandle_t NextUpdate = 1;
    PublishedFileId_t NextItem = 3000001;
    std::uint32_t Now = 1700000000;  // the time new and updated items get
    // Creating and submitting report it, as Steam does for a user who has not accepted it yet.
    bool bUserNeedsToAcceptWorkshopLegalAgreement = false;

    std::vector<PublishedFileId_t> Subscriptions;  // oldest first
    std::map<PublishedFileId_t, FSteamSimUGCInstall> Installed;
    std::vector<FSteamSimUGCDownload> Downloads;  // running, in the order asked
    std::uint64_t DownloadBytesPerPump = 4u << 20;
    bool bDownloadsSuspended = false;
    std::vector<PublishedFileId_t> Favorites;
    std::map<PublishedFileId_t, FSteamSimUGCVote> Votes;
    std::vector<PublishedFileId_t> PlaytimeTracked;
    // Set by BInitWorkshopForGameServer.
    DepotId_t WorkshopDepot = 0;
    std::string WorkshopFolder;
};
