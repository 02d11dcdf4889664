#include "SimMatchmaking.h"
#include "SimFriendsLookup.h"
#include "SteamMatchmakingRecords.h"
#include <algorithm>

namespace
{
FSteamSimMatchmakingState& Lobbies(FSteamSimCore& Core) { return Core.State.Matchmaking; }

CSteamID LocalUser(const FSteamSimCore& Core) { return Core.State.User.SteamID; }

constexpr int MaxLobbyMembers = 250;

std::vector<CSteamID> FindLobbies(FSteamSimMatchmakingState& Matchmaking)
{
    if (Matchmaking.ScriptedList)
        return *Matchmaking.ScriptedList;
    std::vector<CSteamID> Found;
    for (const FSteamSimLobby& Lobby : Matchmaking.Lobbies)
        if (Lobby.Type == k_ELobbyTypePublic && Lobby.bJoinable)
            Found.push_back(Lobby.SteamID);
    return Found;
}

EChatRoomEnterResponse EnterResponse(const FSteamSimLobby* Lobby, CSteamID User)
{
    if (!Lobby)
        return k_EChatRoomEnterResponseDoesntExist;
    if (IsSimLobbyMember(*Lobby, User))
        return k_EChatRoomEnterResponseSuccess;
    if (!Lobby->bJoinable)
        return k_EChatRoomEnterResponseNotAllowed;
    if (SimCount(Lobby->Members) >= Lobby->MemberLimit)
        return k_EChatRoomEnterResponseFull;
    return k_EChatRoomEnterResponseSuccess;
}

// The user leaves; an owner who leaves hands the lobby to the next member, and an empty lobby goes.
void RemoveMember(FSteamSimMatchmakingState& Matchmaking, FSteamSimLobby& Lobby, CSteamID User)
{
    std::erase(Lobby.Members, User);
    Lobby.MemberData.erase(User.ToUint64());
    if (Lobby.Owner == User && !Lobby.Members.empty())
        Lobby.Owner = Lobby.Members.front();
    if (Lobby.Members.empty())
        std::erase_if(Matchmaking.Lobbies, [&](const FSteamSimLobby& Each) { return Each.SteamID == Lobby.SteamID; });
}
}

SteamAPICall_t FSimMatchmaking::RequestLobbyList()
{
    return Answer<SteamAPICall_t>("RequestLobbyList", [](FSteamSimCore& Core) {
        Lobbies(Core).LastList = FindLobbies(Lobbies(Core));
        return Core.Calls.Start(LobbyMatchList_t{static_cast<std::uint32_t>(Lobbies(Core).LastList.size())});
    });
}

void FSimMatchmaking::AddRequestLobbyListStringFilter(const char* KeyToMatch, const char* ValueToMatch,
                                                      ELobbyComparison ComparisonType)
{
    Note("AddRequestLobbyListStringFilter", KeyToMatch, ValueToMatch, ComparisonType);
}

void FSimMatchmaking::AddRequestLobbyListNumericalFilter(const char* KeyToMatch, int ValueToMatch,
                                                         ELobbyComparison ComparisonType)
{
    Note("AddRequestLobbyListNumericalFilter", KeyToMatch, ValueToMatch, ComparisonType);
}

void FSimMatchmaking::AddRequestLobbyListNearValueFilter(const char* KeyToMatch, int ValueToBeCloseTo)
{
    Note("AddRequestLobbyListNearValueFilter", KeyToMatch, ValueToBeCloseTo);
}

void FSimMatchmaking::AddRequestLobbyListFilterSlotsAvailable(int SlotsAvailable)
{
    Note("AddRequestLobbyListFilterSlotsAvailable", SlotsAvailable);
}

void FSimMatchmaking::AddRequestLobbyListDistanceFilter(ELobbyDistanceFilter LobbyDistanceFilter)
{
    Note("AddRequestLobbyListDistanceFilter", LobbyDistanceFilter);
}

void FSimMatchmaking::AddRequestLobbyListResultCountFilter(int MaxResults)
{
    Note("AddRequestLobbyListResultCountFilter", MaxResults);
}

void FSimMatchmaking::AddRequestLobbyListCompatibleMembersFilter(CSteamID SteamIDLobby)
{
    Note("AddRequestLobbyListCompatibleMembersFilter", SteamIDLobby);
}

