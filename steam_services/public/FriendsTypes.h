/*
 * Defines the script-side values that Friends data is turned into before listeners see it. A
 * record from Steam goes through the static FromRecord of its struct, and the struct is then the
 * payload of a delegate declared at the end. The enumerations follow different numbering rules:
 * some repeat Steam's values, some are positions or bit numbers, so a plain cast is not right for
 * all of them. Field defaults stand for "nothing received yet".
 */
#pragma once
// The script types of the Friends interface: its enumerations, the structs its events and call
// results deliver (each made from Steam's record by FromRecord), and their delegates.
#include "QuillonCallResult.h"
#include "SteamFriendsRecords.h"
#include "SteamID.h"
#include "SteamResult.h"
#include <vector>

// A forward declaration is enough, since only a pointer to the texture is held here.
class UTexture2D;

enum class ESteamPersonaState : uint8
{
    Offline = 0,
    Online = 1,
    Busy = 2,
    Away = 3,
    Snooze = 4,
    LookingToTrade = 5,
    LookingToPlay = 6,
    // One past the last named state: a bound for loops and range checks, not a state to show.
    Max = 7,
};
VENUM(ESteamPersonaState)

enum class ESteamFriendRelationship : uint8
{
    None = 0,
    Blocked = 1,
    RequestRecipient = 2,
    Friend = 3,
    RequestInitiator = 4,
    Ignored = 5,
    IgnoredFriend = 6,
    // Keeps its place so that 7 stays taken and Max stays 8, in step with Steam's numbering.
    Suggested_DEPRECATED = 7,
    Max = 8,
};
VENUM(ESteamFriendRelationship)

// Positions in a list of flags, not Steam's bits: UFriends folds a list into Steam's flag word.
enum class ESteamFriendFlags : uint8
{
    None = 0,
    Blocked = 1,
    FriendshipRequested = 2,
    // Position 3, while Steam's bit for it is 0x04. Casting this value to a Steam flag would give
    // 3, which is Blocked and FriendshipRequested together.
    Immediate = 3,
    ClanMember = 4,
    OnGameServer = 5,
    // No shift of the position gives Steam's bit throughout: OnGameServer at 5 is 0x10, but
    // RequestingFriendship at 6 is 0x80, because Steam's flags have gaps. The mapping has to be
    // made value by value, and a new entry needs its own.
    RequestingFriendship = 6,
    RequestingInfo = 7,
    Ignored = 8,
    IgnoredFriend = 9,
    ChatMember = 10,
    All = 11,
};
VENUM(ESteamFriendFlags)

// Steam's restriction bits.
enum class ESteamUserRestriction : uint8
{
    None = 0,
    Unknown = 1,
    // From here on the values are single bits and can occur together: 6 means AnyChat and
    // VoiceChat, though no enumerator has that value. Test a restriction with a bitwise and, not
    // with equality.
    AnyChat = 2,
    VoiceChat = 4,
    GroupChat = 8,
    Rating = 16,
    GameInvites = 32,
    Trading = 64,
};
VENUM(ESteamUserRestriction)

// The numbers of the bits of Steam's persona-change flags.
enum class ESteamPersonaChange : uint8
{
    // Bit n of the flag word is tested as 1 << n, so Name is 0x1 and Avatar, number 6, is 0x40.
    // The masks themselves would not fit the uint8 base: SteamLevel, number 13, is 8192.
    Name = 0,
    Status = 1,
    ComeOnline = 2,
    GoneOffline = 3,
    GamePlayed = 4,
    GameServer = 5,
    Avatar = 6,
    JoinedSource = 7,
    LeftSource = 8,
    RelationshipChanged = 9,
    NameFirstSet = 10,
    FacebookInfo = 11,
    Nickname = 12,
    SteamLevel = 13,
};
VENUM(ESteamPersonaChange)

enum class ESteamOverlayToStoreFlag : uint8
{
    None = 0,
    AddToCart = 1,
    AddToCartAndShow = 2,
};
VENUM(ESteamOverlayToStoreFlag)

