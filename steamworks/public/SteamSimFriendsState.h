#pragma once
// What the simulated Steam knows of the user's social world. Tests read and change it through
// FSteamSimulation::EditState.
#include "CSteamID.h"
#include "ISteamFriends.h"
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct FSteamSimGame
{
    std::uint64_t GameID = 0;
    std::uint32_t ServerIP = 0;
    std::uint16_t GamePort = 0;
    std::uint16_t QueryPort = 0;
    CSteamID SteamIDLobby;
};

struct FSteamSimChatMessage
{
    CSteamID Chatter;
    std::string Text;
    EChatEntryType Type = k_EChatEntryTypeChatMsg;
};

enum class ESteamSimAvatar : std::uint8_t { Small, Medium, Large };

struct FSteamSimPersona
{
    CSteamID SteamID;
    std::string Name;
    EPersonaState State = k_EPersonaStateOffline;
    EFriendRelationship Relationship = k_EFriendRelationshipNone;
    int FriendFlags = k_EFriendFlagNone;
    int SteamLevel = 0;
    std::string Nickname;  // empty: none
    std::vector<std::string> NameHistory;
    std::optional<FSteamSimGame> Game;
    std::map<std::string, std::string> RichPresence;
    // Image handles by ESteamSimAvatar: 0 none, -1 not loaded yet (asking loads it).
    std::array<int, 3> Avatars{0, 0, 0};
    std::vector<FSteamSimChatMessage> Messages;
};

struct FSteamSimClan
{
    CSteamID SteamID;
    std::string Name;
    std::string Tag;
    CSteamID Owner;
    std::vector<CSteamID> Officers;
    std::vector<CSteamID> Members;  // the friends in the clan
    int Online = 0;
    int InGame = 0;
    int Chatting = 0;
    bool bPublic = false;
    bool bOfficialGameGroup = false;
    bool bChatJoined = false;
    bool bChatWindowOpen = false;
    std::vector<CSteamID> ChatMembers;
    std::vector<CSteamID> ChatAdmins;
    std::vector<FSteamSimChatMessage> ChatMessages;
};

struct FSteamSimFriendsGroup
{
    FriendsGroupID_t ID = -1;
    std::string Name;
    std::vector<CSteamID> Members;
};

struct FSteamSimCoplay
{
    CSteamID SteamID;
    int Time = 0;  // Unix seconds
    AppId_t AppID = 0;
};

struct FSteamSimFriendsState
{
    std::vector<FSteamSimPersona> Friends;  // every known user other than the local one
    std::vector<FSteamSimClan> Clans;
    std::vector<FSteamSimFriendsGroup> Groups;
    std::vector<FSteamSimCoplay> Coplay;
    std::vector<CSteamID> Following;
    std::map<std::uint64_t, int> FollowerCounts;
    std::uint32_t UserRestrictions = k_nUserRestrictionNone;
    bool bListenForFriendsMessages = false;
};
