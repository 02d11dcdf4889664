/*
 * Turns Steam's matchmaking and lobby callback records into the plugin's own structs, and
 * registers those structs, their enums and the delegates that carry them with reflection. Each
 * FromRecord works from the one record it is given and returns a filled struct, so the conversions
 * share no state and can run in any order. Their braced returns fill fields by position, so the
 * values must stay in the order the struct expects them; swapping two IDs of the same type would
 * still compile. The reflection blocks pair a text name with a member or an enum value.
 */
#include "MatchmakingTypes.h"
#include "QuillonSteamCall.h"
#include "QuillonText.h"

using QuillonSteam::FromSteam;

FFavoritesListAccountsUpdated FFavoritesListAccountsUpdated::FromRecord(const FavoritesListAccountsUpdated_t& Record)
{
    return {ToSteamResult(Record.Result)};
}

// Only Steam's two list bits count here, favourites first.
FFavoritesListChanged FFavoritesListChanged::FromRecord(const FavoritesListChanged_t& Record)
{
    // The casts are needed because a braced list rejects an implicit narrowing from unsigned to
    // signed 32-bit. An AppID of 480 stays 480, while a value above 2147483647 would come out
    // negative. The limit of 2 passed with the flags covers bits 0 and 1, so a Flags value of 5
    // counts through bit 0 alone.
    return {QuillonText::FromIPv4(Record.IP),
            static_cast<int32>(Record.QueryPort),
            static_cast<int32>(Record.ConnPort),
            static_cast<int32>(Record.AppID),
            QuillonSteam::SetBitValues<ESteamFavoriteFlags>(Record.Flags, 2),
            Record.bAdd != 0,
            FSteamID(static_cast<uint64>(Record.AccountId))};
}

FLobbyChatMsg FLobbyChatMsg::FromRecord(const LobbyChatMsg_t& Record)
{
    // Steam's record holds no message text. ChatID is the entry's index, which together with the
    // lobby ID is what Steam needs to hand out the text.
    return {FSteamID(Record.SteamIDLobby), FSteamID(Record.SteamIDUser),
            FromSteam<ESteamChatEntryType>(Record.ChatEntryType), static_cast<int32>(Record.ChatID)};
}

// Entered, Left, Disconnected, Kicked, Banned: Steam's five bits in that order.
FLobbyChatUpdate FLobbyChatUpdate::FromRecord(const LobbyChatUpdate_t& Record)
{
    // The user whose state changed comes before the user who caused it. For a kick the two differ,
    // and swapping them would blame the wrong player. The state is a bit mask, not a single
    // number: 18 is 2 + 16, which means Left and Banned.
    return {FSteamID(Record.SteamIDLobby), FSteamID(Record.SteamIDUserChanged), FSteamID(Record.SteamIDMakingChange),
            QuillonSteam::SetBitValues<ESteamChatMemberStateChange>(Record.ChatMemberStateChange, 5)};
}

FLobbyDataUpdate FLobbyDataUpdate::FromRecord(const LobbyDataUpdate_t& Record)
{
    // Steam puts the lobby's own ID in the member field when the lobby's data changed rather than
    // a member's, so comparing the two IDs tells the cases apart.
    return {FSteamID(Record.SteamIDLobby), FSteamID(Record.SteamIDMember), Record.bSuccess != 0};
}

FLobbyEnterData FLobbyEnterData::FromRecord(const LobbyEnter_t& Record)
{
    // Steam also sends this record when entry was refused, so the response has to be checked
    // before the lobby is treated as joined.
    return {FSteamID(Record.SteamIDLobby), Record.bLocked != 0,
            FromSteam<ESteamChatRoomEnterResponse>(Record.ChatRoomEnterResponse)};
}

FLobbyGameCreated FLobbyGameCreated::FromRecord(const LobbyGameCreated_t& Record)
{
    // Steam may report a server by its ID, by address and port, or by both, so either part can be
    // zero. The port is 16 bits wide and fits int32 without loss, up to 65535.
    return {FSteamID(Record.SteamIDLobby), FSteamID(Record.SteamIDGameServer), QuillonText::FromIPv4(Record.IP),
            static_cast<int32>(Record.Port)};
}

FLobbyInviteData FLobbyInviteData::FromRecord(const LobbyInvite_t& Record)
{
    // The inviting user comes first here and the lobby second, the reverse of the other lobby
    // records.
    return {FSteamID(Record.SteamIDUser), FSteamID(Record.SteamIDLobby), FSteamGameID(Record.GameID)};
}

