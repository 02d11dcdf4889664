/*
 * Declares the abstract interface to Steam's social features together with the enums and the
 * record its methods exchange. Lists are read in pairs, a count first and then entries by index,
 * and the index has meaning only for the same selection that was counted. Slow requests return a
 * SteamAPICall_t whose result arrives later, or are followed by a callback; the other methods
 * answer at once. SteamFriends() looks up the implementation for the client's user.
 */
#pragma once
// Steam's social layer: the local persona, friends, friend groups, co-play history, clans and their
// chat, rich presence, the overlay, avatars and followers.
#include "CSteamID.h"
#include "SteamApiInternal.h"
#include <cstdint>

// The values are consecutive, and k_EPersonaStateMax is their count, not a state. The fixed 32-bit
// type keeps the size the same wherever the enum is stored in a record.
enum EPersonaState : std::int32_t
{
    k_EPersonaStateOffline = 0,
    k_EPersonaStateOnline = 1,
    k_EPersonaStateBusy = 2,
    k_EPersonaStateAway = 3,
    k_EPersonaStateSnooze = 4,
    k_EPersonaStateLookingToTrade = 5,
    k_EPersonaStateLookingToPlay = 6,
    k_EPersonaStateMax = 7,
};

// One value at a time, unlike EFriendFlags, whose numbers differ: a friend is 3 here but is
// selected with flag 0x04.
enum EFriendRelationship : std::int32_t
{
    k_EFriendRelationshipNone = 0,
    k_EFriendRelationshipBlocked = 1,
    k_EFriendRelationshipRequestRecipient = 2,
    k_EFriendRelationshipFriend = 3,
    k_EFriendRelationshipRequestInitiator = 4,
    k_EFriendRelationshipIgnored = 5,
    k_EFriendRelationshipIgnoredFriend = 6,
    k_EFriendRelationshipSuggested = 7,
    k_EFriendRelationshipMax = 8,
};

// Bits of the flag word that selects friends.
enum EFriendFlags : std::int32_t
{
    // None has no bits, so it selects nobody by a bit test. Flags combine with a bitwise or:
    // blocked and immediate together are 0x01 | 0x04 = 0x05.
    k_EFriendFlagNone = 0x00,
    k_EFriendFlagBlocked = 0x01,
    k_EFriendFlagFriendshipRequested = 0x02,
    k_EFriendFlagImmediate = 0x04,
    k_EFriendFlagClanMember = 0x08,
    k_EFriendFlagOnGameServer = 0x10,
    k_EFriendFlagRequestingFriendship = 0x80,
    k_EFriendFlagRequestingInfo = 0x100,
    k_EFriendFlagIgnored = 0x200,
    k_EFriendFlagIgnoredFriend = 0x400,
    k_EFriendFlagChatMember = 0x1000,
    // Covers the low 16 bits, including those that have no name here.
    k_EFriendFlagAll = 0xFFFF,
};

// Bits of the user-restriction word.
enum EUserRestriction : std::uint32_t
{
    // Zero means no restriction. Several can apply at once, so test single bits: 66 is
    // voice-independent chat (2) plus trading (64).
    k_nUserRestrictionNone = 0,
    k_nUserRestrictionUnknown = 1,
    k_nUserRestrictionAnyChat = 2,
    k_nUserRestrictionVoiceChat = 4,
    k_nUserRestrictionGroupChat = 8,
    k_nUserRestrictionRating = 16,
    k_nUserRestrictionGameInvites = 32,
    k_nUserRestrictionTrading = 64,
};

// Bits of a persona-state change's flag word.
enum EPersonaChange : std::int32_t
{
    // One change can carry several reasons; a new name together with a new avatar is 0x0001 |
    // 0x0040 = 0x0041. Test for a bit and not for equality.
    k_EPersonaChangeName = 0x0001,
    k_EPersonaChangeStatus = 0x0002,
    k_EPersonaChangeComeOnline = 0x0004,
    k_EPersonaChangeGoneOffline = 0x0008,
    k_EPersonaChangeGamePlayed = 0x0010,
    k_EPersonaChangeGameServer = 0x0020,
    k_EPersonaChangeAvatar = 0x0040,
    k_EPersonaChangeJoinedSource = 0x0080,
    k_EPersonaChangeLeftSource = 0x0100,
    k_EPersonaChangeRelationshipChanged = 0x0200,
    k_EPersonaChangeNameFirstSet = 0x0400,
    k_EPersonaChangeFacebookInfo = 0x0800,
    k_EPersonaChangeNickname = 0x1000,
    k_EPersonaChangeSteamLevel = 0x2000,
};

