/*
 * Holds the UMatchmaking methods whose values must be reshaped between scripts and Steam: IPv4
 * addresses as text, flag lists as one word, comparisons shifted by two, and data or chat read
 * through byte buffers. Methods with out parameters reset them first, call Steam, and convert
 * text, addresses and flags only after success, so a failed call leaves no old values. Chat passes
 * through LobbyChatMessage in both directions.
 */
#include "LobbyChatMessage.h"
#include "Matchmaking.h"
#include "QuillonBuffers.h"
#include "QuillonText.h"
#include "core/StringUtil.h"

using QuillonSteam::Call;

namespace
{
// Steam's buffers for one lobby data entry, terminators included.
constexpr int32 LobbyKeyBytes = 255;
// With the terminator counted, a value can have at most 8191 characters, and a key at most 254.
constexpr int32 LobbyValueBytes = 8192;
// What GetLobbyChatEntry asks Steam to copy of an entry.
constexpr int32 ChatEntryBytes = 1024;

// The reverse of the split in GetFavoriteGame. Flags are combined with OR, so duplicates do no
// harm and an empty list gives 0: values 1 and 2 give 3, and so do 1, 2 and 2.
uint32 ToFlagsWord(const std::vector<ESteamFavoriteFlags>& Flags)
{
    uint32 Word = 0;
    for (const ESteamFavoriteFlags Flag : Flags)
        Word |= static_cast<uint32>(Flag);
    return Word;
}

// Steam's comparisons run from -2 (at most) to 3 (not equal).
ELobbyComparison ToSteamComparison(ESteamLobbyComparison Comparison)
{
    // The script enum counts from 0, so 0 becomes -2, 2 becomes 0 (equal) and 5 becomes 3. Its
    // enumerators must keep Steam's order for this to hold.
    return static_cast<ELobbyComparison>(static_cast<int32>(Comparison) - 2);
}
}

// The text address and flag list are packed into two 32-bit words on the way; the ports and the
// time are passed on as they are.
int32 UMatchmaking::AddFavoriteGame(int32 AppID, const FString& IP, int32 ConnectionPort, int32 QueryPort,
                                    const std::vector<ESteamFavoriteFlags>& Flags, int32 TimeLastPlayedOnServer)
{
    return Call<int32>(&ISteamMatchmaking::AddFavoriteGame, AppID, QuillonText::ToIPv4(IP), ConnectionPort, QueryPort,
                       ToFlagsWord(Flags), TimeLastPlayedOnServer);
}

// Steam finds the entry by these values, so they should match what AddFavoriteGame was given; the
// time last played plays no part.
bool UMatchmaking::RemoveFavoriteGame(int32 AppID, const FString& IP, int32 ConnectionPort, int32 QueryPort,
                                      const std::vector<ESteamFavoriteFlags>& Flags)
{
    return Call<bool>(&ISteamMatchmaking::RemoveFavoriteGame, AppID, QuillonText::ToIPv4(IP), ConnectionPort,
                      QueryPort, ToFlagsWord(Flags));
}

// Every set bit of the flags word from 0 to 30 gives an entry, its value cut to 8 bits.
bool UMatchmaking::GetFavoriteGame(int32 Game, int32& AppID, FString& IP, int32& ConnectionPort, int32& QueryPort,
                                   std::vector<ESteamFavoriteFlags>& Flags, int32& TimeLastPlayedOnServer)
{
    IP.clear();
    Flags.clear();
    AppID = ConnectionPort = QueryPort = TimeLastPlayedOnServer = 0;
    // Address and flags arrive as raw words in locals, while the other numbers are written
    // straight into the caller's variables.
    uint32 Address = 0, FlagsWord = 0;
    const bool bFound = Call<bool>(&ISteamMatchmaking::GetFavoriteGame, Game, AppID, Address, ConnectionPort,
                                   QueryPort, FlagsWord, TimeLastPlayedOnServer);
    if (bFound)
    {
        IP = QuillonText::FromIPv4(Address);
        // A word of 3 gives two entries, 1 and 2, which ToFlagsWord would join to 3 again.
        Flags = QuillonSteam::SetBitValues<ESteamFavoriteFlags>(FlagsWord, 31);
    }
    return bFound;
}

void UMatchmaking::AddRequestLobbyListNumericalFilter(const FString& KeyToMatch, int32 ValueToMatch,
                                                      ESteamLobbyComparison ComparisonType)
{
    Call(&ISteamMatchmaking::AddRequestLobbyListNumericalFilter, KeyToMatch, ValueToMatch,
         ToSteamComparison(ComparisonType));
}

void UMatchmaking::AddRequestLobbyListStringFilter(const FString& KeyToMatch, const FString& ValueToMatch,
                                                   ESteamLobbyComparison ComparisonType)
{
    // With either text empty no filter is added, and the next search runs without it instead of
    // failing.
    if (KeyToMatch.empty() || ValueToMatch.empty())
        return;
    Call(&ISteamMatchmaking::AddRequestLobbyListStringFilter, KeyToMatch, ValueToMatch,
         ToSteamComparison(ComparisonType));
}