FLobbyKickedData FLobbyKickedData::FromRecord(const LobbyKicked_t& Record)
{
    // The admin ID can be the lobby's own ID when no user did the kicking.
    return {FSteamID(Record.SteamIDLobby), FSteamID(Record.SteamIDAdmin), Record.bKickedDueToDisconnect != 0};
}

FCreateLobbyData FCreateLobbyData::FromRecord(const LobbyCreated_t& Record)
{
    // The lobby ID means something only when Result reports success; Steam leaves it zero when
    // creation fails.
    return {ToSteamResult(Record.Result), FSteamID(Record.SteamIDLobby)};
}

FJoinLobbyData FJoinLobbyData::FromRecord(const LobbyEnter_t& Record)
{
    // Joining is answered with the same LobbyEnter_t that the enter event uses, so its conversion
    // is reused and both read the lock and the response alike.
    const FLobbyEnterData Entered = FLobbyEnterData::FromRecord(Record);
    // The permissions number is passed on unconverted as the fourth value; the first three are the
    // ones registered with reflection below.
    return {Entered.SteamIDLobby, Entered.bLocked, Entered.ChatRoomEnterResponse, Record.ChatPermissions};
}

FLobbyMatchList FLobbyMatchList::FromRecord(const LobbyMatchList_t& Record)
{
    // This is a count, not a list. With 3 matches the lobby IDs are then asked of Steam by index 0
    // to 2, and 0 is a valid answer meaning that nothing matched.
    return {static_cast<int32>(Record.LobbiesMatching)};
}

VENUM_REFLECT(ESteamLobbyType, "/Script/Quillon")
{
    B.Value("Private", ESteamLobbyType::Private);
    B.Value("FriendsOnly", ESteamLobbyType::FriendsOnly);
    B.Value("Public", ESteamLobbyType::Public);
    B.Value("Invisible", ESteamLobbyType::Invisible);
}

// These say how a lobby's value must relate to the value searched for: with 5 as the target,
// GreaterThan accepts 6 but not 5, and EqualToOrGreaterThan accepts both.
VENUM_REFLECT(ESteamLobbyComparison, "/Script/Quillon")
{
    B.Value("EqualToOrLessThan", ESteamLobbyComparison::EqualToOrLessThan);
    B.Value("LessThan", ESteamLobbyComparison::LessThan);
    B.Value("Equal", ESteamLobbyComparison::Equal);
    B.Value("GreaterThan", ESteamLobbyComparison::GreaterThan);
    B.Value("EqualToOrGreaterThan", ESteamLobbyComparison::EqualToOrGreaterThan);
    B.Value("NotEqual", ESteamLobbyComparison::NotEqual);
}

VENUM_REFLECT(ESteamLobbyDistanceFilter, "/Script/Quillon")
{
    B.Value("Close", ESteamLobbyDistanceFilter::Close);
    B.Value("Default", ESteamLobbyDistanceFilter::Default);
    B.Value("Far", ESteamLobbyDistanceFilter::Far);
    B.Value("Worldwide", ESteamLobbyDistanceFilter::Worldwide);
}

// None stands for no bit at all and is not among the two that FFavoritesListChanged::FromRecord
// counts. A further flag would need that count raised as well.
VENUM_REFLECT(ESteamFavoriteFlags, "/Script/Quillon")
{
    B.Value("None", ESteamFavoriteFlags::None);
    B.Value("Favorite", ESteamFavoriteFlags::Favorite);
    B.Value("History", ESteamFavoriteFlags::History);
}

// None is again outside the count: the five names after it match the five bits read in
// FLobbyChatUpdate::FromRecord, so a new state has to be added in both places.
VENUM_REFLECT(ESteamChatMemberStateChange, "/Script/Quillon")
{
    B.Value("None", ESteamChatMemberStateChange::None);
    B.Value("Entered", ESteamChatMemberStateChange::Entered);
    B.Value("Left", ESteamChatMemberStateChange::Left);
    B.Value("Disconnected", ESteamChatMemberStateChange::Disconnected);
    B.Value("Kicked", ESteamChatMemberStateChange::Kicked);
    B.Value("Banned", ESteamChatMemberStateChange::Banned);
}

VSTRUCT_REFLECT(FFavoritesListAccountsUpdated, "/Script/Quillon")
{
    B.Property("Result", &FFavoritesListAccountsUpdated::Result);
}

VSTRUCT_REFLECT(FFavoritesListChanged, "/Script/Quillon")
{
    B.Property("IP", &FFavoritesListChanged::IP);
    B.Property("QueryPort", &FFavoritesListChanged::QueryPort);
    // The reflected name is longer than Steam's; the value comes from the record's ConnPort.
    B.Property("ConnectionPort", &FFavoritesListChanged::ConnectionPort);
    B.Property("AppID", &FFavoritesListChanged::AppID);
    B.Property("Flags", &FFavoritesListChanged::Flags);
    B.Property("bAdd", &FFavoritesListChanged::bAdd);
    B.Property("SteamID", &FFavoritesListChanged::SteamID);
}

