#pragma once
// Finding and changing lobbies in the simulated state, with the callbacks Steam posts for each
// change. Under the simulation's lock.
#include "SimCore.h"
#include "SteamSimState.h"
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The lobby with that id; null for an unknown one.
FSteamSimLobby* FindSimLobby(FSteamSimMatchmakingState& Matchmaking, CSteamID SteamIDLobby);
bool IsSimLobbyMember(const FSteamSimLobby& Lobby, CSteamID SteamID);

// Sets Key to Value, keeping the key's place when it was set before (new keys go last).
void SetSimLobbyValue(std::vector<std::pair<std::string, std::string>>& Data, const std::string& Key,
                      const std::string& Value);
// The value of Key, or null.
const std::string* FindSimLobbyValue(const std::vector<std::pair<std::string, std::string>>& Data,
                                     const std::string& Key);

// Member joins the lobby (once); Steam tells the members through a chat update.
void AddSimLobbyMember(FSteamSimCore& Core, FSteamSimLobby& Lobby, CSteamID Member);
// Sender's bytes become the lobby's next chat entry; Steam tells the members. Answers the chat id.
int AddSimLobbyChat(FSteamSimCore& Core, FSteamSimLobby& Lobby, CSteamID Sender, std::vector<std::uint8_t> Bytes,
                    EChatEntryType Type);
// The lobby's own data (Member = the lobby) or a member's changed.
void PostSimLobbyDataUpdate(FSteamSimCore& Core, CSteamID Lobby, CSteamID Member, bool bSuccess = true);
