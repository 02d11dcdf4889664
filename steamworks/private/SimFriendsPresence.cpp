/*
 * Serves friend messages, rich presence, overlay requests, avatars and followers. Messages,
 * presence and avatar handles are kept in each persona's record, so what ReplyToFriendMessage or
 * SetRichPresence stores is what the matching getters later read. Overlay calls compute nothing
 * here and go to Note with their arguments. Follower queries start an async call with a filled
 * record, while avatar loading and presence requests announce themselves through posted callbacks.
 */
#include "SimFriends.h"
#include "SteamFriendsRecords.h"
#include <iterator>
#include <string>

bool FSimFriends::SetListenForFriendsMessages(bool bInterceptEnabled)
{
    return Answer<bool>(
        "SetListenForFriendsMessages",
        [&](FSteamSimCore& Core) {
            Core.State.Friends.bListenForFriendsMessages = bInterceptEnabled;
            return true;
        },
        bInterceptEnabled);
}

// The reply joins the conversation with that friend, so GetFriendMessage reads it back.
bool FSimFriends::ReplyToFriendMessage(CSteamID Friend, const char* Message)
{
    return Answer<bool>(
        "ReplyToFriendMessage",
        [&](FSteamSimCore& Core) {
            FSteamSimPersona* Persona = FindSimPersona(Core.State, Friend);
            // FindSimPersona also finds the logged-on user, so comparing addresses rules out a
            // conversation with oneself. Null text must be refused before it is stored as a
            // string.
            if (!Persona || Persona == &Core.State.User || !Message)
                return false;
            // The user is stored as the sender, which tells this entry apart from the friend's own
            // messages in the same list.
            Persona->Messages.push_back({Core.State.User.SteamID, Message, k_EChatEntryTypeChatMsg});
            return true;
        },
        Friend, Message);
}

int FSimFriends::GetFriendMessage(CSteamID Friend, int MessageID, void* Data, int DataSize, EChatEntryType* Type)
{
    return PersonaAnswer<int>(
        "GetFriendMessage", Friend, 0,
        [&](FSteamSimPersona& P) {
            const FSteamSimChatMessage* Found = SimFindAt(P.Messages, MessageID);
            // A position out of range answers 0 and leaves Type and Data untouched.
            if (!Found)
                return 0;
            // Written before the copy, so the type is delivered even when Data is null or DataSize
            // is 0.
            SimWrite(Type, Found->Type);
            return CopySimText(Found->Text, Data, DataSize);
        },
        MessageID, Data, DataSize, Type);
}

bool FSimFriends::SetRichPresence(const char* Key, const char* Value)
{
    return Answer<bool>(
        "SetRichPresence",
        [&](FSteamSimCore& Core) {
            if (!Key || !*Key)
                return false;
            // This is the logged-on user's own record, so GetFriendRichPresence called with the
            // user's id reads these values back.
            std::map<std::string, std::string>& Presence = Core.State.User.RichPresence;
            // A null or empty value removes the key. Removing a key that was not set still answers
            // true, and setting an existing key replaces its value.
            if (!Value || !*Value)
                Presence.erase(Key);
            else
                Presence[Key] = Value;
            return true;
        },
        Key, Value);
}

void FSimFriends::ClearRichPresence()
{
    Act("ClearRichPresence", [](FSteamSimCore& Core) { Core.State.User.RichPresence.clear(); });
}

const char* FSimFriends::GetFriendRichPresence(CSteamID Friend, const char* Key)
{
    return PersonaAnswer<const char*>(
        "GetFriendRichPresence", Friend, std::string(),
        [&](FSteamSimPersona& P) {
            // A null key is treated as not found without calling find, which would have to build a
            // std::string from the null pointer.
            auto It = Key ? P.RichPresence.find(Key) : P.RichPresence.end();
            // A key that is not set and a user who is not known both give an empty string.
            return It == P.RichPresence.end() ? std::string() : It->second;
        },
        Key);
}

int FSimFriends::GetFriendRichPresenceKeyCount(CSteamID Friend)
{
    return PersonaAnswer<int>("GetFriendRichPresenceKeyCount", Friend, 0,
                              [](FSteamSimPersona& P) { return SimCount(P.RichPresence); });
}