VSTRUCT_REFLECT(FLobbyChatMsg, "/Script/Quillon")
{
    B.Property("SteamIDLobby", &FLobbyChatMsg::SteamIDLobby);
    B.Property("SteamIDUser", &FLobbyChatMsg::SteamIDUser);
    B.Property("ChatEntryType", &FLobbyChatMsg::ChatEntryType);
    B.Property("ChatID", &FLobbyChatMsg::ChatID);
}

VSTRUCT_REFLECT(FLobbyChatUpdate, "/Script/Quillon")
{
    B.Property("SteamIDLobby", &FLobbyChatUpdate::SteamIDLobby);
    B.Property("SteamIDUserChanged", &FLobbyChatUpdate::SteamIDUserChanged);
    B.Property("SteamIDMakingChange", &FLobbyChatUpdate::SteamIDMakingChange);
    B.Property("ChatMemberStateChange", &FLobbyChatUpdate::ChatMemberStateChange);
}

VSTRUCT_REFLECT(FLobbyDataUpdate, "/Script/Quillon")
{
    B.Property("SteamIDLobby", &FLobbyDataUpdate::SteamIDLobby);
    B.Property("SteamIDMember", &FLobbyDataUpdate::SteamIDMember);
    B.Property("bSuccess", &FLobbyDataUpdate::bSuccess);
}

VSTRUCT_REFLECT(FLobbyEnterData, "/Script/Quillon")
{
    B.Property("SteamIDLobby", &FLobbyEnterData::SteamIDLobby);
    B.Property("bLocked", &FLobbyEnterData::bLocked);
    B.Property("ChatRoomEnterResponse", &FLobbyEnterData::ChatRoomEnterResponse);
}

VSTRUCT_REFLECT(FLobbyGameCreated, "/Script/Quillon")
{
    B.Property("SteamIDLobby", &FLobbyGameCreated::SteamIDLobby);
    B.Property("SteamIDGameServer", &FLobbyGameCreated::SteamIDGameServer);
    B.Property("IP", &FLobbyGameCreated::IP);
    B.Property("Port", &FLobbyGameCreated::Port);
}

VSTRUCT_REFLECT(FLobbyInviteData, "/Script/Quillon")
{
    B.Property("SteamIDUser", &FLobbyInviteData::SteamIDUser);
    B.Property("SteamIDLobby", &FLobbyInviteData::SteamIDLobby);
    B.Property("GameID", &FLobbyInviteData::GameID);
}

VSTRUCT_REFLECT(FLobbyKickedData, "/Script/Quillon")
{
    B.Property("SteamIDLobby", &FLobbyKickedData::SteamIDLobby);
    B.Property("SteamIDAdmin", &FLobbyKickedData::SteamIDAdmin);
    B.Property("bKickedDueToDisconnect", &FLobbyKickedData::bKickedDueToDisconnect);
}

VSTRUCT_REFLECT(FCreateLobbyData, "/Script/Quillon")
{
    B.Property("Result", &FCreateLobbyData::Result);
    B.Property("SteamIDLobby", &FCreateLobbyData::SteamIDLobby);
}

VSTRUCT_REFLECT(FJoinLobbyData, "/Script/Quillon")
{
    B.Property("SteamIDLobby", &FJoinLobbyData::SteamIDLobby);
    B.Property("bLocked", &FJoinLobbyData::bLocked);
    B.Property("ChatRoomEnterResponse", &FJoinLobbyData::ChatRoomEnterResponse);
}

VSTRUCT_REFLECT(FLobbyMatchList, "/Script/Quillon")
{
    B.Property("LobbiesMatching", &FLobbyMatchList::LobbiesMatching);
}

// The nine single delegates belong to events that Steam raises on its own. The last three macros
// each implement a pair, a callback and its async counterpart, for requests that are answered by a
// call result.
IMPLEMENT_DYNAMIC_DELEGATE(FOnFavoritesListAccountsUpdated, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnFavoritesListChanged, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnLobbyChatMsg, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnLobbyChatUpdate, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnLobbyDataUpdate, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnLobbyEnter, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnLobbyGameCreated, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnLobbyInvite, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnLobbyKicked, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnCreateLobbyCallback, FOnCreateLobbyAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnJoinLobbyCallback, FOnJoinLobbyAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnRequestLobbyListCallback, FOnRequestLobbyListAsyncCallback,
                                        "/Script/Quillon")