// These are alternatives and not bits to combine; the last one adds to the cart and also shows it.
enum EOverlayToStoreFlag : std::int32_t
{
    k_EOverlayToStoreFlag_None = 0,
    k_EOverlayToStoreFlag_AddToCart = 1,
    k_EOverlayToStoreFlag_AddToCartAndShow = 2,
};

enum EActivateGameOverlayToWebPageMode : std::int32_t
{
    k_EActivateGameOverlayToWebPageMode_Default = 0,
    k_EActivateGameOverlayToWebPageMode_Modal = 1,
};

// The numbering has gaps at 5, 12 and 13, so the values do not suit a loop or a dense table.
enum EChatEntryType : std::int32_t
{
    k_EChatEntryTypeInvalid = 0,
    k_EChatEntryTypeChatMsg = 1,
    k_EChatEntryTypeTyping = 2,
    k_EChatEntryTypeInviteGame = 3,
    k_EChatEntryTypeEmote = 4,
    k_EChatEntryTypeLeftConversation = 6,
    k_EChatEntryTypeEntered = 7,
    k_EChatEntryTypeWasKicked = 8,
    k_EChatEntryTypeWasBanned = 9,
    k_EChatEntryTypeDisconnected = 10,
    k_EChatEntryTypeHistoricalChat = 11,
    k_EChatEntryTypeLinkBlocked = 14,
};

// Success is 1, not 0, so a response must be compared with the named value; used as a truth value,
// every refusal would count as success too. The numbers from 12 to 14 are not used.
enum EChatRoomEnterResponse : std::int32_t
{
    k_EChatRoomEnterResponseSuccess = 1,
    k_EChatRoomEnterResponseDoesntExist = 2,
    k_EChatRoomEnterResponseNotAllowed = 3,
    k_EChatRoomEnterResponseFull = 4,
    k_EChatRoomEnterResponseError = 5,
    k_EChatRoomEnterResponseBanned = 6,
    k_EChatRoomEnterResponseLimited = 7,
    k_EChatRoomEnterResponseClanDisabled = 8,
    k_EChatRoomEnterResponseCommunityBan = 9,
    k_EChatRoomEnterResponseMemberBlockedYou = 10,
    k_EChatRoomEnterResponseYouBlockedMember = 11,
    k_EChatRoomEnterResponseRatelimitExceeded = 15,
};

// What a friend is playing.
struct FriendGameInfo_t
{
    // The members are ordered so that no padding arises: 8 + 4 + 2 + 2 + 8 = 24 bytes.
    std::uint64_t GameID;
    std::uint32_t GameIP;  // IPv4, most significant byte first
    std::uint16_t GamePort;
    std::uint16_t QueryPort;
    CSteamID SteamIDLobby;
};
// Stops the build if a new or reordered member changes the size of the record that callers and
// implementation share.
static_assert(sizeof(FriendGameInfo_t) == 24);

class ISteamFriends
{
public:
    // The lookup asks for the interface by this string. It stands for the exact set and order of
    // the virtual methods below, so these cannot be reordered on their own.
    static constexpr const char* Version = "SteamFriends017";

    // The local persona.
    virtual const char* GetPersonaName() = 0;
    virtual SteamAPICall_t SetPersonaName(const char* Name) = 0;  // SetPersonaNameResponse_t
    virtual EPersonaState GetPersonaState() = 0;
    virtual std::uint32_t GetUserRestrictions() = 0;