enum class ESteamActivateGameOverlayToWebPageMode : uint8
{
    Default = 0,
    Modal = 1,
};
VENUM(ESteamActivateGameOverlayToWebPageMode)

enum class ESteamChatEntryType : uint8
{
    Invalid = 0,
    ChatMsg = 1,
    Typing = 2,
    InviteGame = 3,
    Emote = 4,
    // The numbers are Steam's and skip 5 here, and 12 and 13 further on. Do not close the gaps or
    // use the values as indexes into a dense table.
    LeftConversation = 6,
    Entered = 7,
    WasKicked = 8,
    WasBanned = 9,
    Disconnected = 10,
    HistoricalChat = 11,
    LinkBlocked = 14,
};
VENUM(ESteamChatEntryType)

enum class ESteamChatRoomEnterResponse : uint8
{
    None = 0,
    // Success is 1, not 0, so a response left at its default None does not pass for an accepted
    // join.
    Success = 1,
    DoesntExist = 2,
    NotAllowed = 3,
    Full = 4,
    Error = 5,
    Banned = 6,
    Limited = 7,
    ClanDisabled = 8,
    CommunityBan = 9,
    MemberBlockedYou = 10,
    YouBlockedMember = 11,
    // Steam's number again, after a gap from 12 to 14.
    RatelimitExceeded = 15,
};
VENUM(ESteamChatRoomEnterResponse)

struct FAvatarImageLoaded
{
    // Unlike the other record structs here, this one has no equality operator. Its FromRecord
    // creates an object, so converting the same record twice would not give equal pointers.
    VSTRUCT(FAvatarImageLoaded)
    FSteamID SteamID;
    UTexture2D* Image = nullptr;  // null when the image has no size
    // Game thread: makes the texture.
    static FAvatarImageLoaded FromRecord(const AvatarImageLoaded_t& Record);
};

struct FFriendRichPresenceUpdate
{
    VSTRUCT(FFriendRichPresenceUpdate)
    FSteamID SteamIDFriend;
    int32 AppID = 0;
    static FFriendRichPresenceUpdate FromRecord(const FriendRichPresenceUpdate_t& Record);
    // Defaulted, so it compares member by member and takes in a field added later; such a field's
    // type must have an equality operator itself.
    bool operator==(const FFriendRichPresenceUpdate&) const = default;
};

struct FGameConnectedChatJoin
{
    VSTRUCT(FGameConnectedChatJoin)
    FSteamID SteamIDClanChat;
    FSteamID SteamIDUser;
    static FGameConnectedChatJoin FromRecord(const GameConnectedChatJoin_t& Record);
    bool operator==(const FGameConnectedChatJoin&) const = default;
};

struct FGameConnectedChatLeave
{
    VSTRUCT(FGameConnectedChatLeave)
    FSteamID SteamIDClanChat;
    FSteamID SteamIDUser;
    // Tells a removal from a lost connection, which bDropped marks. With both false the user left
    // of their own accord.
    bool bKicked = false;
    bool bDropped = false;
    static FGameConnectedChatLeave FromRecord(const GameConnectedChatLeave_t& Record);
    bool operator==(const FGameConnectedChatLeave&) const = default;
};

struct FGameConnectedClanChatMsg
{
    VSTRUCT(FGameConnectedClanChatMsg)
    FSteamID SteamIDUser;
    FSteamID SteamIDClanChat;
    // The event brings an index, not the text. The message is read from Steam with this number
    // together with the chat's id, so both must be kept.
    int32 MessageID = 0;
    static FGameConnectedClanChatMsg FromRecord(const GameConnectedClanChatMsg_t& Record);
    bool operator==(const FGameConnectedClanChatMsg&) const = default;
};

struct FGameConnectedFriendChatMsg
{
    VSTRUCT(FGameConnectedFriendChatMsg)
    FSteamID SteamIDUser;
    // Here the index goes with the friend's id: a chat between two users has no chat id of its
    // own.
    int32 MessageID = 0;
    static FGameConnectedFriendChatMsg FromRecord(const GameConnectedFriendChatMsg_t& Record);
    bool operator==(const FGameConnectedFriendChatMsg&) const = default;
};

