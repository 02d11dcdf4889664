// The functions of UFriends that adapt Steam's answer rather than forward it.
#include "Friends.h"
#include "QuillonBuffers.h"
#include "QuillonText.h"
#include "SteamImageTexture.h"
#include "core/StringUtil.h"
#include <array>

using QuillonSteam::Call;
using QuillonSteam::CallOr;

namespace
{
// Steam's bit for each position of ESteamFriendFlags.
constexpr std::array<int32, 12> FriendFlagBits = {
    k_EFriendFlagNone,       k_EFriendFlagBlocked,       k_EFriendFlagFriendshipRequested,  k_EFriendFlagImmediate,
    k_EFriendFlagClanMember, k_EFriendFlagOnGameServer,  k_EFriendFlagRequestingFriendship, k_EFriendFlagRequestingInfo,
    k_EFriendFlagIgnored,    k_EFriendFlagIgnoredFriend, k_EFriendFlagChatMember,           k_EFriendFlagAll,
};

// Looks each flag up by position in FriendFlagBits and ORs the bits it finds into one word.
// Positions 3 and 4 are Immediate (0x04) and ClanMember (0x08), so listing both gives 0x0C. An
// empty list gives 0, and a flag listed twice changes nothing.
int32 FoldFriendFlags(const std::vector<ESteamFriendFlags>& Flags)
{
    int32 Word = 0;
    // The cast to size_t turns a negative value into a huge one, so the single comparison keeps
    // both ends of the table in bounds. A value outside it adds no bit.
    for (ESteamFriendFlags Flag : Flags)
        if (static_cast<size_t>(Flag) < FriendFlagBits.size())
            Word |= FriendFlagBits[static_cast<size_t>(Flag)];
    return Word;
}

// Steam's message texts are read into buffers of this size.
constexpr int32 MessageBufferSize = 1024;
// The restriction bits Steam defines (Unknown 1 to Trading 64).
constexpr int32 RestrictionBits = 7;

// An avatar handle of Steam's as a texture; the handle says nothing without the interface.
UTexture2D* AvatarTexture(int (ISteamFriends::*GetAvatar)(CSteamID), FSteamID SteamIDFriend)
{
    // Fetched once and tested, because calling through a member pointer needs a real object.
    ISteamFriends* Friends = SteamFriends();
    // Steam's handle goes to ImageToTexture as it came, including 0, which is Steam's answer for a
    // user without an avatar.
    return Friends ? QuillonSteam::ImageToTexture((Friends->*GetAvatar)(SteamIDFriend.ToCSteamID())) : nullptr;
}
}  // namespace

// Max is the fallback because Offline is itself a genuine answer; falling back to Offline would
// make the two cases look alike.
ESteamPersonaState UFriends::GetPersonaState()
{
    return CallOr(ESteamPersonaState::Max, &ISteamFriends::GetPersonaState);
}

ESteamPersonaState UFriends::GetFriendPersonaState(FSteamID SteamIDFriend)
{
    return CallOr(ESteamPersonaState::Max, &ISteamFriends::GetFriendPersonaState, SteamIDFriend);
}

// None is a real relationship in Steam's answer, so the fallback is Max here too.
ESteamFriendRelationship UFriends::GetFriendRelationship(FSteamID SteamIDFriend)
{
    return CallOr(ESteamFriendRelationship::Max, &ISteamFriends::GetFriendRelationship, SteamIDFriend);
}

// The count holds for this set of flags only. A loop over GetFriendByIndex must pass the same
// flags, or its indices refer to a different list.
int32 UFriends::GetFriendCount(const std::vector<ESteamFriendFlags>& Flags)
{
    return Call<int32>(&ISteamFriends::GetFriendCount, FoldFriendFlags(Flags));
}

// Ifriend runs from 0 to one less than the count GetFriendCount gave for the same flags.
FSteamID UFriends::GetFriendByIndex(int32 Ifriend, const std::vector<ESteamFriendFlags>& Flags)
{
    return Call<FSteamID>(&ISteamFriends::GetFriendByIndex, Ifriend, FoldFriendFlags(Flags));
}

bool UFriends::HasFriend(FSteamID SteamIDFriend, const std::vector<ESteamFriendFlags>& Flags)
{
    return Call<bool>(&ISteamFriends::HasFriend, SteamIDFriend, FoldFriendFlags(Flags));
}

// Resets every output before asking Steam, so a false return leaves empty values and not those of
// an earlier friend. The outputs are filled from Game only after Steam has answered true.
bool UFriends::GetFriendGamePlayed(FSteamID SteamIDFriend, FSteamGameID& GameID, FString& GameIP, int32& ConnectionPort,
                                   int32& QueryPort, FSteamID& SteamIDLobby)
{
    GameID = FSteamGameID();
    GameIP.clear();
    ConnectionPort = 0;
    QueryPort = 0;
    SteamIDLobby = FSteamID();
    FriendGameInfo_t Game{};
    if (!Call<bool>(&ISteamFriends::GetFriendGamePlayed, SteamIDFriend, Game))
        return false;
    GameID = FSteamGameID(Game.GameID);
    // Steam gives the IPv4 address as an integer, and callers get it as text. The ports are 16-bit
    // in Steam's struct and fit an int32 unchanged.
    GameIP = QuillonText::FromIPv4(Game.GameIP);
    ConnectionPort = Game.GamePort;
    QueryPort = Game.QueryPort;
    SteamIDLobby = FSteamID(Game.SteamIDLobby);
    return true;
}

