/*
 * Exposes Steam's friends, clan, chat, rich presence and overlay functions to scripts. The
 * reflection block binds names to members and makes the events assignable. The function bodies
 * then take one of two paths: direct wrappers go through QuillonSteam::Call and return Steam's
 * current answer, while the seven functions with a Callback go through QueueQuillonCall and return
 * before an answer exists. These bodies keep no state of their own, so order matters: several
 * getters read data that Steam holds only after a matching request or join, and the ByIndex
 * getters rely on a count read beforehand.
 */
#include "Friends.h"
#include "OnlineAsyncTaskQuillonCall.h"
#include "media/Texture2D.h"

using QuillonSteam::Call;

VCLASS_REFLECT(UFriends, "/Script/Quillon")
{
    // The string is the script-side name, and the braces name the parameters in signature order,
    // outputs included. A changed signature needs its list changed with it.
    B.Function("ActivateGameOverlay", &UFriends::ActivateGameOverlay, {"Dialog"});
    B.Function("ActivateGameOverlayInviteDialogConnectString", &UFriends::ActivateGameOverlayInviteDialogConnectString,
               {"ConnectString"});
    // The lower-case d belongs to this class's name for the function; Steam's own method is
    // spelled ActivateGameOverlayInviteDialog.
    B.Function("ActivateGameOverlayInvitedialog", &UFriends::ActivateGameOverlayInvitedialog, {"SteamIDLobby"});
    B.Function("ActivateGameOverlayToStore", &UFriends::ActivateGameOverlayToStore, {"AppID", "Flag"});
    B.Function("ActivateGameOverlayToUser", &UFriends::ActivateGameOverlayToUser, {"Dialog", "SteamID"});
    B.Function("ActivateGameOverlayToWebPage", &UFriends::ActivateGameOverlayToWebPage, {"URL", "Mode"});
    B.Function("ClearRichPresence", &UFriends::ClearRichPresence);
    B.Function("CloseClanChatWindowInSteam", &UFriends::CloseClanChatWindowInSteam, {"SteamIDClanChat"});
    B.Function("GetChatMemberByIndex", &UFriends::GetChatMemberByIndex, {"SteamIDClan", "User"});
    B.Function("GetClanActivityCounts", &UFriends::GetClanActivityCounts,
               {"SteamIDClan", "Online", "InGame", "Chatting"});
    B.Function("GetClanByIndex", &UFriends::GetClanByIndex, {"Clan"});
    B.Function("GetClanChatMemberCount", &UFriends::GetClanChatMemberCount, {"SteamIDClan"});
    B.Function("GetClanCount", &UFriends::GetClanCount);
    B.Function("GetClanName", &UFriends::GetClanName, {"SteamIDClan"});
    B.Function("GetClanOfficerByIndex", &UFriends::GetClanOfficerByIndex, {"SteamIDClan", "Officer"});
    B.Function("GetClanOfficerCount", &UFriends::GetClanOfficerCount, {"SteamIDClan"});
    B.Function("GetClanOwner", &UFriends::GetClanOwner, {"SteamIDClan"});
    B.Function("GetClanTag", &UFriends::GetClanTag, {"SteamIDClan"});
    B.Function("GetCoplayFriend", &UFriends::GetCoplayFriend, {"CoplayFriend"});
    B.Function("GetCoplayFriendCount", &UFriends::GetCoplayFriendCount);
    B.Function("GetFriendCoplayGame", &UFriends::GetFriendCoplayGame, {"SteamIDFriend"});
    B.Function("GetFriendCoplayTime", &UFriends::GetFriendCoplayTime, {"SteamIDFriend"});
    B.Function("GetFriendCountFromSource", &UFriends::GetFriendCountFromSource, {"SteamIDSource"});
    B.Function("GetFriendFromSourceByIndex", &UFriends::GetFriendFromSourceByIndex, {"SteamIDSource", "Ifriend"});
    B.Function("GetFriendPersonaName", &UFriends::GetFriendPersonaName, {"SteamIDFriend"});
    B.Function("GetFriendPersonaNameHistory", &UFriends::GetFriendPersonaNameHistory, {"SteamIDFriend", "PersonaName"});
    B.Function("GetFriendRichPresence", &UFriends::GetFriendRichPresence, {"SteamIDFriend", "Key"});
    B.Function("GetFriendRichPresenceKeyByIndex", &UFriends::GetFriendRichPresenceKeyByIndex, {"SteamIDFriend", "Key"});
    B.Function("GetFriendRichPresenceKeyCount", &UFriends::GetFriendRichPresenceKeyCount, {"SteamIDFriend"});
    B.Function("GetFriendSteamLevel", &UFriends::GetFriendSteamLevel, {"SteamIDFriend"});
    B.Function("GetFriendsGroupCount", &UFriends::GetFriendsGroupCount);
    B.Function("GetFriendsGroupIDByIndex", &UFriends::GetFriendsGroupIDByIndex, {"FriendGroup"});
    B.Function("GetFriendsGroupMembersCount", &UFriends::GetFriendsGroupMembersCount, {"FriendsGroupID"});
    B.Function("GetFriendsGroupName", &UFriends::GetFriendsGroupName, {"FriendsGroupID"});
    B.Function("GetPersonaName", &UFriends::GetPersonaName);
    // The _Pure variants carry FUNC_BlueprintPure, which makes a node without execution pins that
    // is evaluated when its value is needed. The flag goes before the parameter names.
    B.Function("GetPersonaName_Pure", &UFriends::GetPersonaName_Pure, FUNC_BlueprintPure);
    B.Function("GetPlayerNickname", &UFriends::GetPlayerNickname, {"steamIDPlayer"});
    B.Function("GetPlayerNickname_Pure", &UFriends::GetPlayerNickname_Pure, FUNC_BlueprintPure, {"steamIDPlayer"});
    B.Function("InviteUserToGame", &UFriends::InviteUserToGame, {"SteamIDFriend", "ConnectString"});
    B.Function("IsClanChatAdmin", &UFriends::IsClanChatAdmin, {"SteamIDClanChat", "steamIDUser"});
    B.Function("IsClanChatWindowOpenInSteam", &UFriends::IsClanChatWindowOpenInSteam, {"SteamIDClanChat"});
    B.Function("IsClanOfficialGameGroup", &UFriends::IsClanOfficialGameGroup, {"SteamIDClan"});
    B.Function("IsClanPublic", &UFriends::IsClanPublic, {"SteamIDClan"});
    B.Function("IsUserInSource", &UFriends::IsUserInSource, {"SteamIDUser", "SteamIDSource"});
    B.Function("LeaveClanChatRoom", &UFriends::LeaveClanChatRoom, {"SteamIDClan"});
    B.Function("OpenClanChatWindowInSteam", &UFriends::OpenClanChatWindowInSteam, {"SteamIDClanChat"});
    B.Function("RegisterProtocolInOverlayBrowser", &UFriends::RegisterProtocolInOverlayBrowser, {"Protocol"});
    B.Function("ReplyToFriendMessage", &UFriends::ReplyToFriendMessage, {"SteamIDFriend", "MsgToSend"});
    B.Function("RequestFriendRichPresence", &UFriends::RequestFriendRichPresence, {"SteamIDFriend"});
    B.Function("RequestUserInformation", &UFriends::RequestUserInformation, {"SteamIDUser", "bRequireNameOnly"});
    B.Function("SendClanChatMessage", &UFriends::SendClanChatMessage, {"SteamIDClanChat", "Text"});
    B.Function("SetInGameVoiceSpeaking", &UFriends::SetInGameVoiceSpeaking, {"SteamIDUser", "bSpeaking"});
    B.Function("SetListenForFriendsMessages", &UFriends::SetListenForFriendsMessages, {"bInterceptEnabled"});
    B.Function("SetPlayedWith", &UFriends::SetPlayedWith, {"SteamIDUserPlayedWith"});

    B.Function("GetPersonaState", &UFriends::GetPersonaState);
    B.Function("GetPersonaState_Pure", &UFriends::GetPersonaState_Pure, FUNC_BlueprintPure);
    B.Function("GetFriendPersonaState", &UFriends::GetFriendPersonaState, {"SteamIDFriend"});
    B.Function("GetFriendRelationship", &UFriends::GetFriendRelationship, {"SteamIDFriend"});
    B.Function("GetFriendCount", &UFriends::GetFriendCount, {"Flags"});
    B.Function("GetFriendByIndex", &UFriends::GetFriendByIndex, {"Ifriend", "Flags"});
    B.Function("HasFriend", &UFriends::HasFriend, {"SteamIDFriend", "Flags"});
    B.Function("GetFriendGamePlayed", &UFriends::GetFriendGamePlayed,
               {"SteamIDFriend", "GameID", "GameIP", "ConnectionPort", "QueryPort", "SteamIDLobby"});
    B.Function("GetFriendMessage", &UFriends::GetFriendMessage,
               {"SteamIDFriend", "MessageID", "Text", "ChatEntryType"});
    B.Function("GetClanChatMessage", &UFriends::GetClanChatMessage,
               {"SteamIDClanChat", "MessageID", "Text", "ChatEntryType", "SteamIDChatter"});
    B.Function("GetFriendsGroupMembersList", &UFriends::GetFriendsGroupMembersList,
               {"FriendsGroupID", "SteamIDMembers", "MembersCount"});
    B.Function("GetUserRestrictions", &UFriends::GetUserRestrictions);
    B.Function("SetRichPresence", &UFriends::SetRichPresence, {"Key", "Value"});
    B.Function("GetSmallFriendAvatar", &UFriends::GetSmallFriendAvatar, {"SteamIDFriend"});
    B.Function("GetMediumFriendAvatar", &UFriends::GetMediumFriendAvatar, {"SteamIDFriend"});
    B.Function("GetLargeFriendAvatar", &UFriends::GetLargeFriendAvatar, {"SteamIDFriend"});

    // The functions in this group end with a Callback parameter, through which the script receives
    // the result of that one request.
    B.Function("DownloadClanActivityCounts", &UFriends::DownloadClanActivityCounts, {"SteamIDClans", "Callback"});
    B.Function("EnumerateFollowingList", &UFriends::EnumerateFollowingList, {"StartIndex", "Callback"});
    B.Function("GetFollowerCount", &UFriends::GetFollowerCount, {"SteamID", "Callback"});
    B.Function("IsFollowing", &UFriends::IsFollowing, {"SteamID", "Callback"});
    B.Function("JoinClanChatRoom", &UFriends::JoinClanChatRoom, {"SteamIDClan", "Callback"});
    B.Function("RequestClanOfficerList", &UFriends::RequestClanOfficerList, {"SteamIDClan", "Callback"});
    B.Function("SetPersonaName", &UFriends::SetPersonaName, {"Name", "Callback"});

    // CPF_BlueprintAssignable lets scripts bind handlers to these events. They also cover things
    // no script asked for, such as a friend's state changing or a join request arriving.
    B.Property("AvatarImageLoaded", &UFriends::AvatarImageLoaded, CPF_BlueprintAssignable);
    B.Property("FriendRichPresenceUpdate", &UFriends::FriendRichPresenceUpdate, CPF_BlueprintAssignable);
    B.Property("GameConnectedChatJoin", &UFriends::GameConnectedChatJoin, CPF_BlueprintAssignable);
    B.Property("GameConnectedChatLeave", &UFriends::GameConnectedChatLeave, CPF_BlueprintAssignable);
    B.Property("GameConnectedClanChatMsg", &UFriends::GameConnectedClanChatMsg, CPF_BlueprintAssignable);
    B.Property("GameConnectedFriendChatMsg", &UFriends::GameConnectedFriendChatMsg, CPF_BlueprintAssignable);
    B.Property("GameLobbyJoinRequested", &UFriends::GameLobbyJoinRequested, CPF_BlueprintAssignable);
    B.Property("GameOverlayActivated", &UFriends::GameOverlayActivated, CPF_BlueprintAssignable);
    B.Property("GameRichPresenceJoinRequested", &UFriends::GameRichPresenceJoinRequested, CPF_BlueprintAssignable);
    B.Property("GameServerChangeRequested", &UFriends::GameServerChangeRequested, CPF_BlueprintAssignable);
    B.Property("PersonaStateChange", &UFriends::PersonaStateChange, CPF_BlueprintAssignable);
    // This event and the three after it concern the same operations as SetPersonaName,
    // JoinClanChatRoom, RequestClanOfficerList and DownloadClanActivityCounts, which additionally
    // take a Callback for the single request.
    B.Property("SetPersonaNameResponse", &UFriends::SetPersonaNameResponse, CPF_BlueprintAssignable);
    B.Property("JoinClanChatRoomCompletionResult", &UFriends::JoinClanChatRoomCompletionResult,
               CPF_BlueprintAssignable);
    B.Property("ClanOfficerListResponse", &UFriends::ClanOfficerListResponse, CPF_BlueprintAssignable);
    B.Property("DownloadClanActivityCountsResult", &UFriends::DownloadClanActivityCountsResult,
               CPF_BlueprintAssignable);
}

