/*
 * Builds the default matchmaking state: one lobby owned by Birch, with member data, lobby data and
 * a chat message, plus two favorite-list entries.
 */
#include "SteamSimMatchmakingState.h"

namespace
{
constexpr CSteamID Birch(100003, CSteamID::InstanceDesktop, k_EAccountTypeIndividual, k_EUniversePublic);

// "gl hf" in the game's chat form: its length with the terminator, then its bytes.
const std::vector<std::uint8_t> GoodLuck = {6, 0, 0, 0, 'g', 'l', ' ', 'h', 'f', 0};
}

CSteamID FSteamSimMatchmakingState::LobbyID(std::uint32_t Account)
{
    return CSteamID(Account, CSteamID::ChatFlagLobby, k_EAccountTypeChat, k_EUniversePublic);
}

FSteamSimMatchmakingState FSteamSimMatchmakingState::MakeDefault()
{
    FSteamSimMatchmakingState Made;
    // The reference stays good because nothing more is added to Lobbies here.
    FSteamSimLobby& Lobby = Made.Lobbies.emplace_back();
    Lobby.SteamID = LobbyID(300001);
    Lobby.Owner = Birch;
    Lobby.MemberLimit = 4;
    Lobby.Members = {Birch};
    Lobby.MemberData[Birch.ToUint64()] = {{"ready", "1"}};
    Lobby.Data = {{"mode", "coop"}, {"map", "harbour"}};
    Lobby.Chat = {{Birch, GoodLuck, k_EChatEntryTypeChatMsg}};

    Made.Favorites = {{480, 0x7F000001, 7777, 27015, k_unFavoriteFlagFavorite, 1700000000},
                      {480, 0xC0A80002, 27016, 27017, k_unFavoriteFlagHistory, 1700003600}};
    return Made;
}
