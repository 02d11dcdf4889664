/*
 * Exposes Steam's lobby and favourites functions to scripts and forwards the ones that need no
 * conversion beyond what Call does. The reflection block lists the whole class, including methods
 * defined in MatchmakingAdapted.cpp. Most methods make one Steam call and return its answer at
 * once; CreateLobby, JoinLobby and RequestLobbyList are queued instead and answer through a
 * callback. No search state is held here: Steam gathers the filters, so they must be added before
 * RequestLobbyList, and GetLobbyByIndex is useful only after its answer has arrived.
 */
#include "Matchmaking.h"
#include "OnlineAsyncTaskQuillonCall.h"

using QuillonSteam::Call;

// Binds functions, then events, to the names scripts use. A method missing from this block still
// compiles but cannot be reached from scripts.
VCLASS_REFLECT(UMatchmaking, "/Script/Quillon")
{
    // The braces name the parameters in the order of the C++ signature. Reordering a signature
    // means reordering its names here, or scripts would see values under the wrong labels.
    B.Function("AddRequestLobbyListCompatibleMembersFilter", &UMatchmaking::AddRequestLobbyListCompatibleMembersFilter,
               {"SteamIDLobby"});
    B.Function("AddRequestLobbyListDistanceFilter", &UMatchmaking::AddRequestLobbyListDistanceFilter,
               {"LobbyDistanceFilter"});
    B.Function("AddRequestLobbyListFilterSlotsAvailable", &UMatchmaking::AddRequestLobbyListFilterSlotsAvailable,
               {"SlotsAvailable"});
    B.Function("AddRequestLobbyListNearValueFilter", &UMatchmaking::AddRequestLobbyListNearValueFilter,
               {"KeyToMatch", "ValueToBeCloseTo"});
    B.Function("AddRequestLobbyListResultCountFilter", &UMatchmaking::AddRequestLobbyListResultCountFilter,
               {"MaxResults"});
    B.Function("DeleteLobbyData", &UMatchmaking::DeleteLobbyData, {"SteamIDLobby", "Key"});
    // Takes no parameters, so no name list is given.
    B.Function("GetFavoriteGameCount", &UMatchmaking::GetFavoriteGameCount);
    B.Function("GetLobbyByIndex", &UMatchmaking::GetLobbyByIndex, {"Lobby"});
    B.Function("GetLobbyData", &UMatchmaking::GetLobbyData, {"SteamIDLobby", "Key"});
    B.Function("GetLobbyDataCount", &UMatchmaking::GetLobbyDataCount, {"SteamIDLobby"});
    B.Function("GetLobbyMemberByIndex", &UMatchmaking::GetLobbyMemberByIndex, {"SteamIDLobby", "Member"});
    B.Function("GetLobbyMemberData", &UMatchmaking::GetLobbyMemberData, {"SteamIDLobby", "SteamIDUser", "Key"});
    B.Function("GetLobbyMemberLimit", &UMatchmaking::GetLobbyMemberLimit, {"SteamIDLobby"});
    B.Function("GetLobbyOwner", &UMatchmaking::GetLobbyOwner, {"SteamIDLobby"});
    B.Function("GetNumLobbyMembers", &UMatchmaking::GetNumLobbyMembers, {"SteamIDLobby"});
    B.Function("InviteUserToLobby", &UMatchmaking::InviteUserToLobby, {"SteamIDLobby", "SteamIDInvitee"});
    B.Function("LeaveLobby", &UMatchmaking::LeaveLobby, {"SteamIDLobby"});
    B.Function("RequestLobbyData", &UMatchmaking::RequestLobbyData, {"SteamIDLobby"});
    B.Function("SetLinkedLobby", &UMatchmaking::SetLinkedLobby, {"SteamIDLobby", "SteamIDLobbyDependent"});
    B.Function("SetLobbyJoinable", &UMatchmaking::SetLobbyJoinable, {"SteamIDLobby", "bLobbyJoinable"});
    B.Function("SetLobbyMemberLimit", &UMatchmaking::SetLobbyMemberLimit, {"SteamIDLobby", "MaxMembers"});
    B.Function("SetLobbyOwner", &UMatchmaking::SetLobbyOwner, {"SteamIDLobby", "SteamIDNewOwner"});
    B.Function("SetLobbyType", &UMatchmaking::SetLobbyType, {"SteamIDLobby", "LobbyType"});

    B.Function("AddFavoriteGame", &UMatchmaking::AddFavoriteGame,
               {"AppID", "IP", "ConnectionPort", "QueryPort", "Flags", "TimeLastPlayedOnServer"});
    B.Function("RemoveFavoriteGame", &UMatchmaking::RemoveFavoriteGame,
               {"AppID", "IP", "ConnectionPort", "QueryPort", "Flags"});
    // Out parameters are named along with inputs: Game goes in, and the six after it come back.
    B.Function("GetFavoriteGame", &UMatchmaking::GetFavoriteGame,
               {"Game", "AppID", "IP", "ConnectionPort", "QueryPort", "Flags", "TimeLastPlayedOnServer"});
    B.Function("AddRequestLobbyListNumericalFilter", &UMatchmaking::AddRequestLobbyListNumericalFilter,
               {"KeyToMatch", "ValueToMatch", "ComparisonType"});
    B.Function("AddRequestLobbyListStringFilter", &UMatchmaking::AddRequestLobbyListStringFilter,
               {"KeyToMatch", "ValueToMatch", "ComparisonType"});
    B.Function("SetLobbyData", &UMatchmaking::SetLobbyData, {"SteamIDLobby", "Key", "Value"});
    B.Function("SetLobbyMemberData", &UMatchmaking::SetLobbyMemberData, {"SteamIDLobby", "Key", "Value"});
    B.Function("GetLobbyDataByIndex", &UMatchmaking::GetLobbyDataByIndex, {"SteamIDLobby", "LobbyData", "Key", "Value"});
    B.Function("GetLobbyGameServer", &UMatchmaking::GetLobbyGameServer,
               {"SteamIDLobby", "GameServerIP", "GameServerPort", "SteamIDGameServer"});
    B.Function("SetLobbyGameServer", &UMatchmaking::SetLobbyGameServer,
               {"SteamIDLobby", "GameServerIP", "GameServerPort", "SteamIDGameServer"});
    B.Function("SendLobbyChatMsg", &UMatchmaking::SendLobbyChatMsg, {"SteamIDLobby", "Message"});
    B.Function("GetLobbyChatEntry", &UMatchmaking::GetLobbyChatEntry,
               {"SteamIDLobby", "MessageID", "SteamIDUser", "Message", "ChatEntryType"});

    // These three have Callback as their first parameter because their answer comes later and not
    // as a return value.
    B.Function("CreateLobby", &UMatchmaking::CreateLobby, {"Callback", "LobbyType", "MaxMembers"});
    B.Function("JoinLobby", &UMatchmaking::JoinLobby, {"Callback", "SteamIDLobby"});
    B.Function("RequestLobbyList", &UMatchmaking::RequestLobbyList, {"Callback"});

    // CPF_BlueprintAssignable lets scripts bind their own handlers to these events; without it
    // they would be registered but not bindable.
    B.Property("FavoritesListAccountsUpdated", &UMatchmaking::FavoritesListAccountsUpdated, CPF_BlueprintAssignable);
    B.Property("FavoritesListChanged", &UMatchmaking::FavoritesListChanged, CPF_BlueprintAssignable);
    B.Property("LobbyChatMsg", &UMatchmaking::LobbyChatMsg, CPF_BlueprintAssignable);
    B.Property("LobbyChatUpdate", &UMatchmaking::LobbyChatUpdate, CPF_BlueprintAssignable);
    B.Property("LobbyDataUpdate", &UMatchmaking::LobbyDataUpdate, CPF_BlueprintAssignable);
    B.Property("LobbyEnter", &UMatchmaking::LobbyEnter, CPF_BlueprintAssignable);
    B.Property("LobbyGameCreated", &UMatchmaking::LobbyGameCreated, CPF_BlueprintAssignable);
    B.Property("LobbyInvite", &UMatchmaking::LobbyInvite, CPF_BlueprintAssignable);
    B.Property("LobbyKicked", &UMatchmaking::LobbyKicked, CPF_BlueprintAssignable);
}