// Returns Steam's length as it came. When that is -1 the caller's Text keeps its old content,
// while ChatEntryType is still written.
int32 UFriends::GetFriendMessage(FSteamID SteamIDFriend, int32 MessageID, FString& Text,
                                 ESteamChatEntryType& ChatEntryType)
{
    // Zero-filled, so if Steam writes nothing there are no stray stack bytes to turn into text.
    std::array<char, MessageBufferSize> Buffer{};
    // Starts as Invalid, which is then what the caller sees if Steam sets no type.
    EChatEntryType Type = k_EChatEntryTypeInvalid;
    const int32 Length = Call<int32>(&ISteamFriends::GetFriendMessage, SteamIDFriend, MessageID,
                                     static_cast<void*>(Buffer.data()), MessageBufferSize, Type);
    if (Length != -1)
        Text = QuillonSteam::FromSteamBuffer(Buffer.data(), Buffer.size());
    ChatEntryType = QuillonSteam::FromSteam<ESteamChatEntryType>(Type);
    return Length;
}

// Works like GetFriendMessage but also reports who wrote the message. All three outputs are
// assigned whatever the length; with nothing written by Steam they come from the zeroed buffer,
// Invalid and a default CSteamID.
int32 UFriends::GetClanChatMessage(FSteamID SteamIDClanChat, int32 MessageID, FString& Text,
                                   ESteamChatEntryType& ChatEntryType, FSteamID& SteamIDChatter)
{
    std::array<char, MessageBufferSize> Buffer{};
    EChatEntryType Type = k_EChatEntryTypeInvalid;
    CSteamID Chatter;
    const int32 Length = Call<int32>(&ISteamFriends::GetClanChatMessage, SteamIDClanChat, MessageID,
                                     static_cast<void*>(Buffer.data()), MessageBufferSize, Type, Chatter);
    Text = QuillonSteam::FromSteamBuffer(Buffer.data(), Buffer.size());
    ChatEntryType = QuillonSteam::FromSteam<ESteamChatEntryType>(Type);
    SteamIDChatter = FSteamID(Chatter);
    return Length;
}

void UFriends::GetFriendsGroupMembersList(FSteamFriendsGroupID FriendsGroupID, std::vector<FSteamID>& SteamIDMembers,
                                          int32 MembersCount)
{
    std::vector<CSteamID> Members = QuillonBuffers::ZeroFilled<CSteamID>(MembersCount);
    // The size comes from the vector itself, so Steam is never told of more slots than were
    // allocated. The Steam call returns nothing, so there is no count of the slots it filled.
    Call(&ISteamFriends::GetFriendsGroupMembersList, FriendsGroupID, Members.data(),
         static_cast<int32>(Members.size()));
    SteamIDMembers = QuillonSteam::FromCSteamIDs(Members);
}

// Splits Steam's word into a list. A word of 10 is 2 + 8, Steam's AnyChat and GroupChat; a word of
// 0 has no bit to list.
std::vector<ESteamUserRestriction> UFriends::GetUserRestrictions()
{
    return QuillonSteam::SetBitValues<ESteamUserRestriction>(Call<uint32>(&ISteamFriends::GetUserRestrictions),
                                                             RestrictionBits);
}

// An empty key or value returns false before Steam is asked, so false does not by itself mean that
// Steam refused.
bool UFriends::SetRichPresence(const FString& Key, const FString& Value)
{
    if (Key.empty() || Value.empty())
        return false;
    return Call<bool>(&ISteamFriends::SetRichPresence, Key, Value);
}

// The three avatar getters differ only in the member function they hand to AvatarTexture, and each
// gives null when the interface is missing.
UTexture2D* UFriends::GetSmallFriendAvatar(FSteamID SteamIDFriend)
{
    return AvatarTexture(&ISteamFriends::GetSmallFriendAvatar, SteamIDFriend);
}

UTexture2D* UFriends::GetMediumFriendAvatar(FSteamID SteamIDFriend)
{
    return AvatarTexture(&ISteamFriends::GetMediumFriendAvatar, SteamIDFriend);
}

// For this size Steam can answer -1 while the image is still loading and announce it later through
// AvatarImageLoaded_t, which FAvatarImageLoaded converts.
UTexture2D* UFriends::GetLargeFriendAvatar(FSteamID SteamIDFriend)
{
    return AvatarTexture(&ISteamFriends::GetLargeFriendAvatar, SteamIDFriend);
}