struct FGameLobbyJoinRequested
{
    VSTRUCT(FGameLobbyJoinRequested)
    FSteamID SteamIDLobby;
    // The lobby id alone is enough to join; this one tells through whom the request came.
    FSteamID SteamIDFriend;
    static FGameLobbyJoinRequested FromRecord(const GameLobbyJoinRequested_t& Record);
    bool operator==(const FGameLobbyJoinRequested&) const = default;
};

struct FGameOverlayActivated
{
    VSTRUCT(FGameOverlayActivated)
    bool bActive = false;
    static FGameOverlayActivated FromRecord(const GameOverlayActivated_t& Record);
    bool operator==(const FGameOverlayActivated&) const = default;
};

struct FGameRichPresenceJoinRequested
{
    VSTRUCT(FGameRichPresenceJoinRequested)
    FSteamID SteamIDFriend;
    // Held as an FString rather than as a pointer into Steam's record, which is not to be relied
    // on after the callback returns.
    FString Connect;
    static FGameRichPresenceJoinRequested FromRecord(const GameRichPresenceJoinRequested_t& Record);
    bool operator==(const FGameRichPresenceJoinRequested&) const = default;
};

struct FGameServerChangeRequested
{
    VSTRUCT(FGameServerChangeRequested)
    FString Server;
    FString Password;
    static FGameServerChangeRequested FromRecord(const GameServerChangeRequested_t& Record);
    bool operator==(const FGameServerChangeRequested&) const = default;
};

struct FPersonaStateChange
{
    VSTRUCT(FPersonaStateChange)
    FSteamID SteamID;
    // One entry for each change found in Steam's flag word: 0x41 has bits 0 and 6 set and stands
    // for Name and Avatar. One event can thus report several changes, and a listener should search
    // the list rather than look at its first entry.
    std::vector<ESteamPersonaChange> Flags;
    static FPersonaStateChange FromRecord(const PersonaStateChange_t& Record);
    bool operator==(const FPersonaStateChange&) const = default;
};

struct FSetPersonaNameResponse
{
    VSTRUCT(FSetPersonaNameResponse)
    ESteamResult Result = ESteamResult::None;
    // Kept apart from bLocalSuccess although the call's success test needs both, so that a
    // listener can tell a name changed only locally from one not changed at all.
    bool bSuccess = false;
    bool bLocalSuccess = false;
    static FSetPersonaNameResponse FromRecord(const SetPersonaNameResponse_t& Record);
    bool operator==(const FSetPersonaNameResponse&) const = default;
};

struct FJoinClanChatRoomCompletionResult
{
    VSTRUCT(FJoinClanChatRoomCompletionResult)
    FSteamID SteamIDClanChat;
    // Holds the reason when a join is refused, so it is worth reading on failure too.
    ESteamChatRoomEnterResponse ChatRoomEnterResponse = ESteamChatRoomEnterResponse::None;
    static FJoinClanChatRoomCompletionResult FromRecord(const JoinClanChatRoomCompletionResult_t& Record);
    bool operator==(const FJoinClanChatRoomCompletionResult&) const = default;
};

struct FClanOfficerListResponse
{
    VSTRUCT(FClanOfficerListResponse)
    FSteamID SteamIDClan;
    // A count, not the officers. Their ids are read from Steam by index, from 0 to Officers - 1,
    // once this result is in.
    int32 Officers = 0;
    bool bSuccess = false;
    static FClanOfficerListResponse FromRecord(const ClanOfficerListResponse_t& Record);
    bool operator==(const FClanOfficerListResponse&) const = default;
};

struct FDownloadClanActivityCountsResult
{
    // Reports only that the download is done; the numbers stay with Steam and are asked for clan
    // by clan afterwards.
    VSTRUCT(FDownloadClanActivityCountsResult)
    bool bSuccess = false;
    static FDownloadClanActivityCountsResult FromRecord(const DownloadClanActivityCountsResult_t& Record);
    bool operator==(const FDownloadClanActivityCountsResult&) const = default;
};