// Call without a template argument suits Steam functions that return nothing, so the caller gets
// no sign here of whether the overlay opened. The GameOverlayActivated event is what reports that.
void UFriends::ActivateGameOverlay(const FString& Dialog) { Call(&ISteamFriends::ActivateGameOverlay, Dialog); }

void UFriends::ActivateGameOverlayInviteDialogConnectString(const FString& ConnectString)
{
    // Invited players receive this string, whereas the lobby version below invites them to a lobby
    // id.
    Call(&ISteamFriends::ActivateGameOverlayInviteDialogConnectString, ConnectString);
}

void UFriends::ActivateGameOverlayInvitedialog(FSteamID SteamIDLobby)
{
    // The lobby must already exist, because the dialog only invites people to it.
    Call(&ISteamFriends::ActivateGameOverlayInviteDialog, SteamIDLobby);
}

void UFriends::ActivateGameOverlayToStore(int32 AppID, ESteamOverlayToStoreFlag Flag)
{
    // Flag decides whether the store page is merely shown or AppID is also put in the cart.
    Call(&ISteamFriends::ActivateGameOverlayToStore, AppID, Flag);
}

void UFriends::ActivateGameOverlayToUser(const FString& Dialog, FSteamID SteamID)
{
    // Dialog is a string that selects the page. It is passed on unchecked and nothing is returned,
    // so a misspelt value gives the script no error.
    Call(&ISteamFriends::ActivateGameOverlayToUser, Dialog, SteamID);
}