const char* FSimFriends::GetFriendRichPresenceKeyByIndex(CSteamID Friend, int Key)
{
    return PersonaAnswer<const char*>(
        "GetFriendRichPresenceKeyByIndex", Friend, std::string(),
        [&](FSteamSimPersona& P) {
            // Must come before std::next, since stepping past the end of the map is undefined.
            // Casting after the negative test keeps the comparison unsigned on both sides.
            if (Key < 0 || static_cast<size_t>(Key) >= P.RichPresence.size())
                return std::string();
            // The map is sorted by key, so positions follow key order and not the order of
            // setting: with "status" set before "map", index 0 is "map" and index 1 is "status".
            // Adding or removing a key can shift the others.
            return std::next(P.RichPresence.begin(), Key)->first;
        },
        Key);
}

void FSimFriends::RequestFriendRichPresence(CSteamID Friend)
{
    Act(
        "RequestFriendRichPresence",
        [&](FSteamSimCore& Core) {
            // Presence is already in the state, so there is nothing to load and the update is
            // posted at once. An unknown user gets no callback.
            if (FindSimPersona(Core.State, Friend))
                Core.Post(FriendRichPresenceUpdate_t{Friend, Core.State.AppID});
        },
        Friend);
}

bool FSimFriends::InviteUserToGame(CSteamID Friend, const char* ConnectString)
{
    // The relationship must be exactly that of a friend, so being a known user is not enough. An
    // empty connect string is accepted; a null one is not.
    return PersonaAnswer<bool>(
        "InviteUserToGame", Friend, false,
        [&](FSteamSimPersona& P) { return ConnectString && P.Relationship == k_EFriendRelationshipFriend; },
        ConnectString);
}

void FSimFriends::ActivateGameOverlay(const char* Dialog)
{
    // An overlay request has no reply to compute, so this and its siblings below pass Note their
    // name and arguments and leave the state alone.
    Note("ActivateGameOverlay", Dialog);
}

void FSimFriends::ActivateGameOverlayToUser(const char* Dialog, CSteamID User)
{
    Note("ActivateGameOverlayToUser", Dialog, User);
}

void FSimFriends::ActivateGameOverlayToWebPage(const char* URL, EActivateGameOverlayToWebPageMode Mode)
{
    Note("ActivateGameOverlayToWebPage", URL, Mode);
}

void FSimFriends::ActivateGameOverlayToStore(AppId_t App, EOverlayToStoreFlag Flag)
{
    Note("ActivateGameOverlayToStore", App, Flag);
}

void FSimFriends::ActivateGameOverlayInviteDialog(CSteamID Lobby)
{
    Note("ActivateGameOverlayInviteDialog", Lobby);
}

void FSimFriends::ActivateGameOverlayInviteDialogConnectString(const char* ConnectString)
{
    Note("ActivateGameOverlayInviteDialogConnectString", ConnectString);
}

bool FSimFriends::RegisterProtocolInOverlayBrowser(const char* Protocol)
{
    // Any non-empty name is accepted, and no list of registered protocols is kept here. The null
    // test has to precede the read of the first character.
    return Answer<bool>(
        "RegisterProtocolInOverlayBrowser", [&](FSteamSimCore&) { return Protocol && *Protocol; }, Protocol);
}

void FSimFriends::SetInGameVoiceSpeaking(CSteamID User, bool bSpeaking)
{
    Note("SetInGameVoiceSpeaking", User, bSpeaking);
}

namespace
{
constexpr std::uint32_t AvatarSide(ESteamSimAvatar Size)
{
    // The side of the square image in pixels; any size other than Small or Medium falls through to
    // 128.
    return Size == ESteamSimAvatar::Small ? 32 : Size == ESteamSimAvatar::Medium ? 64 : 128;
}
}