// Narrows the next lobby search and does nothing on its own. Like the other filter methods it
// returns nothing, so a script gets no sign of whether the filter was taken.
void UMatchmaking::AddRequestLobbyListCompatibleMembersFilter(FSteamID SteamIDLobby)
{
    Call(&ISteamMatchmaking::AddRequestLobbyListCompatibleMembersFilter, SteamIDLobby);
}

// Sets how far from the player Steam looks for lobbies; as with the other filters, it counts for
// the next RequestLobbyList and has to be set again for a later one.
void UMatchmaking::AddRequestLobbyListDistanceFilter(ESteamLobbyDistanceFilter LobbyDistanceFilter)
{
    Call(&ISteamMatchmaking::AddRequestLobbyListDistanceFilter, LobbyDistanceFilter);
}

// Leaves out lobbies with fewer open places than SlotsAvailable.
void UMatchmaking::AddRequestLobbyListFilterSlotsAvailable(int32 SlotsAvailable)
{
    Call(&ISteamMatchmaking::AddRequestLobbyListFilterSlotsAvailable, SlotsAvailable);
}

// Orders results by closeness instead of excluding any: with a target of 10, a lobby whose value
// is 12 comes before one with 20. To exclude by number, use AddRequestLobbyListNumericalFilter.
void UMatchmaking::AddRequestLobbyListNearValueFilter(const FString& KeyToMatch, int32 ValueToBeCloseTo)
{
    Call(&ISteamMatchmaking::AddRequestLobbyListNearValueFilter, KeyToMatch, ValueToBeCloseTo);
}