void UFriends::ActivateGameOverlayToWebPage(const FString& URL, ESteamActivateGameOverlayToWebPageMode Mode)
{
    // URL has to include its scheme, such as https, since none is added here.
    Call(&ISteamFriends::ActivateGameOverlayToWebPage, URL, Mode);
}

// Drops all of the local user's rich presence keys in one go; SetRichPresence deals with a single
// key.
void UFriends::ClearRichPresence() { Call(&ISteamFriends::ClearRichPresence); }

bool UFriends::CloseClanChatWindowInSteam(FSteamID SteamIDClanChat)
{
    return Call<bool>(&ISteamFriends::CloseClanChatWindowInSteam, SteamIDClanChat);
}

FSteamID UFriends::GetChatMemberByIndex(FSteamID SteamIDClan, int32 User)
{
    // User is a zero-based position, not an id. Read GetClanChatMemberCount for the same clan
    // first: with a count of 3, the valid values are 0, 1 and 2.
    return Call<FSteamID>(&ISteamFriends::GetChatMemberByIndex, SteamIDClan, User);
}

bool UFriends::GetClanActivityCounts(FSteamID SteamIDClan, int32& Online, int32& InGame, int32& Chatting)
{
    // Zeroed before the call so that a script which ignores a false return sees zeros and not
    // leftovers from another clan.
    Online = InGame = Chatting = 0;
    // This reads figures Steam already has; DownloadClanActivityCounts is the way to refresh them.
    return Call<bool>(&ISteamFriends::GetClanActivityCounts, SteamIDClan, Online, InGame, Chatting);
}

