/*
 * Answers the friends interface from Core.State: the user's own name and state, the known
 * personas, friend groups, sources and the list of recent co-players. The methods wrap their work
 * in a lambda passed to Answer, Act or PersonaAnswer together with the method's name and
 * arguments. State and Post may only be used under the simulation's lock, so new code that touches
 * them belongs inside the lambda. Changes to a persona are announced by a PersonaStateChange_t in
 * the client's queue.
 */
#include "SimFriends.h"
#include "SteamFriendsRecords.h"
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

const char* FSimFriends::GetPersonaName()
{
    return Answer<const char*>("GetPersonaName", [](FSteamSimCore& Core) { return Core.State.User.Name; });
}

// The name changes at once and a persona change follows; the call result confirms it.
SteamAPICall_t FSimFriends::SetPersonaName(const char* Name)
{
    return Answer<SteamAPICall_t>(
        "SetPersonaName",
        [&](FSteamSimCore& Core) {
            // A null name changes nothing and posts no persona change, but the caller still gets a
            // valid handle, whose result carries the failure.
            if (!Name)
                return Core.Calls.Start(SetPersonaNameResponse_t{false, false, k_EResultInvalidParam});
            Core.State.User.Name = Name;
            // The callback says only who changed and what kind of change it was, so the name has
            // to be stored first for a handler that reads it back.
            Core.Post(PersonaStateChange_t{Core.State.User.SteamID, k_EPersonaChangeName});
            // The two travel separately: the persona change waits for the client's pump, the
            // result for enough polls of its handle.
            return Core.Calls.Start(SetPersonaNameResponse_t{true, true, k_EResultOK});
        },
        Name);
}

EPersonaState FSimFriends::GetPersonaState()
{
    return Answer<EPersonaState>("GetPersonaState", [](FSteamSimCore& Core) { return Core.State.User.State; });
}

std::uint32_t FSimFriends::GetUserRestrictions()
{
    return Answer<std::uint32_t>("GetUserRestrictions",
                                 [](FSteamSimCore& Core) { return Core.State.Friends.UserRestrictions; });
}

int FSimFriends::GetFriendCount(int FriendFlags)
{
    return Answer<int>(
        "GetFriendCount",
        [&](FSteamSimCore& Core) { return SimCount(SimFriendsWithFlags(Core.State, FriendFlags)); },
        FriendFlags);
}

CSteamID FSimFriends::GetFriendByIndex(int Friend, int FriendFlags)
{
    // Friend is a position in the filtered list, which is built anew for each call; a change to
    // the friends between two calls can shift the positions.
    return Answer<CSteamID>(
        "GetFriendByIndex",
        [&](FSteamSimCore& Core) { return SimItemAt(SimFriendsWithFlags(Core.State, FriendFlags), Friend); },
        Friend, FriendFlags);
}

bool FSimFriends::HasFriend(CSteamID Friend, int FriendFlags)
{
    // One shared bit is enough: flags 5 and a request for 6 share bit 4 and give true, while a
    // request for 0 gives false.
    return PersonaAnswer<bool>(
        "HasFriend", Friend, false, [&](FSteamSimPersona& P) { return (P.FriendFlags & FriendFlags) != 0; },
        FriendFlags);
}

EFriendRelationship FSimFriends::GetFriendRelationship(CSteamID Friend)
{
    return PersonaAnswer<EFriendRelationship>("GetFriendRelationship", Friend, k_EFriendRelationshipNone,
                                              [](FSteamSimPersona& P) { return P.Relationship; });
}

EPersonaState FSimFriends::GetFriendPersonaState(CSteamID Friend)
{
    return PersonaAnswer<EPersonaState>("GetFriendPersonaState", Friend, k_EPersonaStateOffline,
                                        [](FSteamSimPersona& P) { return P.State; });
}

const char* FSimFriends::GetFriendPersonaName(CSteamID Friend)
{
    // The fallback is an empty text and not null, so callers can print the name of a user without
    // a persona.
    return PersonaAnswer<const char*>("GetFriendPersonaName", Friend, std::string(),
                                      [](FSteamSimPersona& P) { return P.Name; });
}

bool FSimFriends::GetFriendGamePlayed(CSteamID Friend, FriendGameInfo_t* Game)
{
    return PersonaAnswer<bool>(
        "GetFriendGamePlayed", Friend, false,
        [&](FSteamSimPersona& P) {
            // Someone who is not in a game gives false, and the caller's record is left as it was.
            if (!P.Game)
                return false;
            const FSteamSimGame& Playing = *P.Game;
            SimWrite(Game, FriendGameInfo_t{Playing.GameID, Playing.ServerIP, Playing.GamePort, Playing.QueryPort,
                                            Playing.SteamIDLobby});
            return true;
        },
        Game);
}