// Caps how many lobbies the search returns, and with that the range of indexes GetLobbyByIndex can
// serve.
void UMatchmaking::AddRequestLobbyListResultCountFilter(int32 MaxResults)
{
    Call(&ISteamMatchmaking::AddRequestLobbyListResultCountFilter, MaxResults);
}

// Removes a key from the lobby's data. SetLobbyData refuses an empty value, so this is the way to
// get rid of an entry.
bool UMatchmaking::DeleteLobbyData(FSteamID SteamIDLobby, const FString& Key)
{
    return Call<bool>(&ISteamMatchmaking::DeleteLobbyData, SteamIDLobby, Key);
}

// Gives the bound for GetFavoriteGame: a count of 4 means games 0 to 3.
int32 UMatchmaking::GetFavoriteGameCount() { return Call<int32>(&ISteamMatchmaking::GetFavoriteGameCount); }

// Lobby is an index into the latest search results, from 0 to one below the number
// RequestLobbyList reported. A new search replaces the list, so keep the returned id and not the
// index.
FSteamID UMatchmaking::GetLobbyByIndex(int32 Lobby) { return Call<FSteamID>(&ISteamMatchmaking::GetLobbyByIndex, Lobby); }

// A key that is not set gives an empty string, so a missing entry cannot be told from an empty one
// by this result alone.
FString UMatchmaking::GetLobbyData(FSteamID SteamIDLobby, const FString& Key)
{
    return Call<FString>(&ISteamMatchmaking::GetLobbyData, SteamIDLobby, Key);
}

// Gives the bound for GetLobbyDataByIndex, whose LobbyData index runs from 0 to one below this
// count.
int32 UMatchmaking::GetLobbyDataCount(FSteamID SteamIDLobby)
{
    return Call<int32>(&ISteamMatchmaking::GetLobbyDataCount, SteamIDLobby);
}

// Member runs from 0 to one below GetNumLobbyMembers, which should be asked first. Members joining
// or leaving can shift the positions, so a loop should not keep an index across frames.
FSteamID UMatchmaking::GetLobbyMemberByIndex(FSteamID SteamIDLobby, int32 Member)
{
    return Call<FSteamID>(&ISteamMatchmaking::GetLobbyMemberByIndex, SteamIDLobby, Member);
}

// Reads what the given user stored for themselves with SetLobbyMemberData; SetLobbyMemberData has
// no user parameter because it writes for the local player.
FString UMatchmaking::GetLobbyMemberData(FSteamID SteamIDLobby, FSteamID SteamIDUser, const FString& Key)
{
    return Call<FString>(&ISteamMatchmaking::GetLobbyMemberData, SteamIDLobby, SteamIDUser, Key);
}

// 0 means that no limit is known or set, not that the lobby is full.
int32 UMatchmaking::GetLobbyMemberLimit(FSteamID SteamIDLobby)
{
    return Call<int32>(&ISteamMatchmaking::GetLobbyMemberLimit, SteamIDLobby);
}

