/*
 * Payload layouts for friends, overlay, clan chat and follower events, with no behaviour of their
 * own. TSteamCallback registers its holder under a record's k_iCallback, gives sizeof the record
 * as the payload size and casts the delivered bytes to it, so id, size and field order must all
 * agree with what is delivered. The payload lives only while the handler runs, so a handler copies
 * out whatever it needs later. The assertions stop the build when an edit changes a record's size,
 * but swapping two fields of equal size leaves them satisfied.
 */
#pragma once
// The callbacks and call results of ISteamFriends. Each record carries its callback id; the sizes
// are fixed so that a record copied byte for byte keeps its meaning. Ids sit on 4-byte boundaries
// (CSteamID.h); flags are bytes, any non-zero value meaning true, since a record copied from Steam
// may hold any byte there.
#include "CSteamID.h"
#include "ISteamFriends.h"
#include "SteamApiTypes.h"
#include <cstdint>

// Base of the ids below: PersonaStateChange_t is 300 + 4 = 304 and SetPersonaNameResponse_t is 300
// + 47 = 347. The ids are static members, so they take no room in the records.
inline constexpr int k_iSteamFriendsCallbacks = 300;

struct PersonaStateChange_t
{
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 4;
    CSteamID SteamID;
    std::int32_t ChangeFlags;  // EPersonaChange bits
};
// 8 bytes of id and 4 of flags; an id aligned to 8 bytes would add tail padding and make this 16.
static_assert(sizeof(PersonaStateChange_t) == 12);

struct GameOverlayActivated_t
{
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 31;
    std::uint8_t bActive;
};
static_assert(sizeof(GameOverlayActivated_t) == 1);

struct GameServerChangeRequested_t
{
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 32;
    char Server[64];
    char Password[64];
};
static_assert(sizeof(GameServerChangeRequested_t) == 128);

struct GameLobbyJoinRequested_t
{
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 33;
    CSteamID SteamIDLobby;
    CSteamID SteamIDFriend;
};
static_assert(sizeof(GameLobbyJoinRequested_t) == 16);

struct AvatarImageLoaded_t
{
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 34;
    CSteamID SteamID;
    std::int32_t Image;
    std::int32_t Width;
    std::int32_t Height;
};
static_assert(sizeof(AvatarImageLoaded_t) == 20);

struct ClanOfficerListResponse_t
{
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 35;
    CSteamID SteamIDClan;
    std::int32_t Officers;
    std::uint8_t bSuccess;
};
// The fields end at 8 + 4 + 1 = 13, and three bytes of tail padding round the record up to its
// 4-byte alignment.
static_assert(sizeof(ClanOfficerListResponse_t) == 16);

struct FriendRichPresenceUpdate_t
{
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 36;
    CSteamID SteamIDFriend;
    AppId_t AppID;
};
static_assert(sizeof(FriendRichPresenceUpdate_t) == 12);

struct GameRichPresenceJoinRequested_t
{
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 37;
    CSteamID SteamIDFriend;
    char Connect[256];
};
static_assert(sizeof(GameRichPresenceJoinRequested_t) == 264);

struct GameConnectedClanChatMsg_t
{
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 38;
    CSteamID SteamIDClanChat;
    CSteamID SteamIDUser;
    std::int32_t MessageID;
};
static_assert(sizeof(GameConnectedClanChatMsg_t) == 20);

struct GameConnectedChatJoin_t
{
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 39;
    CSteamID SteamIDClanChat;
    CSteamID SteamIDUser;
};
static_assert(sizeof(GameConnectedChatJoin_t) == 16);

struct GameConnectedChatLeave_t
{
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 40;
    CSteamID SteamIDClanChat;
    CSteamID SteamIDUser;
    std::uint8_t bKicked;
    std::uint8_t bDropped;
};
// Two ids and two flags take 18 bytes; two more of padding make 20.
static_assert(sizeof(GameConnectedChatLeave_t) == 20);

struct DownloadClanActivityCountsResult_t
{
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 41;
    std::uint8_t bSuccess;
};
static_assert(sizeof(DownloadClanActivityCountsResult_t) == 1);

struct JoinClanChatRoomCompletionResult_t
{
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 42;
    CSteamID SteamIDClanChat;
    EChatRoomEnterResponse ChatRoomEnterResponse;
};
static_assert(sizeof(JoinClanChatRoomCompletionResult_t) == 12);

struct GameConnectedFriendChatMsg_t
{
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 43;
    CSteamID SteamIDUser;
    std::int32_t MessageID;
};
static_assert(sizeof(GameConnectedFriendChatMsg_t) == 12);

struct FriendsGetFollowerCount_t
{
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 44;
    EResult Result;
    // Follows Result directly at offset 4, giving 4 + 8 + 4 = 16; on an 8-byte boundary it would
    // move to offset 8 and the record would grow to 24.
    CSteamID SteamID;
    std::int32_t Count;
};
static_assert(sizeof(FriendsGetFollowerCount_t) == 16);

struct FriendsIsFollowing_t
{
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 45;
    EResult Result;
    CSteamID SteamID;
    std::uint8_t bIsFollowing;
};
static_assert(sizeof(FriendsIsFollowing_t) == 16);

// Part of the record's layout, not just a limit: the array below takes 50 * 8 = 400 bytes however
// many ids are in use, and the other three fields bring the record to 412.
inline constexpr int k_cEnumerateFollowersMax = 50;

struct FriendsEnumerateFollowingList_t
{
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 46;
    EResult Result;
    CSteamID SteamID[k_cEnumerateFollowersMax];
    std::int32_t ResultsReturned;
    std::int32_t TotalResultCount;
};
static_assert(sizeof(FriendsEnumerateFollowingList_t) == 412);

struct SetPersonaNameResponse_t
{
    static constexpr int k_iCallback = k_iSteamFriendsCallbacks + 47;
    std::uint8_t bSuccess;
    std::uint8_t bLocalSuccess;
    // Sits at offset 4, after the two flag bytes and two bytes of padding.
    EResult Result;
};
static_assert(sizeof(SetPersonaNameResponse_t) == 8);