// Clan is a position below GetClanCount, and the id returned is what the other clan functions
// take.
FSteamID UFriends::GetClanByIndex(int32 Clan) { return Call<FSteamID>(&ISteamFriends::GetClanByIndex, Clan); }

int32 UFriends::GetClanChatMemberCount(FSteamID SteamIDClan)
{
    return Call<int32>(&ISteamFriends::GetClanChatMemberCount, SteamIDClan);
}

int32 UFriends::GetClanCount() { return Call<int32>(&ISteamFriends::GetClanCount); }

FString UFriends::GetClanName(FSteamID SteamIDClan) { return Call<FString>(&ISteamFriends::GetClanName, SteamIDClan); }

FSteamID UFriends::GetClanOfficerByIndex(FSteamID SteamIDClan, int32 Officer)
{
    // Officer runs from 0 to one less than GetClanOfficerCount. Both read a list that
    // RequestClanOfficerList has to bring in first, so wait for its callback before looping.
    return Call<FSteamID>(&ISteamFriends::GetClanOfficerByIndex, SteamIDClan, Officer);
}

int32 UFriends::GetClanOfficerCount(FSteamID SteamIDClan)
{
    return Call<int32>(&ISteamFriends::GetClanOfficerCount, SteamIDClan);
}

FSteamID UFriends::GetClanOwner(FSteamID SteamIDClan)
{
    // Depends on the same downloaded officer data as the two functions above.
    return Call<FSteamID>(&ISteamFriends::GetClanOwner, SteamIDClan);
}

