/*
 * Carries matchmaking answers from Steam's records to scripts as plain values. A record passes
 * through its struct's static FromRecord, and the resulting copy is what a delegate delivers:
 * events have a multicast delegate alone, while a call result's struct is declared with both a
 * callback delegate and a node event. LobbyEnter_t feeds two structs, one for each of these
 * routes. The structs compare field by field, so a field added to one also takes part in its
 * equality.
 */
#pragma once
// The script types of the matchmaking interface: its enumerations, the structs its events and
// call results deliver (each made from Steam's record by FromRecord), and their delegates. The
// chat entry and enter-response enumerations are those of the friends interface.
#include "FriendsTypes.h"
#include "QuillonCallResult.h"
#include "SteamGameID.h"
#include "SteamID.h"
#include "SteamMatchmakingRecords.h"
#include "SteamResult.h"
#include <vector>

// CreateLobby casts this straight to Steam's ELobbyType, so the numbers must stay equal to
// Steam's: FriendsOnly is 1 on both sides. Reordering the entries would create lobbies of the
// wrong kind without a compile error.
enum class ESteamLobbyType : uint8
{
    Private = 0,
    FriendsOnly = 1,
    Public = 2,
    Invisible = 3,
};
VENUM(ESteamLobbyType)

// Steam's comparison is this value minus 2.
enum class ESteamLobbyComparison : uint8
{
    // The shift keeps the values unsigned, as uint8 needs: 0 stands for Steam's -2, Equal (2) for
    // 0 and NotEqual (5) for 3. Passing a value on without the subtraction would select another
    // comparison.
    EqualToOrLessThan = 0,
    LessThan = 1,
    Equal = 2,
    GreaterThan = 3,
    EqualToOrGreaterThan = 4,
    NotEqual = 5,
};
VENUM(ESteamLobbyComparison)

enum class ESteamLobbyDistanceFilter : uint8
{
    Close = 0,
    Default = 1,
    Far = 2,
    Worldwide = 3,
};
VENUM(ESteamLobbyDistanceFilter)

// Steam's bits of a favourite server's flags word.
enum class ESteamFavoriteFlags : uint8
{
    // Not a bit: masking a flags word with it gives 0 whatever the word holds, so it can't be
    // tested for like the others. A word of 3 has both Favorite and History set.
    None = 0,
    Favorite = 1,
    History = 2,
};
VENUM(ESteamFavoriteFlags)

// Steam's bits of a lobby member's state change.
enum class ESteamChatMemberStateChange : uint8
{
    // Zero means no bit is set. The others are powers of two so that one word can hold several: 10
    // is Left (2) with Kicked (8).
    None = 0,
    Entered = 1,
    Left = 2,
    Disconnected = 4,
    Kicked = 8,
    Banned = 16,
};
VENUM(ESteamChatMemberStateChange)

struct FFavoritesListAccountsUpdated
{
    VSTRUCT(FFavoritesListAccountsUpdated)
    ESteamResult Result = ESteamResult::None;
    static FFavoritesListAccountsUpdated FromRecord(const FavoritesListAccountsUpdated_t& Record);
    bool operator==(const FFavoritesListAccountsUpdated&) const = default;
};

struct FFavoritesListChanged
{
    VSTRUCT(FFavoritesListChanged)
    FString IP;
    // The query port and the connection port are kept apart because a server can answer browser
    // queries on a different port from the one players join.
    int32 QueryPort = 0;
    int32 ConnectionPort = 0;
    int32 AppID = 0;
    // A list rather than one value, since the enumeration's entries are separate bits and a server
    // can be both a favourite and in the history.
    std::vector<ESteamFavoriteFlags> Flags;
    bool bAdd = false;
    FSteamID SteamID;  // Steam sends the account id alone: the low 32 bits, the rest zero
    static FFavoritesListChanged FromRecord(const FavoritesListChanged_t& Record);
    bool operator==(const FFavoritesListChanged&) const = default;
};

struct FLobbyChatMsg
{
    VSTRUCT(FLobbyChatMsg)
    FSteamID SteamIDLobby;
    FSteamID SteamIDUser;
    ESteamChatEntryType ChatEntryType = ESteamChatEntryType::Invalid;
    // The index of the entry within the lobby's chat. The struct holds no message text; that is
    // read from Steam with the lobby's id and this index.
    int32 ChatID = 0;
    static FLobbyChatMsg FromRecord(const LobbyChatMsg_t& Record);
    bool operator==(const FLobbyChatMsg&) const = default;
};

struct FLobbyChatUpdate
{
    VSTRUCT(FLobbyChatUpdate)
    FSteamID SteamIDLobby;
    FSteamID SteamIDUserChanged;
    // Differs from SteamIDUserChanged when one user acts on another, as in a kick.
    FSteamID SteamIDMakingChange;
    std::vector<ESteamChatMemberStateChange> ChatMemberStateChange;
    static FLobbyChatUpdate FromRecord(const LobbyChatUpdate_t& Record);
    bool operator==(const FLobbyChatUpdate&) const = default;
};

