/*
 * Describes each asynchronous Friends call as a constant: a task name, the interface accessor, a
 * lambda that starts the call, a test of the finished record and the converter to the script
 * struct. Request and success rule thus stand in one place for both the node and the delegate
 * form. The lambdas capture nothing, which lets the rows be constexpr and serve as template
 * arguments.
 */
#pragma once
// The call results of the Friends interface, one row each (QuillonCallResult.h). Their nodes are
// in FriendsAsyncActions.h; their callback-delegate forms are functions of UFriends.
#include "FriendsTypes.h"
#include "ISteamFriends.h"
#include "QuillonSteamCall.h"

namespace FriendsCalls
{
// Both flags must be set: a name changed locally but refused by the server (bLocalSuccess 1,
// bSuccess 0) counts as failure.
inline constexpr auto SetPersonaName = QuillonCallResult<SetPersonaNameResponse_t>(
    "FOnlineAsyncTaskQuillonFriendsSetPersonaName", &SteamFriends,
    [](ISteamFriends& Friends, const FString& Name) { return Friends.SetPersonaName(Name.c_str()); },
    [](const SetPersonaNameResponse_t& Record) { return Record.bSuccess != 0 && Record.bLocalSuccess != 0; },
    &FSetPersonaNameResponse::FromRecord);

inline constexpr auto DownloadClanActivityCounts = QuillonCallResult<DownloadClanActivityCountsResult_t>(
    "FOnlineAsyncTaskQuillonFriendsDownloadClanActivityCounts", &SteamFriends,
    [](ISteamFriends& Friends, const std::vector<FSteamID>& SteamIDClans) {
        // A named vector, because the pointer passed below must stay valid until Steam's function
        // returns. An empty list gives a count of 0.
        std::vector<CSteamID> Clans = QuillonSteam::ToCSteamIDs(SteamIDClans);
        return Friends.DownloadClanActivityCounts(Clans.data(), static_cast<int>(Clans.size()));
    },
    [](const DownloadClanActivityCountsResult_t& Record) { return Record.bSuccess != 0; },
    &FDownloadClanActivityCountsResult::FromRecord);

inline constexpr auto RequestClanOfficerList = QuillonCallResult<ClanOfficerListResponse_t>(
    "FOnlineAsyncTaskQuillonRequestClanOfficerList", &SteamFriends,
    [](ISteamFriends& Friends, const FSteamID& SteamIDClan) {
        return Friends.RequestClanOfficerList(SteamIDClan.ToCSteamID());
    },
    [](const ClanOfficerListResponse_t& Record) { return Record.bSuccess != 0; },
    &FClanOfficerListResponse::FromRecord);

inline constexpr auto JoinClanChatRoom = QuillonCallResult<JoinClanChatRoomCompletionResult_t>(
    "FOnlineAsyncTaskQuillonFriendsJoinClanChatRoom", &SteamFriends,
    [](ISteamFriends& Friends, const FSteamID& SteamIDClan) {
        return Friends.JoinClanChatRoom(SteamIDClan.ToCSteamID());
    },
    // Steam completes a refused join as well: its enter response says whether the user got in.
    [](const JoinClanChatRoomCompletionResult_t& Record) {
        // A full room, for example, completes with response 4 rather than 1, so the test is false.
        return Record.ChatRoomEnterResponse == k_EChatRoomEnterResponseSuccess;
    },
    &FJoinClanChatRoomCompletionResult::FromRecord);

inline constexpr auto EnumerateFollowingList = QuillonCallResult<FriendsEnumerateFollowingList_t>(
    "FOnlineAsyncTaskQuillonFriendsEnumerateFollowingList", &SteamFriends,
    [](ISteamFriends& Friends, int32 StartIndex) {
        // Scripts pass a signed index and Steam takes an unsigned one, so callers must keep to 0
        // or more: -1 would arrive as 4294967295.
        return Friends.EnumerateFollowingList(static_cast<std::uint32_t>(StartIndex));
    },
    QuillonSuccess::ResultOK, &FFriendsEnumerateFollowingList::FromRecord);

// Success means that Steam answered the question; the answer itself may still be no.
inline constexpr auto IsFollowing = QuillonCallResult<FriendsIsFollowing_t>(
    "FOnlineAsyncTaskQuillonFriendsIsFollowing", &SteamFriends,
    [](ISteamFriends& Friends, const FSteamID& SteamID) { return Friends.IsFollowing(SteamID.ToCSteamID()); },
    QuillonSuccess::ResultOK, &FFriendsIsFollowing::FromRecord);

inline constexpr auto GetFollowerCount = QuillonCallResult<FriendsGetFollowerCount_t>(
    "FOnlineAsyncTaskQuillonFriendsGetFollowerCount", &SteamFriends,
    [](ISteamFriends& Friends, const FSteamID& SteamID) { return Friends.GetFollowerCount(SteamID.ToCSteamID()); },
    QuillonSuccess::ResultOK, &FFriendsGetFollowerCount::FromRecord);
}  // namespace FriendsCalls