FString UFriends::GetClanTag(FSteamID SteamIDClan) { return Call<FString>(&ISteamFriends::GetClanTag, SteamIDClan); }

FSteamID UFriends::GetCoplayFriend(int32 CoplayFriend)
{
    // CoplayFriend is a position below GetCoplayFriendCount. The id it yields can be passed to
    // GetFriendCoplayGame and GetFriendCoplayTime to learn what was played together and when.
    return Call<FSteamID>(&ISteamFriends::GetCoplayFriend, CoplayFriend);
}

int32 UFriends::GetCoplayFriendCount() { return Call<int32>(&ISteamFriends::GetCoplayFriendCount); }

int32 UFriends::GetFriendCoplayGame(FSteamID SteamIDFriend)
{
    return Call<int32>(&ISteamFriends::GetFriendCoplayGame, SteamIDFriend);
}

int32 UFriends::GetFriendCoplayTime(FSteamID SteamIDFriend)
{
    // The value is a moment in Unix seconds, not a length of time played.
    return Call<int32>(&ISteamFriends::GetFriendCoplayTime, SteamIDFriend);
}

int32 UFriends::GetFriendCountFromSource(FSteamID SteamIDSource)
{
    // The source is a group of users, such as a clan or a lobby, rather than a single user. The
    // count bounds the index given to GetFriendFromSourceByIndex.
    return Call<int32>(&ISteamFriends::GetFriendCountFromSource, SteamIDSource);
}

FSteamID UFriends::GetFriendFromSourceByIndex(FSteamID SteamIDSource, int32 Ifriend)
{
    return Call<FSteamID>(&ISteamFriends::GetFriendFromSourceByIndex, SteamIDSource, Ifriend);
}

FString UFriends::GetFriendPersonaName(FSteamID SteamIDFriend)
{
    // Steam may not know the name of someone who is neither a friend nor met in a shared group or
    // game. RequestUserInformation fetches it, and PersonaStateChange signals its arrival.
    return Call<FString>(&ISteamFriends::GetFriendPersonaName, SteamIDFriend);
}

FString UFriends::GetFriendPersonaNameHistory(FSteamID SteamIDFriend, int32 PersonaName)
{
    // PersonaName is a position in the name history, not a name: 0 is the current one and 1 the
    // one before it. No count is offered, so a caller steps upwards until the text comes back
    // empty.
    return Call<FString>(&ISteamFriends::GetFriendPersonaNameHistory, SteamIDFriend, PersonaName);
}

FString UFriends::GetFriendRichPresence(FSteamID SteamIDFriend, const FString& Key)
{
    // For a user who is not a friend, RequestFriendRichPresence must have completed before there
    // is anything to read.
    return Call<FString>(&ISteamFriends::GetFriendRichPresence, SteamIDFriend, Key);
}

FString UFriends::GetFriendRichPresenceKeyByIndex(FSteamID SteamIDFriend, int32 Key)
{
    // Key is a position here, while GetFriendRichPresence takes the key's text. To list a friend's
    // values with a key count of 2, fetch the keys at 0 and 1 and pass each result to
    // GetFriendRichPresence.
    return Call<FString>(&ISteamFriends::GetFriendRichPresenceKeyByIndex, SteamIDFriend, Key);
}

int32 UFriends::GetFriendRichPresenceKeyCount(FSteamID SteamIDFriend)
{
    return Call<int32>(&ISteamFriends::GetFriendRichPresenceKeyCount, SteamIDFriend);
}

int32 UFriends::GetFriendSteamLevel(FSteamID SteamIDFriend)
{
    // A 0 can mean that Steam has not loaded the level yet; PersonaStateChange follows once it
    // has, and the call can then be repeated.
    return Call<int32>(&ISteamFriends::GetFriendSteamLevel, SteamIDFriend);
}