CSteamID FSimMatchmaking::GetLobbyByIndex(int Lobby)
{
    return Answer<CSteamID>(
        "GetLobbyByIndex", [&](FSteamSimCore& Core) { return SimItemAt(Lobbies(Core).LastList, Lobby); }, Lobby);
}

// Steam enters the creator into the new lobby, and posts that entry as well.
SteamAPICall_t FSimMatchmaking::CreateLobby(ELobbyType LobbyType, int MaxMembers)
{
    return Answer<SteamAPICall_t>(
        "CreateLobby",
        [&](FSteamSimCore& Core) {
            if (MaxMembers < 1 || MaxMembers > MaxLobbyMembers)
                return Core.Calls.Start(LobbyCreated_t{k_EResultInvalidParam, 0});
            FSteamSimLobby& Made = Lobbies(Core).Lobbies.emplace_back();
            Made.SteamID = FSteamSimMatchmakingState::LobbyID(Lobbies(Core).NextLobbyAccount++);
            Made.Owner = LocalUser(Core);
            Made.Type = LobbyType;
            Made.MemberLimit = MaxMembers;
            Made.Members = {LocalUser(Core)};
            Core.Post(LobbyEnter_t{Made.SteamID.ToUint64(), 0, 0, k_EChatRoomEnterResponseSuccess});
            return Core.Calls.Start(LobbyCreated_t{k_EResultOK, Made.SteamID.ToUint64()});
        },
        LobbyType, MaxMembers);
}

// Steam answers a refused join too, with its reason; the record is also posted as a callback.
SteamAPICall_t FSimMatchmaking::JoinLobby(CSteamID SteamIDLobby)
{
    return Answer<SteamAPICall_t>(
        "JoinLobby",
        [&](FSteamSimCore& Core) {
            FSteamSimLobby* Lobby = FindSimLobby(Lobbies(Core), SteamIDLobby);
            const EChatRoomEnterResponse Response = EnterResponse(Lobby, LocalUser(Core));
            if (Response == k_EChatRoomEnterResponseSuccess)
                AddSimLobbyMember(Core, *Lobby, LocalUser(Core));
            return Core.StartAndPost(LobbyEnter_t{SteamIDLobby.ToUint64(), 0, 0, static_cast<std::uint32_t>(Response)});
        },
        SteamIDLobby);
}

void FSimMatchmaking::LeaveLobby(CSteamID SteamIDLobby)
{
    Act(
        "LeaveLobby",
        [&](FSteamSimCore& Core) {
            if (FSteamSimLobby* Lobby = FindSimLobby(Lobbies(Core), SteamIDLobby))
                RemoveMember(Lobbies(Core), *Lobby, LocalUser(Core));
        },
        SteamIDLobby);
}

bool FSimMatchmaking::InviteUserToLobby(CSteamID SteamIDLobby, CSteamID SteamIDInvitee)
{
    return LobbyAnswer<bool>(
        "InviteUserToLobby", SteamIDLobby, false,
        [](FSteamSimLobby& Lobby, FSteamSimCore& Core) { return IsSimLobbyMember(Lobby, LocalUser(Core)); },
        SteamIDInvitee);
}

int FSimMatchmaking::GetNumLobbyMembers(CSteamID SteamIDLobby)
{
    return LobbyAnswer<int>("GetNumLobbyMembers", SteamIDLobby, 0,
                            [](FSteamSimLobby& Lobby, FSteamSimCore&) { return SimCount(Lobby.Members); });
}

CSteamID FSimMatchmaking::GetLobbyMemberByIndex(CSteamID SteamIDLobby, int Member)
{
    return LobbyAnswer<CSteamID>(
        "GetLobbyMemberByIndex", SteamIDLobby, CSteamID(),
        [&](FSteamSimLobby& Lobby, FSteamSimCore&) { return SimItemAt(Lobby.Members, Member); }, Member);
}