    // Friends and other known users. FriendFlags is a word of EFriendFlags bits.
    virtual int GetFriendCount(int FriendFlags) = 0;
    // Friend runs from 0 to below GetFriendCount for the same FriendFlags. With another flag word
    // the same index can name someone else.
    virtual CSteamID GetFriendByIndex(int Friend, int FriendFlags) = 0;
    virtual bool HasFriend(CSteamID Friend, int FriendFlags) = 0;
    virtual EFriendRelationship GetFriendRelationship(CSteamID Friend) = 0;
    virtual EPersonaState GetFriendPersonaState(CSteamID Friend) = 0;
    virtual const char* GetFriendPersonaName(CSteamID Friend) = 0;
    // Game is filled in for a friend who is in a game; the return value tells whether to read it.
    virtual bool GetFriendGamePlayed(CSteamID Friend, FriendGameInfo_t* Game) = 0;
    virtual const char* GetFriendPersonaNameHistory(CSteamID Friend, int PersonaName) = 0;
    virtual int GetFriendSteamLevel(CSteamID Friend) = 0;
    virtual const char* GetPlayerNickname(CSteamID Player) = 0;  // null when the player has none
    // False when the information is already there; otherwise a PersonaStateChange_t follows.
    virtual bool RequestUserInformation(CSteamID User, bool bRequireNameOnly) = 0;

    // Friend groups.
    virtual int GetFriendsGroupCount() = 0;
    // Turns a position into the group's id, which the methods below take. The two are different
    // numbers: a sole group with id 1 sits at index 0.
    virtual FriendsGroupID_t GetFriendsGroupIDByIndex(int Group) = 0;
    virtual const char* GetFriendsGroupName(FriendsGroupID_t Group) = 0;
    virtual int GetFriendsGroupMembersCount(FriendsGroupID_t Group) = 0;
    // MembersCount is the room in Members, in ids and not bytes. Size the array with
    // GetFriendsGroupMembersCount first.
    virtual void GetFriendsGroupMembersList(FriendsGroupID_t Group, CSteamID* Members, int MembersCount) = 0;

    // Sources: clans, chats and game servers that friends are in.
    virtual int GetFriendCountFromSource(CSteamID Source) = 0;
    // Friend indexes the list that GetFriendCountFromSource counted for this same source.
    virtual CSteamID GetFriendFromSourceByIndex(CSteamID Source, int Friend) = 0;
    virtual bool IsUserInSource(CSteamID User, CSteamID Source) = 0;

    // Co-play history.
    virtual void SetPlayedWith(CSteamID UserPlayedWith) = 0;
    virtual int GetCoplayFriendCount() = 0;
    // Index from 0 to below GetCoplayFriendCount; the id it gives is what the two methods after it
    // take.
    virtual CSteamID GetCoplayFriend(int CoplayFriend) = 0;
    virtual int GetFriendCoplayTime(CSteamID Friend) = 0;
    virtual AppId_t GetFriendCoplayGame(CSteamID Friend) = 0;

    // Clans.
    virtual int GetClanCount() = 0;
    virtual CSteamID GetClanByIndex(int Clan) = 0;
    virtual const char* GetClanName(CSteamID Clan) = 0;
    virtual const char* GetClanTag(CSteamID Clan) = 0;
    // The three counts are written through the pointers, and false means that there are none to
    // read for this clan.
    virtual bool GetClanActivityCounts(CSteamID Clan, int* Online, int* InGame, int* Chatting) = 0;
    // Clans is an array of ClansToRequest ids. It refreshes the numbers that GetClanActivityCounts
    // reads, so wait for the result before reading them.
    virtual SteamAPICall_t DownloadClanActivityCounts(CSteamID* Clans, int ClansToRequest) = 0;
    // Officers are known only once this request has been answered; the owner, officer count and
    // officer index methods below depend on it.
    virtual SteamAPICall_t RequestClanOfficerList(CSteamID Clan) = 0;  // ClanOfficerListResponse_t
    virtual CSteamID GetClanOwner(CSteamID Clan) = 0;
    virtual int GetClanOfficerCount(CSteamID Clan) = 0;
    virtual CSteamID GetClanOfficerByIndex(CSteamID Clan, int Officer) = 0;
    virtual bool IsClanPublic(CSteamID Clan) = 0;
    virtual bool IsClanOfficialGameGroup(CSteamID Clan) = 0;