int32 UFriends::GetFriendsGroupCount() { return Call<int32>(&ISteamFriends::GetFriendsGroupCount); }

FSteamFriendsGroupID UFriends::GetFriendsGroupIDByIndex(int32 FriendGroup)
{
    // Turns a position below GetFriendsGroupCount into the group id. The other group functions
    // want this id, not the position.
    return Call<FSteamFriendsGroupID>(&ISteamFriends::GetFriendsGroupIDByIndex, FriendGroup);
}

int32 UFriends::GetFriendsGroupMembersCount(FSteamFriendsGroupID FriendsGroupID)
{
    // Call this before GetFriendsGroupMembersList, whose MembersCount parameter needs the figure.
    return Call<int32>(&ISteamFriends::GetFriendsGroupMembersCount, FriendsGroupID);
}

FString UFriends::GetFriendsGroupName(FSteamFriendsGroupID FriendsGroupID)
{
    return Call<FString>(&ISteamFriends::GetFriendsGroupName, FriendsGroupID);
}

FString UFriends::GetPersonaName() { return Call<FString>(&ISteamFriends::GetPersonaName); }

FString UFriends::GetPlayerNickname(FSteamID steamIDPlayer)
{
    // This is the nickname the local user has given the player, as opposed to the player's own
    // persona name.
    return Call<FString>(&ISteamFriends::GetPlayerNickname, steamIDPlayer);
}

bool UFriends::InviteUserToGame(FSteamID SteamIDFriend, const FString& ConnectString)
{
    // True means the invitation was sent, not accepted. A friend who accepts with the game running
    // gets ConnectString through GameRichPresenceJoinRequested; otherwise it is passed at launch.
    return Call<bool>(&ISteamFriends::InviteUserToGame, SteamIDFriend, ConnectString);
}

bool UFriends::IsClanChatAdmin(FSteamID SteamIDClanChat, FSteamID steamIDUser)
{
    // The answer is about a chat room, so the local user needs to have joined it with
    // JoinClanChatRoom.
    return Call<bool>(&ISteamFriends::IsClanChatAdmin, SteamIDClanChat, steamIDUser);
}

bool UFriends::IsClanChatWindowOpenInSteam(FSteamID SteamIDClanChat)
{
    return Call<bool>(&ISteamFriends::IsClanChatWindowOpenInSteam, SteamIDClanChat);
}

bool UFriends::IsClanOfficialGameGroup(FSteamID SteamIDClan)
{
    return Call<bool>(&ISteamFriends::IsClanOfficialGameGroup, SteamIDClan);
}

bool UFriends::IsClanPublic(FSteamID SteamIDClan) { return Call<bool>(&ISteamFriends::IsClanPublic, SteamIDClan); }

bool UFriends::IsUserInSource(FSteamID SteamIDUser, FSteamID SteamIDSource)
{
    return Call<bool>(&ISteamFriends::IsUserInSource, SteamIDUser, SteamIDSource);
}

bool UFriends::LeaveClanChatRoom(FSteamID SteamIDClan)
{
    // Leaving is answered directly, whereas JoinClanChatRoom is queued and reports through its
    // callback.
    return Call<bool>(&ISteamFriends::LeaveClanChatRoom, SteamIDClan);
}

bool UFriends::OpenClanChatWindowInSteam(FSteamID SteamIDClanChat)
{
    // The room must have been joined first. CloseClanChatWindowInSteam undoes this, and
    // IsClanChatWindowOpenInSteam tells which state applies.
    return Call<bool>(&ISteamFriends::OpenClanChatWindowInSteam, SteamIDClanChat);
}

bool UFriends::RegisterProtocolInOverlayBrowser(const FString& Protocol)
{
    return Call<bool>(&ISteamFriends::RegisterProtocolInOverlayBrowser, Protocol);
}

bool UFriends::ReplyToFriendMessage(FSteamID SteamIDFriend, const FString& MsgToSend)
{
    // Meant for games that show friend chat themselves, which requires SetListenForFriendsMessages
    // to have been turned on.
    return Call<bool>(&ISteamFriends::ReplyToFriendMessage, SteamIDFriend, MsgToSend);
}

void UFriends::RequestFriendRichPresence(FSteamID SteamIDFriend)
{
    // No value comes back. The FriendRichPresenceUpdate event marks the point from which the rich
    // presence getters have this user's data.
    Call(&ISteamFriends::RequestFriendRichPresence, SteamIDFriend);
}