struct FLobbyDataUpdate
{
    VSTRUCT(FLobbyDataUpdate)
    FSteamID SteamIDLobby;
    // Steam repeats the lobby's id here when the lobby's own data changed; a different id names
    // the member whose data did.
    FSteamID SteamIDMember;
    bool bSuccess = false;
    static FLobbyDataUpdate FromRecord(const LobbyDataUpdate_t& Record);
    bool operator==(const FLobbyDataUpdate&) const = default;
};

// The event's form of LobbyEnter_t. FJoinLobbyData is made from the same record for the join call,
// and also keeps the chat permissions.
struct FLobbyEnterData
{
    VSTRUCT(FLobbyEnterData)
    FSteamID SteamIDLobby;
    bool bLocked = false;
    // None is the value before a record is read, so a default-constructed struct doesn't look like
    // a successful entry.
    ESteamChatRoomEnterResponse ChatRoomEnterResponse = ESteamChatRoomEnterResponse::None;
    static FLobbyEnterData FromRecord(const LobbyEnter_t& Record);
    bool operator==(const FLobbyEnterData&) const = default;
};

struct FLobbyGameCreated
{
    VSTRUCT(FLobbyGameCreated)
    FSteamID SteamIDLobby;
    FSteamID SteamIDGameServer;
    FString IP;
    int32 Port = 0;
    static FLobbyGameCreated FromRecord(const LobbyGameCreated_t& Record);
    bool operator==(const FLobbyGameCreated&) const = default;
};

struct FLobbyInviteData
{
    VSTRUCT(FLobbyInviteData)
    FSteamID SteamIDUser;
    FSteamID SteamIDLobby;
    FSteamGameID GameID;
    static FLobbyInviteData FromRecord(const LobbyInvite_t& Record);
    bool operator==(const FLobbyInviteData&) const = default;
};

struct FLobbyKickedData
{
    VSTRUCT(FLobbyKickedData)
    FSteamID SteamIDLobby;
    FSteamID SteamIDAdmin;
    bool bKickedDueToDisconnect = false;
    static FLobbyKickedData FromRecord(const LobbyKicked_t& Record);
    bool operator==(const FLobbyKickedData&) const = default;
};

struct FCreateLobbyData
{
    VSTRUCT(FCreateLobbyData)
    ESteamResult Result = ESteamResult::None;
    // The CreateLobby row reports success when this id is nonzero in the record and the result is
    // OK; neither is enough alone.
    FSteamID SteamIDLobby;
    static FCreateLobbyData FromRecord(const LobbyCreated_t& Record);
    bool operator==(const FCreateLobbyData&) const = default;
};

struct FJoinLobbyData
{
    VSTRUCT(FJoinLobbyData)
    FSteamID SteamIDLobby;
    bool bLocked = false;
    // Has to be read along with the lobby id: a refused join carries the id too, and the JoinLobby
    // row counts it as a success only with the success response.
    ESteamChatRoomEnterResponse ChatRoomEnterResponse = ESteamChatRoomEnterResponse::None;
    // Steam's chat permissions. Scripts do not see them, but every copy a script makes of the
    // struct carries them.
    uint32 ChatPermissions = 0;
    static FJoinLobbyData FromRecord(const LobbyEnter_t& Record);
    // Includes ChatPermissions, so two values whose script-visible fields are all the same can
    // still compare unequal.
    bool operator==(const FJoinLobbyData&) const = default;
};

// Holds the number of matches alone. The lobby ids stay with Steam, which gives them by index from
// 0 to LobbiesMatching - 1; with 0 there is nothing to fetch.
struct FLobbyMatchList
{
    VSTRUCT(FLobbyMatchList)
    int32 LobbiesMatching = 0;
    static FLobbyMatchList FromRecord(const LobbyMatchList_t& Record);
    bool operator==(const FLobbyMatchList&) const = default;
};

// The events.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnFavoritesListAccountsUpdated, const FFavoritesListAccountsUpdated&,
                                            Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnFavoritesListChanged, const FFavoritesListChanged&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnLobbyChatMsg, const FLobbyChatMsg&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnLobbyChatUpdate, const FLobbyChatUpdate&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnLobbyDataUpdate, const FLobbyDataUpdate&, Data);
// Delivers FLobbyEnterData, so its handlers can't be shared with the join call's delegates below,
// which take FJoinLobbyData.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnLobbyEnter, const FLobbyEnterData&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnLobbyGameCreated, const FLobbyGameCreated&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnLobbyInvite, const FLobbyInviteData&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnLobbyKicked, const FLobbyKickedData&, Data);

// The call results.
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FCreateLobbyData, FOnCreateLobbyCallback, FOnCreateLobbyAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FJoinLobbyData, FOnJoinLobbyCallback, FOnJoinLobbyAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FLobbyMatchList, FOnRequestLobbyListCallback,
                                      FOnRequestLobbyListAsyncCallback)