void FSimMatchmaking::SetLobbyGameServer(CSteamID SteamIDLobby, std::uint32_t GameServerIP,
                                         std::uint16_t GameServerPort, CSteamID SteamIDGameServer)
{
    OwnerChange(
        "SetLobbyGameServer", SteamIDLobby,
        [&](FSteamSimLobby& Lobby, FSteamSimCore& Core) {
            Lobby.GameServer = FSteamSimLobbyGameServer{GameServerIP, GameServerPort, SteamIDGameServer};
            Core.Post(LobbyGameCreated_t{Lobby.SteamID.ToUint64(), SteamIDGameServer.ToUint64(), GameServerIP,
                                         GameServerPort});
            return true;
        },
        GameServerIP, GameServerPort, SteamIDGameServer);
}

bool FSimMatchmaking::GetLobbyGameServer(CSteamID SteamIDLobby, std::uint32_t* GameServerIP,
                                         std::uint16_t* GameServerPort, CSteamID* SteamIDGameServer)
{
    return LobbyAnswer<bool>(
        "GetLobbyGameServer", SteamIDLobby, false,
        [&](FSteamSimLobby& Lobby, FSteamSimCore&) {
            if (!Lobby.GameServer)
                return false;
            SimWrite(GameServerIP, Lobby.GameServer->IP);
            SimWrite(GameServerPort, Lobby.GameServer->Port);
            SimWrite(SteamIDGameServer, Lobby.GameServer->SteamID);
            return true;
        },
        GameServerIP, GameServerPort, SteamIDGameServer);
}

bool FSimMatchmaking::SetLobbyMemberLimit(CSteamID SteamIDLobby, int MaxMembers)
{
    return OwnerChange(
        "SetLobbyMemberLimit", SteamIDLobby,
        [&](FSteamSimLobby& Lobby, FSteamSimCore&) {
            const bool bValid = MaxMembers >= 1 && MaxMembers <= MaxLobbyMembers;
            if (bValid)
                Lobby.MemberLimit = MaxMembers;
            return bValid;
        },
        MaxMembers);
}

int FSimMatchmaking::GetLobbyMemberLimit(CSteamID SteamIDLobby)
{
    return LobbyAnswer<int>("GetLobbyMemberLimit", SteamIDLobby, 0,
                            [](FSteamSimLobby& Lobby, FSteamSimCore&) { return Lobby.MemberLimit; });
}

bool FSimMatchmaking::SetLobbyType(CSteamID SteamIDLobby, ELobbyType LobbyType)
{
    return OwnerChange(
        "SetLobbyType", SteamIDLobby,
        [&](FSteamSimLobby& Lobby, FSteamSimCore&) {
            Lobby.Type = LobbyType;
            return true;
        },
        LobbyType);
}

bool FSimMatchmaking::SetLobbyJoinable(CSteamID SteamIDLobby, bool bLobbyJoinable)
{
    return OwnerChange(
        "SetLobbyJoinable", SteamIDLobby,
        [&](FSteamSimLobby& Lobby, FSteamSimCore&) {
            Lobby.bJoinable = bLobbyJoinable;
            return true;
        },
        bLobbyJoinable);
}

CSteamID FSimMatchmaking::GetLobbyOwner(CSteamID SteamIDLobby)
{
    return LobbyAnswer<CSteamID>("GetLobbyOwner", SteamIDLobby, CSteamID(),
                                 [](FSteamSimLobby& Lobby, FSteamSimCore&) { return Lobby.Owner; });
}

// Only to a member; the members learn of it as a change of the lobby's data.
bool FSimMatchmaking::SetLobbyOwner(CSteamID SteamIDLobby, CSteamID SteamIDNewOwner)
{
    return OwnerChange(
        "SetLobbyOwner", SteamIDLobby,
        [&](FSteamSimLobby& Lobby, FSteamSimCore& Core) {
            if (!IsSimLobbyMember(Lobby, SteamIDNewOwner))
                return false;
            Lobby.Owner = SteamIDNewOwner;
            PostSimLobbyDataUpdate(Core, Lobby.SteamID, Lobby.SteamID);
            return true;
        },
        SteamIDNewOwner);
}

bool FSimMatchmaking::SetLinkedLobby(CSteamID SteamIDLobby, CSteamID SteamIDLobbyDependent)
{
    return OwnerChange(
        "SetLinkedLobby", SteamIDLobby,
        [&](FSteamSimLobby& Lobby, FSteamSimCore&) {
            Lobby.LinkedLobby = SteamIDLobbyDependent;
            return true;
        },
        SteamIDLobbyDependent);
}