bool UFriends::RequestUserInformation(FSteamID SteamIDUser, bool bRequireNameOnly)
{
    // The result is easy to misread: true means a request is under way and PersonaStateChange will
    // follow, while false means the data is already at hand and can be read now. Waiting for the
    // event after a false would wait in vain.
    return Call<bool>(&ISteamFriends::RequestUserInformation, SteamIDUser, bRequireNameOnly);
}

bool UFriends::SendClanChatMessage(FSteamID SteamIDClanChat, const FString& Text)
{
    // Works only for a chat room already entered through JoinClanChatRoom.
    return Call<bool>(&ISteamFriends::SendClanChatMessage, SteamIDClanChat, Text);
}

void UFriends::SetInGameVoiceSpeaking(FSteamID SteamIDUser, bool bSpeaking)
{
    // Needs calling in pairs, with true when the user starts speaking and false when they stop,
    // because Steam holds back its own voice chat in between.
    Call(&ISteamFriends::SetInGameVoiceSpeaking, SteamIDUser, bSpeaking);
}

bool UFriends::SetListenForFriendsMessages(bool bInterceptEnabled)
{
    // Must be enabled before GameConnectedFriendChatMsg can report friends' messages to the game.
    return Call<bool>(&ISteamFriends::SetListenForFriendsMessages, bInterceptEnabled);
}

void UFriends::SetPlayedWith(FSteamID SteamIDUserPlayedWith)
{
    // Marks the user as recently met, which is what fills the list read by the coplay getters.
    Call(&ISteamFriends::SetPlayedWith, SteamIDUserPlayedWith);
}

void UFriends::DownloadClanActivityCounts(const std::vector<FSteamID>& SteamIDClans,
                                          const FOnDownloadClanActivityCountsResultCallback& Callback)
{
    // The template argument selects the Steam call. After this object and the callback come
    // Steam's own arguments, here the clans to refresh. GetClanActivityCounts should be read once
    // the callback has run.
    QueueQuillonCall<FriendsCalls::DownloadClanActivityCounts>(this, Callback, SteamIDClans);
}

void UFriends::EnumerateFollowingList(int32 StartIndex, const FOnFriendsEnumerateFollowingListCallback& Callback)
{
    // Steam answers in pages of at most 50 users, so a long list takes several requests. For 120
    // followed users, StartIndex would be 0, then 50, then 100, each sent after the previous
    // callback.
    QueueQuillonCall<FriendsCalls::EnumerateFollowingList>(this, Callback, StartIndex);
}

void UFriends::GetFollowerCount(FSteamID SteamID, const FOnFriendsGetFollowerCountCallback& Callback)
{
    QueueQuillonCall<FriendsCalls::GetFollowerCount>(this, Callback, SteamID);
}

void UFriends::IsFollowing(FSteamID SteamID, const FOnFriendsIsFollowingCallback& Callback)
{
    // Asks whether the local user follows SteamID, not the reverse. The answer arrives in
    // Callback, since this function returns nothing.
    QueueQuillonCall<FriendsCalls::IsFollowing>(this, Callback, SteamID);
}

void UFriends::JoinClanChatRoom(FSteamID SteamIDClan, const FOnJoinClanChatRoomCompletionResultCallback& Callback)
{
    // Sending messages, listing members and opening the chat window all depend on this having
    // succeeded, so they belong after the callback.
    QueueQuillonCall<FriendsCalls::JoinClanChatRoom>(this, Callback, SteamIDClan);
}

void UFriends::RequestClanOfficerList(FSteamID SteamIDClan, const FOnClanOfficerListResponseCallback& Callback)
{
    // Once the callback reports success, GetClanOwner, GetClanOfficerCount and
    // GetClanOfficerByIndex have data for this clan.
    QueueQuillonCall<FriendsCalls::RequestClanOfficerList>(this, Callback, SteamIDClan);
}

void UFriends::SetPersonaName(const FString& Name, const FOnSetPersonaNameResponseCallback& Callback)
{
    // This changes the user's name throughout Steam, not just in the game. Callback carries the
    // outcome, so success should not be assumed when the function returns.
    QueueQuillonCall<FriendsCalls::SetPersonaName>(this, Callback, Name);
}