bool UMatchmaking::SetLobbyData(FSteamID SteamIDLobby, const FString& Key, const FString& Value)
{
    // Refused before Steam is asked, so false can mean an empty argument as well as a rejected
    // change.
    if (Key.empty() || Value.empty())
        return false;
    return Call<bool>(&ISteamMatchmaking::SetLobbyData, SteamIDLobby, Key, Value);
}

void UMatchmaking::SetLobbyMemberData(FSteamID SteamIDLobby, const FString& Key, const FString& Value)
{
    // Same rule as SetLobbyData, but with no return value the refusal is silent.
    if (Key.empty() || Value.empty())
        return;
    Call(&ISteamMatchmaking::SetLobbyMemberData, SteamIDLobby, Key, Value);
}

bool UMatchmaking::GetLobbyDataByIndex(FSteamID SteamIDLobby, int32 LobbyData, FString& Key, FString& Value)
{
    Key.clear();
    Value.clear();
    // Steam writes into memory the caller owns and is told its size, so both buffers must exist at
    // full size before the call. Starting from zeros keeps the text ended wherever Steam stops
    // writing.
    std::vector<char> KeyBuffer = QuillonBuffers::ZeroFilled<char>(LobbyKeyBytes);
    std::vector<char> ValueBuffer = QuillonBuffers::ZeroFilled<char>(LobbyValueBytes);
    const bool bFound = Call<bool>(&ISteamMatchmaking::GetLobbyDataByIndex, SteamIDLobby, LobbyData,
                                   KeyBuffer.data(), LobbyKeyBytes, ValueBuffer.data(), LobbyValueBytes);
    if (bFound)
    {
        // Left caps the text at 254 characters, the room left in 255 bytes once the terminator is
        // taken off; the value is capped at 8191 in the same way.
        Key = FStringUtil::Left(QuillonSteam::FromSteamBuffer(KeyBuffer.data(), KeyBuffer.size()), LobbyKeyBytes - 1);
        Value = FStringUtil::Left(QuillonSteam::FromSteamBuffer(ValueBuffer.data(), ValueBuffer.size()),
                                  LobbyValueBytes - 1);
    }
    return bFound;
}

bool UMatchmaking::GetLobbyGameServer(FSteamID SteamIDLobby, FString& GameServerIP, int32& GameServerPort,
                                      FSteamID& SteamIDGameServer)
{
    // Clears the outputs first, so a lobby without a game server gives an empty address, port 0
    // and a default id.
    GameServerIP.clear();
    GameServerPort = 0;
    SteamIDGameServer = FSteamID();
    uint32 Address = 0;
    const bool bFound = Call<bool>(&ISteamMatchmaking::GetLobbyGameServer, SteamIDLobby, Address, GameServerPort,
                                   SteamIDGameServer);
    if (bFound)
        GameServerIP = QuillonText::FromIPv4(Address);
    return bFound;
}

void UMatchmaking::SetLobbyGameServer(FSteamID SteamIDLobby, const FString& GameServerIP, int32 GameServerPort,
                                      FSteamID SteamIDGameServer)
{
    // The address goes out as a 32-bit word, the form GetLobbyGameServer turns back into text.
    Call(&ISteamMatchmaking::SetLobbyGameServer, SteamIDLobby, QuillonText::ToIPv4(GameServerIP), GameServerPort,
         SteamIDGameServer);
}

bool UMatchmaking::SendLobbyChatMsg(FSteamID SteamIDLobby, const FString& Message)
{
    // What is sent is the archive form of the text and not its plain characters, so receivers have
    // to read it with the matching Decode.
    const std::vector<uint8> Bytes = LobbyChatMessage::Encode(Message);
    return Call<bool>(&ISteamMatchmaking::SendLobbyChatMsg, SteamIDLobby, static_cast<const void*>(Bytes.data()),
                      static_cast<int32>(Bytes.size()));
}

int32 UMatchmaking::GetLobbyChatEntry(FSteamID SteamIDLobby, int32 MessageID, FSteamID& SteamIDUser, FString& Message,
                                      ESteamChatEntryType& ChatEntryType)
{
    Message.clear();
    SteamIDUser = FSteamID();
    ChatEntryType = ESteamChatEntryType::Invalid;
    std::vector<uint8> Entry = QuillonBuffers::ZeroFilled<uint8>(ChatEntryBytes);
    // Count is the number of bytes Steam copied, not characters. The sender and entry type are
    // filled by the same call.
    const int32 Count = Call<int32>(&ISteamMatchmaking::GetLobbyChatEntry, SteamIDLobby, MessageID, SteamIDUser,
                                    static_cast<void*>(Entry.data()), ChatEntryBytes, ChatEntryType);
    // Only the first Count bytes are decoded; the rest of Entry is still the zeros it began with.
    // With a Count of 0 Message stays empty.
    if (Count > 0)
        Message = LobbyChatMessage::Decode(Entry, Count);
    return Count;
}