    // Clan chat. The room is named by its clan when joining, leaving and counting members, and by
    // the chat's own id otherwise (JoinClanChatRoomCompletionResult_t reports it).
    virtual SteamAPICall_t JoinClanChatRoom(CSteamID Clan) = 0;  // JoinClanChatRoomCompletionResult_t
    virtual bool LeaveClanChatRoom(CSteamID Clan) = 0;
    virtual int GetClanChatMemberCount(CSteamID Clan) = 0;
    // User is an index below GetClanChatMemberCount, not an account id.
    virtual CSteamID GetChatMemberByIndex(CSteamID Clan, int User) = 0;
    virtual bool SendClanChatMessage(CSteamID ClanChat, const char* Text) = 0;
    // Copies the message's text, zero-terminated, and answers its length; 0 for no such message.
    virtual int GetClanChatMessage(CSteamID ClanChat, int Message, void* Text, int TextMax, EChatEntryType* Type,
                                   CSteamID* Chatter) = 0;
    virtual bool IsClanChatAdmin(CSteamID ClanChat, CSteamID User) = 0;
    virtual bool IsClanChatWindowOpenInSteam(CSteamID ClanChat) = 0;
    virtual bool OpenClanChatWindowInSteam(CSteamID ClanChat) = 0;
    virtual bool CloseClanChatWindowInSteam(CSteamID ClanChat) = 0;

    // Friend messages.
    virtual bool SetListenForFriendsMessages(bool bInterceptEnabled) = 0;
    // Sends text to one friend, whereas SendClanChatMessage addresses a whole room.
    virtual bool ReplyToFriendMessage(CSteamID Friend, const char* Message) = 0;
    // Copies the message's text, zero-terminated, and answers its length; 0 for no such message.
    virtual int GetFriendMessage(CSteamID Friend, int MessageID, void* Data, int DataSize, EChatEntryType* Type) = 0;

    // Rich presence.
    virtual bool SetRichPresence(const char* Key, const char* Value) = 0;  // an empty value removes the key
    virtual void ClearRichPresence() = 0;
    virtual const char* GetFriendRichPresence(CSteamID Friend, const char* Key) = 0;
    virtual int GetFriendRichPresenceKeyCount(CSteamID Friend) = 0;
    // Key is an index below GetFriendRichPresenceKeyCount. The text it returns is then the key to
    // pass to GetFriendRichPresence.
    virtual const char* GetFriendRichPresenceKeyByIndex(CSteamID Friend, int Key) = 0;
    virtual void RequestFriendRichPresence(CSteamID Friend) = 0;  // FriendRichPresenceUpdate_t follows
    // ConnectString is what the invited friend's game receives to find the session.
    virtual bool InviteUserToGame(CSteamID Friend, const char* ConnectString) = 0;

    // The overlay.
    virtual void ActivateGameOverlay(const char* Dialog) = 0;
    virtual void ActivateGameOverlayToUser(const char* Dialog, CSteamID User) = 0;
    virtual void ActivateGameOverlayToWebPage(const char* URL, EActivateGameOverlayToWebPageMode Mode) = 0;
    virtual void ActivateGameOverlayToStore(AppId_t App, EOverlayToStoreFlag Flag) = 0;
    // Invites to a lobby by its id, while the variant below invites with a connect string and
    // needs no lobby.
    virtual void ActivateGameOverlayInviteDialog(CSteamID Lobby) = 0;
    virtual void ActivateGameOverlayInviteDialogConnectString(const char* ConnectString) = 0;
    virtual bool RegisterProtocolInOverlayBrowser(const char* Protocol) = 0;
    virtual void SetInGameVoiceSpeaking(CSteamID User, bool bSpeaking) = 0;

    // Avatars: an image handle for ISteamUtils, 0 for none, -1 while the image is still loading
    // (an AvatarImageLoaded_t follows).
    virtual int GetSmallFriendAvatar(CSteamID Friend) = 0;
    virtual int GetMediumFriendAvatar(CSteamID Friend) = 0;
    // Test for -1 as well as 0 before using the handle, since a loading image is not a missing
    // one.
    virtual int GetLargeFriendAvatar(CSteamID Friend) = 0;

    // Followers.
    virtual SteamAPICall_t GetFollowerCount(CSteamID User) = 0;           // FriendsGetFollowerCount_t
    virtual SteamAPICall_t IsFollowing(CSteamID User) = 0;                // FriendsIsFollowing_t
    // The list comes in parts. Start with 0 and pass the number of ids received so far as the next
    // StartIndex: after a first part of 50, ask from 50.
    virtual SteamAPICall_t EnumerateFollowingList(std::uint32_t StartIndex) = 0;  // FriendsEnumerateFollowingList_t

protected:
    // Protected and not virtual, so callers cannot delete the object through this pointer; its
    // lifetime belongs to the side that supplies it.
    ~ISteamFriends() = default;
};

inline ISteamFriends* SteamFriends() { return SteamUserInterface<ISteamFriends>(); }
