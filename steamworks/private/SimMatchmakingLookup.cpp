#include "SimMatchmakingLookup.h"
#include "SimFriendsLookup.h"
#include "SteamMatchmakingRecords.h"
#include <algorithm>

FSteamSimLobby* FindSimLobby(FSteamSimMatchmakingState& Matchmaking, CSteamID SteamIDLobby)
{
    auto Found = std::find_if(Matchmaking.Lobbies.begin(), Matchmaking.Lobbies.end(),
                              [&](const FSteamSimLobby& Lobby) { return Lobby.SteamID == SteamIDLobby; });
    return Found == Matchmaking.Lobbies.end() ? nullptr : &*Found;
}

bool IsSimLobbyMember(const FSteamSimLobby& Lobby, CSteamID SteamID)
{
    return SimContains(Lobby.Members, SteamID);
}

void SetSimLobbyValue(std::vector<std::pair<std::string, std::string>>& Data, const std::string& Key,
                      const std::string& Value)
{
    for (auto& [EachKey, EachValue] : Data)
        if (EachKey == Key)
        {
            EachValue = Value;
            return;
        }
    Data.emplace_back(Key, Value);
}

const std::string* FindSimLobbyValue(const std::vector<std::pair<std::string, std::string>>& Data,
                                     const std::string& Key)
{
    for (const auto& [EachKey, EachValue] : Data)
        if (EachKey == Key)
            return &EachValue;
    return nullptr;
}

void AddSimLobbyMember(FSteamSimCore& Core, FSteamSimLobby& Lobby, CSteamID Member)
{
    if (IsSimLobbyMember(Lobby, Member))
        return;
    Lobby.Members.push_back(Member);
    Core.Post(LobbyChatUpdate_t{Lobby.SteamID.ToUint64(), Member.ToUint64(), Member.ToUint64(),
                                k_EChatMemberStateChangeEntered});
}

int AddSimLobbyChat(FSteamSimCore& Core, FSteamSimLobby& Lobby, CSteamID Sender, std::vector<std::uint8_t> Bytes,
                    EChatEntryType Type)
{
    const int ChatID = SimCount(Lobby.Chat);
    Lobby.Chat.push_back({Sender, std::move(Bytes), Type});
    Core.Post(LobbyChatMsg_t{Lobby.SteamID.ToUint64(), Sender.ToUint64(), static_cast<std::uint8_t>(Type),
                             static_cast<std::uint32_t>(ChatID)});
    return ChatID;
}

void PostSimLobbyDataUpdate(FSteamSimCore& Core, CSteamID Lobby, CSteamID Member, bool bSuccess)
{
    Core.Post(LobbyDataUpdate_t{Lobby.ToUint64(), Member.ToUint64(), static_cast<std::uint8_t>(bSuccess)});
}