const char* FSimFriends::GetFriendPersonaNameHistory(CSteamID Friend, int PersonaName)
{
    // PersonaName is a position in the persona's NameHistory, not in the friends list.
    return PersonaAnswer<const char*>(
        "GetFriendPersonaNameHistory", Friend, std::string(),
        [&](FSteamSimPersona& P) { return SimItemAt(P.NameHistory, PersonaName); }, PersonaName);
}

int FSimFriends::GetFriendSteamLevel(CSteamID Friend)
{
    return PersonaAnswer<int>("GetFriendSteamLevel", Friend, 0, [](FSteamSimPersona& P) { return P.SteamLevel; });
}

const char* FSimFriends::GetPlayerNickname(CSteamID Player)
{
    // An absent nickname is nullopt, both for an unknown player and for an empty Nickname. This
    // keeps it distinct from the empty text that GetFriendPersonaName falls back to.
    return PersonaAnswer<const char*>(
        "GetPlayerNickname", Player, std::optional<std::string>(), [](FSteamSimPersona& P) {
            return P.Nickname.empty() ? std::nullopt : std::optional<std::string>(P.Nickname);
        });
}

// A user Steam does not know yet becomes known, announced by a persona change.
bool FSimFriends::RequestUserInformation(CSteamID User, bool bRequireNameOnly)
{
    return Answer<bool>(
        "RequestUserInformation",
        [&](FSteamSimCore& Core) {
            // False means the user is already known and no callback will follow, so a caller
            // should wait for one only after true. Repeating a request that returned true
            // therefore gives false.
            if (FindSimPersona(Core.State, User))
                return false;
            // This refers into the stored list, so the fields are filled in before anything else
            // can be added to it.
            FSteamSimPersona& Persona = Core.State.Friends.Friends.emplace_back();
            Persona.SteamID = User;
            // Account 42 becomes "User 42", a predictable name that tells users apart.
            Persona.Name = "User " + std::to_string(User.GetAccountID());
            // The name bit is set in either case; asking for the name only leaves out the avatar
            // bit.
            const int Changes = k_EPersonaChangeName | (bRequireNameOnly ? 0 : k_EPersonaChangeAvatar);
            Core.Post(PersonaStateChange_t{User, Changes});
            return true;
        },
        User, bRequireNameOnly);
}

int FSimFriends::GetFriendsGroupCount()
{
    return Answer<int>("GetFriendsGroupCount",
                       [](FSteamSimCore& Core) { return SimCount(Core.State.Friends.Groups); });
}

FriendsGroupID_t FSimFriends::GetFriendsGroupIDByIndex(int Group)
{
    // The fallback group carries the ID -1, so a position out of range gives -1 and not the ID of
    // a real group.
    return Answer<FriendsGroupID_t>(
        "GetFriendsGroupIDByIndex",
        [&](FSteamSimCore& Core) { return SimItemAt(Core.State.Friends.Groups, Group, {-1, {}, {}}).ID; }, Group);
}

const char* FSimFriends::GetFriendsGroupName(FriendsGroupID_t Group)
{
    return Answer<const char*>(
        "GetFriendsGroupName",
        [&](FSteamSimCore& Core) {
            // The group is looked up by its ID, not its position. An unknown one gives an empty
            // text, and the name is copied out of State.
            const FSteamSimFriendsGroup* Found = FindSimGroup(Core.State, Group);
            return Found ? Found->Name : std::string();
        },
        Group);
}

int FSimFriends::GetFriendsGroupMembersCount(FriendsGroupID_t Group)
{
    return Answer<int>(
        "GetFriendsGroupMembersCount",
        [&](FSteamSimCore& Core) {
            const FSteamSimFriendsGroup* Found = FindSimGroup(Core.State, Group);
            // An unknown group and an empty one both count 0.
            return Found ? SimCount(Found->Members) : 0;
        },
        Group);
}

