#include "SimFriendsLookup.h"
#include "SimUGC.h"
#include <algorithm>
#include <span>

namespace
{
// Adds Value once; answers whether it was new.
template <class T>
bool AddOnce(std::vector<T>& Values, const T& Value)
{
    if (SimContains(Values, Value))
        return false;
    Values.push_back(Value);
    return true;
}

// Removing what is not there reports FileNotFound.
template <class T>
EResult RemoveFrom(std::vector<T>& Values, const T& Value)
{
    return std::erase(Values, Value) > 0 ? k_EResultOK : k_EResultFileNotFound;
}

// A vote replaces the user's earlier one in the item's counts.
void CountVote(FSteamSimUGCItem& Item, const FSteamSimUGCVote& Old, const FSteamSimUGCVote& New)
{
    Item.VotesUp += static_cast<std::uint32_t>(New.bVotedUp) - static_cast<std::uint32_t>(Old.bVotedUp);
    Item.VotesDown += static_cast<std::uint32_t>(New.bVotedDown) - static_cast<std::uint32_t>(Old.bVotedDown);
}

// The call log's form of a caller's id list.
FSimArray<PublishedFileId_t> IdsArg(const PublishedFileId_t* IDs, std::uint32_t Count)
{
    return {IDs, static_cast<int>(std::min<std::uint32_t>(Count, INT32_MAX))};
}

// A caller's id list; none for a null array.
std::span<const PublishedFileId_t> Ids(const PublishedFileId_t* IDs, std::uint32_t Count)
{
    return IDs ? std::span<const PublishedFileId_t>(IDs, Count) : std::span<const PublishedFileId_t>();
}

EResult ListResult(const PublishedFileId_t* IDs, std::uint32_t Count)
{
    return IDs || Count == 0 ? k_EResultOK : k_EResultInvalidParam;
}
}  // namespace

SteamAPICall_t FSimUGC::AddItemToFavorites(AppId_t AppID, PublishedFileId_t PublishedFileID)
{
    return ItemCall(
        "AddItemToFavorites", PublishedFileID,
        [&](FSteamSimUGCItem* Item, EResult Result, FSteamSimCore& Core) {
            if (Item)
                AddOnce(Core.State.UGC.Favorites, PublishedFileID);
            return UserFavoriteItemsListChanged_t{PublishedFileID, Result, 1};
        },
        AppID, PublishedFileID);
}

SteamAPICall_t FSimUGC::RemoveItemFromFavorites(AppId_t AppID, PublishedFileId_t PublishedFileID)
{
    return ItemCall(
        "RemoveItemFromFavorites", PublishedFileID,
        [&](FSteamSimUGCItem* Item, EResult Result, FSteamSimCore& Core) {
            if (Item)
                Result = RemoveFrom(Core.State.UGC.Favorites, PublishedFileID);
            return UserFavoriteItemsListChanged_t{PublishedFileID, Result, 0};
        },
        AppID, PublishedFileID);
}

SteamAPICall_t FSimUGC::SetUserItemVote(PublishedFileId_t PublishedFileID, bool bVoteUp)
{
    return ItemCall(
        "SetUserItemVote", PublishedFileID,
        [&](FSteamSimUGCItem* Item, EResult Result, FSteamSimCore& Core) {
            if (Item)
            {
                FSteamSimUGCVote& Vote = Core.State.UGC.Votes[PublishedFileID];
                const FSteamSimUGCVote New{bVoteUp, !bVoteUp, false};
                CountVote(*Item, Vote, New);
                Vote = New;
            }
            return SetUserItemVoteResult_t{PublishedFileID, Result, bVoteUp};
        },
        PublishedFileID, bVoteUp);
}

SteamAPICall_t FSimUGC::GetUserItemVote(PublishedFileId_t PublishedFileID)
{
    return ItemCall(
        "GetUserItemVote", PublishedFileID,
        [&](FSteamSimUGCItem* Item, EResult Result, FSteamSimCore& Core) {
            FSteamSimUGCVote Vote;
            if (auto It = Core.State.UGC.Votes.find(PublishedFileID); Item && It != Core.State.UGC.Votes.end())
                Vote = It->second;
            return GetUserItemVoteResult_t{PublishedFileID, Result, Vote.bVotedUp, Vote.bVotedDown, Vote.bVoteSkipped};
        },
        PublishedFileID);
}

SteamAPICall_t FSimUGC::AddDependency(PublishedFileId_t ParentPublishedFileID, PublishedFileId_t ChildPublishedFileID)
{
    return ItemCall(
        "AddDependency", ParentPublishedFileID,
        [&](FSteamSimUGCItem* Parent, EResult Result, FSteamSimCore&) {
            if (Parent)
                AddOnce(Parent->Children, ChildPublishedFileID);
            return AddUGCDependencyResult_t{Result, ParentPublishedFileID, ChildPublishedFileID};
        },
        ParentPublishedFileID, ChildPublishedFileID);
}