// Steam knows the owner only for a lobby the local player is in. Ownership can pass to another
// member, so ask again instead of caching the answer.
FSteamID UMatchmaking::GetLobbyOwner(FSteamID SteamIDLobby)
{
    return Call<FSteamID>(&ISteamMatchmaking::GetLobbyOwner, SteamIDLobby);
}

// Supplies the upper bound for GetLobbyMemberByIndex.
int32 UMatchmaking::GetNumLobbyMembers(FSteamID SteamIDLobby)
{
    return Call<int32>(&ISteamMatchmaking::GetNumLobbyMembers, SteamIDLobby);
}

// True says that the invitation was sent, not that the other user accepted it or joined.
bool UMatchmaking::InviteUserToLobby(FSteamID SteamIDLobby, FSteamID SteamIDInvitee)
{
    return Call<bool>(&ISteamMatchmaking::InviteUserToLobby, SteamIDLobby, SteamIDInvitee);
}

void UMatchmaking::LeaveLobby(FSteamID SteamIDLobby) { Call(&ISteamMatchmaking::LeaveLobby, SteamIDLobby); }

// True means only that the request went out. The data arrives later and is announced through
// LobbyDataUpdate, after which GetLobbyData can read it for a lobby the player has not joined.
bool UMatchmaking::RequestLobbyData(FSteamID SteamIDLobby)
{
    return Call<bool>(&ISteamMatchmaking::RequestLobbyData, SteamIDLobby);
}

// The order of the two ids matters: the first is the lobby that gets the link, the second the one
// it points to.
bool UMatchmaking::SetLinkedLobby(FSteamID SteamIDLobby, FSteamID SteamIDLobbyDependent)
{
    return Call<bool>(&ISteamMatchmaking::SetLinkedLobby, SteamIDLobby, SteamIDLobbyDependent);
}

// Separate from the lobby's type: turning joining off leaves the type set by CreateLobby or
// SetLobbyType as it was.
bool UMatchmaking::SetLobbyJoinable(FSteamID SteamIDLobby, bool bLobbyJoinable)
{
    return Call<bool>(&ISteamMatchmaking::SetLobbyJoinable, SteamIDLobby, bLobbyJoinable);
}

// Succeeds for the lobby's owner only, as do SetLobbyOwner and SetLobbyType.
bool UMatchmaking::SetLobbyMemberLimit(FSteamID SteamIDLobby, int32 MaxMembers)
{
    return Call<bool>(&ISteamMatchmaking::SetLobbyMemberLimit, SteamIDLobby, MaxMembers);
}

// After success the local player is no longer the owner, so owner-only changes have to be made
// before this call.
bool UMatchmaking::SetLobbyOwner(FSteamID SteamIDLobby, FSteamID SteamIDNewOwner)
{
    return Call<bool>(&ISteamMatchmaking::SetLobbyOwner, SteamIDLobby, SteamIDNewOwner);
}

bool UMatchmaking::SetLobbyType(FSteamID SteamIDLobby, ESteamLobbyType LobbyType)
{
    return Call<bool>(&ISteamMatchmaking::SetLobbyType, SteamIDLobby, LobbyType);
}

// Returns before the lobby exists. The MatchmakingCalls type picks the Steam call and its result
// record, and the arguments after Callback are passed on to it in order, so LobbyType has to stay
// ahead of MaxMembers.
void UMatchmaking::CreateLobby(const FOnCreateLobbyCallback& Callback, ESteamLobbyType LobbyType, int32 MaxMembers)
{
    QueueQuillonCall<MatchmakingCalls::CreateLobby>(this, Callback, LobbyType, MaxMembers);
}

// Queued like CreateLobby. Until Callback reports the outcome, the player should not be taken for
// a member of the lobby.
void UMatchmaking::JoinLobby(const FOnJoinLobbyCallback& Callback, FSteamID SteamIDLobby)
{
    QueueQuillonCall<MatchmakingCalls::JoinLobby>(this, Callback, SteamIDLobby);
}

// Starts the search with the filters added so far, so it has to be the last step after them. The
// callback marks the point from which GetLobbyByIndex can be used.
void UMatchmaking::RequestLobbyList(const FOnRequestLobbyListCallback& Callback)
{
    QueueQuillonCall<MatchmakingCalls::RequestLobbyList>(this, Callback);
}
