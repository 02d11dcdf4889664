#include "SimFriendsLookup.h"
#include "SimMatchmaking.h"
#include "SimRemoteStorageLookup.h"
#include "SteamMatchmakingRecords.h"
#include <string>

namespace
{
CSteamID LocalUser(const FSteamSimCore& Core) { return Core.State.User.SteamID; }

// Steam's longest chat entry.
constexpr int MaxChatBytes = 4096;

std::string ValueOr(const std::string* Found) { return Found ? *Found : std::string(); }
}

const char* FSimMatchmaking::GetLobbyData(CSteamID SteamIDLobby, const char* Key)
{
    return LobbyAnswer<const char*>(
        "GetLobbyData", SteamIDLobby, std::string(),
        [&](FSteamSimLobby& Lobby, FSteamSimCore&) { return Key ? ValueOr(FindSimLobbyValue(Lobby.Data, Key)) : ""; },
        Key);
}

bool FSimMatchmaking::SetLobbyData(CSteamID SteamIDLobby, const char* Key, const char* Value)
{
    return OwnerChange(
        "SetLobbyData", SteamIDLobby,
        [&](FSteamSimLobby& Lobby, FSteamSimCore& Core) {
            if (!Key || !Value)
                return false;
            SetSimLobbyValue(Lobby.Data, Key, Value);
            PostSimLobbyDataUpdate(Core, Lobby.SteamID, Lobby.SteamID);
            return true;
        },
        Key, Value);
}

int FSimMatchmaking::GetLobbyDataCount(CSteamID SteamIDLobby)
{
    return LobbyAnswer<int>("GetLobbyDataCount", SteamIDLobby, 0,
                            [](FSteamSimLobby& Lobby, FSteamSimCore&) { return SimCount(Lobby.Data); });
}

bool FSimMatchmaking::GetLobbyDataByIndex(CSteamID SteamIDLobby, int LobbyData, char* Key, int KeyBufferSize,
                                          char* Value, int ValueBufferSize)
{
    return LobbyAnswer<bool>(
        "GetLobbyDataByIndex", SteamIDLobby, false,
        [&](FSteamSimLobby& Lobby, FSteamSimCore&) {
            const auto* Entry = SimFindAt(Lobby.Data, LobbyData);
            if (!Entry)
                return false;
            CopySimText(Entry->first, Key, KeyBufferSize);
            CopySimText(Entry->second, Value, ValueBufferSize);
            return true;
        },
        // The buffers are Steam's to fill: logged as pointers, not as the texts they hold yet.
        LobbyData, static_cast<void*>(Key), KeyBufferSize, static_cast<void*>(Value), ValueBufferSize);
}

bool FSimMatchmaking::DeleteLobbyData(CSteamID SteamIDLobby, const char* Key)
{
    return OwnerChange(
        "DeleteLobbyData", SteamIDLobby,
        [&](FSteamSimLobby& Lobby, FSteamSimCore& Core) {
            const bool bDeleted = Key && std::erase_if(Lobby.Data, [&](const auto& Entry) { return Entry.first == Key; });
            if (bDeleted)
                PostSimLobbyDataUpdate(Core, Lobby.SteamID, Lobby.SteamID);
            return bDeleted;
        },
        Key);
}

const char* FSimMatchmaking::GetLobbyMemberData(CSteamID SteamIDLobby, CSteamID SteamIDUser, const char* Key)
{
    return LobbyAnswer<const char*>(
        "GetLobbyMemberData", SteamIDLobby, std::string(),
        [&](FSteamSimLobby& Lobby, FSteamSimCore&) {
            auto Member = Lobby.MemberData.find(SteamIDUser.ToUint64());
            if (!Key || Member == Lobby.MemberData.end())
                return std::string();
            auto Found = Member->second.find(Key);
            return Found == Member->second.end() ? std::string() : Found->second;
        },
        SteamIDUser, Key);
}

void FSimMatchmaking::SetLobbyMemberData(CSteamID SteamIDLobby, const char* Key, const char* Value)
{
    LobbyAnswer<bool>(
        "SetLobbyMemberData", SteamIDLobby, false,
        [&](FSteamSimLobby& Lobby, FSteamSimCore& Core) {
            if (!Key || !Value || !IsSimLobbyMember(Lobby, LocalUser(Core)))
                return false;
            Lobby.MemberData[LocalUser(Core).ToUint64()][Key] = Value;
            PostSimLobbyDataUpdate(Core, Lobby.SteamID, LocalUser(Core));
            return true;
        },
        Key, Value);
}

bool FSimMatchmaking::RequestLobbyData(CSteamID SteamIDLobby)
{
    return LobbyAnswer<bool>("RequestLobbyData", SteamIDLobby, false, [](FSteamSimLobby& Lobby, FSteamSimCore& Core) {
        PostSimLobbyDataUpdate(Core, Lobby.SteamID, Lobby.SteamID);
        return true;
    });
}

// Steam keeps the bytes as they came; only members may send.
bool FSimMatchmaking::SendLobbyChatMsg(CSteamID SteamIDLobby, const void* MsgBody, int MsgBodySize)
{
    return LobbyAnswer<bool>(
        "SendLobbyChatMsg", SteamIDLobby, false,
        [&](FSteamSimLobby& Lobby, FSteamSimCore& Core) {
            if (!MsgBody || MsgBodySize < 1 || MsgBodySize > MaxChatBytes || !IsSimLobbyMember(Lobby, LocalUser(Core)))
                return false;
            const auto* Bytes = static_cast<const std::uint8_t*>(MsgBody);
            AddSimLobbyChat(Core, Lobby, LocalUser(Core), {Bytes, Bytes + MsgBodySize}, k_EChatEntryTypeChatMsg);
            return true;
        },
        FSimBytes{MsgBody, MsgBodySize > 0 ? MsgBodySize : 0}, MsgBodySize);
}

int FSimMatchmaking::GetLobbyChatEntry(CSteamID SteamIDLobby, int ChatID, CSteamID* SteamIDUser, void* Data,
                                       int DataSize, EChatEntryType* ChatEntryType)
{
    return LobbyAnswer<int>(
        "GetLobbyChatEntry", SteamIDLobby, 0,
        [&](FSteamSimLobby& Lobby, FSteamSimCore&) {
            const FSteamSimLobbyChatEntry* Entry = SimFindAt(Lobby.Chat, ChatID);
            if (!Entry)
                return 0;
            SimWrite(SteamIDUser, Entry->Sender);
            SimWrite(ChatEntryType, Entry->Type);
            return CopySimBytes(Entry->Bytes, 0, Data, DataSize);
        },
        ChatID, SteamIDUser, Data, DataSize, ChatEntryType);
}

void FSteamSimulation::AddLobbyMember(CSteamID Lobby, CSteamID Member)
{
    FSteamSimCore& Core = FSteamSimCore::Get();
    std::lock_guard Guard(Core.Lock);
    if (FSteamSimLobby* Found = FindSimLobby(Core.State.Matchmaking, Lobby))
        AddSimLobbyMember(Core, *Found, Member);
}

int FSteamSimulation::InjectLobbyChat(CSteamID Lobby, CSteamID Sender, std::vector<std::uint8_t> Bytes,
                                      EChatEntryType Type)
{
    FSteamSimCore& Core = FSteamSimCore::Get();
    std::lock_guard Guard(Core.Lock);
    FSteamSimLobby* Found = FindSimLobby(Core.State.Matchmaking, Lobby);
    return Found ? AddSimLobbyChat(Core, *Found, Sender, std::move(Bytes), Type) : -1;
}