// An avatar that is not loaded yet answers -1 once and loads: its image arrives with an
// AvatarImageLoaded_t, and later calls answer the new handle.
int FSimFriends::AvatarAnswer(const char* Method, CSteamID Friend, ESteamSimAvatar Size)
{
    return Answer<int>(
        Method,
        [&](FSteamSimCore& Core) {
            FSteamSimPersona* Persona = FindSimPersona(Core.State, Friend);
            if (!Persona)
                return 0;
            // A reference, so the assignment below updates the persona's own slot. The enum value
            // is the index, so Avatars needs one slot for each size and the sizes load separately.
            int& Handle = Persona->Avatars[static_cast<size_t>(Size)];
            // Only -1 means not loaded yet. Any other value, 0 included, is answered as it stands.
            if (Handle != -1)
                return Handle;
            const std::uint32_t Side = AvatarSide(Size);
            // The handle must be stored before the callback is built, because the record carries
            // it. If AddImage gives 7, this call stores 7, posts 7 and still answers -1; the next
            // call for the same size answers 7.
            Handle = Core.State.AddImage(Side, Side);
            Core.Post(AvatarImageLoaded_t{Friend, Handle, static_cast<int>(Side), static_cast<int>(Side)});
            return -1;
        },
        Friend);
}

int FSimFriends::GetSmallFriendAvatar(CSteamID Friend)
{
    return AvatarAnswer("GetSmallFriendAvatar", Friend, ESteamSimAvatar::Small);
}

int FSimFriends::GetMediumFriendAvatar(CSteamID Friend)
{
    return AvatarAnswer("GetMediumFriendAvatar", Friend, ESteamSimAvatar::Medium);
}

int FSimFriends::GetLargeFriendAvatar(CSteamID Friend)
{
    return AvatarAnswer("GetLargeFriendAvatar", Friend, ESteamSimAvatar::Large);
}

SteamAPICall_t FSimFriends::GetFollowerCount(CSteamID User)
{
    return Answer<SteamAPICall_t>(
        "GetFollowerCount",
        [&](FSteamSimCore& Core) {
            // The const reference and find make this a pure read: asking about a user without a
            // count adds no entry.
            const auto& Counts = Core.State.Friends.FollowerCounts;
            auto It = Counts.find(User.ToUint64());
            // A user without an entry is reported as having 0 followers with an OK result, not as
            // an error.
            return Core.Calls.Start(FriendsGetFollowerCount_t{k_EResultOK, User, It == Counts.end() ? 0 : It->second});
        },
        User);
}

SteamAPICall_t FSimFriends::IsFollowing(CSteamID User)
{
    return Answer<SteamAPICall_t>(
        "IsFollowing",
        [&](FSteamSimCore& Core) {
            // The result code is OK either way; the answer is in the flag.
            const bool bFollowing = SimContains(Core.State.Friends.Following, User);
            return Core.Calls.Start(FriendsIsFollowing_t{k_EResultOK, User, bFollowing});
        },
        User);
}

// One page of at most 50 ids from StartIndex, with the total.
SteamAPICall_t FSimFriends::EnumerateFollowingList(std::uint32_t StartIndex)
{
    return Answer<SteamAPICall_t>(
        "EnumerateFollowingList",
        [&](FSteamSimCore& Core) {
            const std::vector<CSteamID>& Following = Core.State.Friends.Following;
            // Zeroing the record starts ResultsReturned at 0, which the loop uses as its write
            // position, and leaves unused id slots empty.
            FriendsEnumerateFollowingList_t Record{};
            Record.Result = k_EResultOK;
            // The size of the whole list, not of what is left after StartIndex, so a caller can
            // tell when to stop paging.
            Record.TotalResultCount = static_cast<std::int32_t>(Following.size());
            // The second condition keeps writes inside the record's id array. With 120 followed
            // users, StartIndex 0 returns 50 and StartIndex 100 returns 20, both with a total of
            // 120. A start at or past the end returns none, still with the total.
            for (size_t Index = StartIndex; Index < Following.size() && Record.ResultsReturned < k_cEnumerateFollowersMax;
                 ++Index)
                Record.SteamID[Record.ResultsReturned++] = Following[Index];
            return Core.Calls.Start(Record);
        },
        StartIndex);
}