struct FFriendsEnumerateFollowingList
{
    VSTRUCT(FFriendsEnumerateFollowingList)
    ESteamResult Result = ESteamResult::None;
    std::vector<FSteamID> SteamIDs;  // the first Results ids of Steam's page, at most 50
    // The size of this page, not of the whole list.
    int32 Results = 0;
    // The size of the whole list, which tells when to stop. With 120 followed users and full
    // pages, start indexes 0, 50 and 100 give Results of 50, 50 and 20, and 100 + 20 reaches the
    // total.
    int32 TotalResult = 0;
    static FFriendsEnumerateFollowingList FromRecord(const FriendsEnumerateFollowingList_t& Record);
    bool operator==(const FFriendsEnumerateFollowingList&) const = default;
};

struct FFriendsGetFollowerCount
{
    VSTRUCT(FFriendsGetFollowerCount)
    ESteamResult Result = ESteamResult::None;
    FSteamID SteamID;
    // 0 is both the default and a real answer, so read Result first.
    int32 Count = 0;
    static FFriendsGetFollowerCount FromRecord(const FriendsGetFollowerCount_t& Record);
    bool operator==(const FFriendsGetFollowerCount&) const = default;
};

struct FFriendsIsFollowing
{
    VSTRUCT(FFriendsIsFollowing)
    ESteamResult Result = ESteamResult::None;
    FSteamID SteamID;
    // False also before any answer, so it means "not following" only when Result reports success.
    bool bIsFollowing = false;
    static FFriendsIsFollowing FromRecord(const FriendsIsFollowing_t& Record);
    bool operator==(const FFriendsIsFollowing&) const = default;
};

// The events.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAvatarImageLoaded, const FAvatarImageLoaded&, Data);
// The payload is passed by const reference; a listener that needs it after its call returns must
// copy it.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnFriendRichPresenceUpdate, const FFriendRichPresenceUpdate&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGameConnectedChatJoin, const FGameConnectedChatJoin&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGameConnectedChatLeave, const FGameConnectedChatLeave&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGameConnectedClanChatMsg, const FGameConnectedClanChatMsg&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGameConnectedFriendChatMsg, const FGameConnectedFriendChatMsg&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGameLobbyJoinRequested, const FGameLobbyJoinRequested&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGameOverlayActivated, const FGameOverlayActivated&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGameRichPresenceJoinRequested, const FGameRichPresenceJoinRequested&,
                                            Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGameServerChangeRequested, const FGameServerChangeRequested&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnPersonaStateChange, const FPersonaStateChange&, Data);
// This struct and the three after it serve twice: as an event's payload here and in the
// call-result delegates below. The following-list, is-following and follower-count structs have
// only the latter, so their answers reach only the caller who asked.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSetPersonaNameResponse, const FSetPersonaNameResponse&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnJoinClanChatRoomCompletionResult,
                                            const FJoinClanChatRoomCompletionResult&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnClanOfficerListResponse, const FClanOfficerListResponse&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDownloadClanActivityCountsResult,
                                            const FDownloadClanActivityCountsResult&, Data);

// The call results.
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FSetPersonaNameResponse, FOnSetPersonaNameResponseCallback,
                                      FOnSetPersonaNameResponseAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FDownloadClanActivityCountsResult, FOnDownloadClanActivityCountsResultCallback,
                                      FOnDownloadClanActivityCountsResultAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FClanOfficerListResponse, FOnClanOfficerListResponseCallback,
                                      FOnClanOfficerListResponseAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FJoinClanChatRoomCompletionResult, FOnJoinClanChatRoomCompletionResultCallback,
                                      FOnJoinClanChatRoomCompletionResultAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FFriendsEnumerateFollowingList, FOnFriendsEnumerateFollowingListCallback,
                                      FOnFriendsEnumerateFollowingListAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FFriendsIsFollowing, FOnFriendsIsFollowingCallback,
                                      FOnFriendsIsFollowingAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FFriendsGetFollowerCount, FOnFriendsGetFollowerCountCallback,
                                      FOnFriendsGetFollowerCountAsyncCallback)

// The node that waits for a user's information.
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnRequestUserInformationCallback)