SteamAPICall_t FSimUGC::RemoveDependency(PublishedFileId_t ParentPublishedFileID,
                                         PublishedFileId_t ChildPublishedFileID)
{
    return ItemCall(
        "RemoveDependency", ParentPublishedFileID,
        [&](FSteamSimUGCItem* Parent, EResult Result, FSteamSimCore&) {
            if (Parent)
                Result = RemoveFrom(Parent->Children, ChildPublishedFileID);
            return RemoveUGCDependencyResult_t{Result, ParentPublishedFileID, ChildPublishedFileID};
        },
        ParentPublishedFileID, ChildPublishedFileID);
}

SteamAPICall_t FSimUGC::AddAppDependency(PublishedFileId_t PublishedFileID, AppId_t AppID)
{
    return ItemCall(
        "AddAppDependency", PublishedFileID,
        [&](FSteamSimUGCItem* Item, EResult Result, FSteamSimCore&) {
            if (Item)
                AddOnce(Item->AppDependencies, AppID);
            return AddAppDependencyResult_t{Result, PublishedFileID, AppID};
        },
        PublishedFileID, AppID);
}

SteamAPICall_t FSimUGC::RemoveAppDependency(PublishedFileId_t PublishedFileID, AppId_t AppID)
{
    return ItemCall(
        "RemoveAppDependency", PublishedFileID,
        [&](FSteamSimUGCItem* Item, EResult Result, FSteamSimCore&) {
            if (Item)
                Result = RemoveFrom(Item->AppDependencies, AppID);
            return RemoveAppDependencyResult_t{Result, PublishedFileID, AppID};
        },
        PublishedFileID, AppID);
}

// The first 32 dependencies; the total counts them all.
SteamAPICall_t FSimUGC::GetAppDependencies(PublishedFileId_t PublishedFileID)
{
    return ItemCall(
        "GetAppDependencies", PublishedFileID,
        [&](FSteamSimUGCItem* Item, EResult Result, FSteamSimCore&) {
            GetAppDependenciesResult_t Record{};
            Record.Result = Result;
            Record.PublishedFileId = PublishedFileID;
            if (!Item)
                return Record;
            const size_t Count = std::min<size_t>(Item->AppDependencies.size(), k_cAppDependenciesPerResult);
            std::copy_n(Item->AppDependencies.begin(), Count, Record.AppIDs);
            Record.NumAppDependencies = static_cast<std::uint32_t>(Count);
            Record.TotalNumAppDependencies = static_cast<std::uint32_t>(Item->AppDependencies.size());
            return Record;
        },
        PublishedFileID);
}

// Ids the Workshop does not know are tracked all the same, as Steam does.
SteamAPICall_t FSimUGC::StartPlaytimeTracking(PublishedFileId_t* PublishedFileIDs, std::uint32_t NumPublishedFileIDs)
{
    return Answer<SteamAPICall_t>(
        "StartPlaytimeTracking",
        [&](FSteamSimCore& Core) {
            for (PublishedFileId_t ID : Ids(PublishedFileIDs, NumPublishedFileIDs))
                AddOnce(Core.State.UGC.PlaytimeTracked, ID);
            return Core.Calls.Start(StartPlaytimeTrackingResult_t{ListResult(PublishedFileIDs, NumPublishedFileIDs)});
        },
        IdsArg(PublishedFileIDs, NumPublishedFileIDs), NumPublishedFileIDs);
}

SteamAPICall_t FSimUGC::StopPlaytimeTracking(PublishedFileId_t* PublishedFileIDs, std::uint32_t NumPublishedFileIDs)
{
    return Answer<SteamAPICall_t>(
        "StopPlaytimeTracking",
        [&](FSteamSimCore& Core) {
            for (PublishedFileId_t ID : Ids(PublishedFileIDs, NumPublishedFileIDs))
                std::erase(Core.State.UGC.PlaytimeTracked, ID);
            return Core.Calls.Start(StopPlaytimeTrackingResult_t{ListResult(PublishedFileIDs, NumPublishedFileIDs)});
        },
        IdsArg(PublishedFileIDs, NumPublishedFileIDs), NumPublishedFileIDs);
}

SteamAPICall_t FSimUGC::StopPlaytimeTrackingForAllItems()
{
    return Answer<SteamAPICall_t>("StopPlaytimeTrackingForAllItems", [](FSteamSimCore& Core) {
        Core.State.UGC.PlaytimeTracked.clear();
        return Core.Calls.Start(StopPlaytimeTrackingResult_t{k_EResultOK});
    });
}