void FSimFriends::GetFriendsGroupMembersList(FriendsGroupID_t Group, CSteamID* Members, int MembersCount)
{
    Act(
        "GetFriendsGroupMembersList",
        [&](FSteamSimCore& Core) {
            const FSteamSimFriendsGroup* Found = FindSimGroup(Core.State, Group);
            // Also keeps a negative count away from the cast below, where it would turn into a
            // huge size.
            if (!Found || !Members || MembersCount <= 0)
                return;
            // Five members and room for three copy the first three; two members and room for three
            // leave the last slot untouched. Nothing reports how many were written, so callers
            // size the array with GetFriendsGroupMembersCount first.
            const size_t Count = std::min(Found->Members.size(), static_cast<size_t>(MembersCount));
            std::copy_n(Found->Members.begin(), Count, Members);
        },
        Group, Members, MembersCount);
}

int FSimFriends::GetFriendCountFromSource(CSteamID Source)
{
    return Answer<int>(
        "GetFriendCountFromSource",
        [&](FSteamSimCore& Core) {
            // Null stands for a source that was not found, which differs from one without members,
            // though both count 0 here.
            const std::vector<CSteamID>* Members = FindSimSourceMembers(Core.State, Source);
            return Members ? SimCount(*Members) : 0;
        },
        Source);
}

CSteamID FSimFriends::GetFriendFromSourceByIndex(CSteamID Source, int Friend)
{
    return Answer<CSteamID>(
        "GetFriendFromSourceByIndex",
        [&](FSteamSimCore& Core) {
            const std::vector<CSteamID>* Members = FindSimSourceMembers(Core.State, Source);
            // An unknown source gives a default-constructed id.
            return Members ? SimItemAt(*Members, Friend) : CSteamID();
        },
        Source, Friend);
}

bool FSimFriends::IsUserInSource(CSteamID User, CSteamID Source)
{
    return Answer<bool>(
        "IsUserInSource",
        [&](FSteamSimCore& Core) {
            const std::vector<CSteamID>* Members = FindSimSourceMembers(Core.State, Source);
            // The null test has to come first, as the list is dereferenced right after it.
            return Members && SimContains(*Members, User);
        },
        User, Source);
}

void FSimFriends::SetPlayedWith(CSteamID UserPlayedWith)
{
    Act(
        "SetPlayedWith",
        [&](FSteamSimCore& Core) {
            std::vector<FSteamSimCoplay>& Coplay = Core.State.Friends.Coplay;
            // Dropping the earlier entry keeps one per user: with A, B in the list, playing with B
            // again gives B, A and the count stays 2.
            std::erase_if(Coplay, [&](const FSteamSimCoplay& Each) { return Each.SteamID == UserPlayedWith; });
            const auto Now = std::chrono::system_clock::now().time_since_epoch();
            // Seconds since 1970, narrowed to the int that GetFriendCoplayTime returns.
            const int Seconds = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(Now).count());
            // Inserted at the front, so GetCoplayFriend(0) is the most recent player. The app id
            // is stored with the entry, and a later change of State.AppID does not alter it.
            Coplay.insert(Coplay.begin(), {UserPlayedWith, Seconds, Core.State.AppID});
        },
        UserPlayedWith);
}

int FSimFriends::GetCoplayFriendCount()
{
    return Answer<int>("GetCoplayFriendCount",
                       [](FSteamSimCore& Core) { return SimCount(Core.State.Friends.Coplay); });
}

CSteamID FSimFriends::GetCoplayFriend(int CoplayFriend)
{
    // Positions shift whenever SetPlayedWith runs, so a loop that also records players would skip
    // or repeat some.
    return Answer<CSteamID>(
        "GetCoplayFriend",
        [&](FSteamSimCore& Core) { return SimItemAt(Core.State.Friends.Coplay, CoplayFriend).SteamID; },
        CoplayFriend);
}

namespace
{
// Returns a copy, and a default entry for a user who is not in the list, so both callers below can
// read a field without a null test.
FSteamSimCoplay FindCoplay(const FSteamSimState& State, CSteamID Friend)
{
    for (const FSteamSimCoplay& Each : State.Friends.Coplay)
        if (Each.SteamID == Friend)
            return Each;
    return {};
}
}

int FSimFriends::GetFriendCoplayTime(CSteamID Friend)
{
    return Answer<int>(
        "GetFriendCoplayTime", [&](FSteamSimCore& Core) { return FindCoplay(Core.State, Friend).Time; }, Friend);
}

AppId_t FSimFriends::GetFriendCoplayGame(CSteamID Friend)
{
    // This is the app recorded with the entry, not the one State.AppID names now.
    return Answer<AppId_t>(
        "GetFriendCoplayGame", [&](FSteamSimCore& Core) { return FindCoplay(Core.State, Friend).AppID; }, Friend);
}
