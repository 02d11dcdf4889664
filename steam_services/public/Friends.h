/*
 * Declares a subsystem that works in two directions. Scripts call down into Steam through
 * functions that answer at once, or through request functions that take a delegate and answer it
 * later. Steam calls up through the events: each public delegate is tied to a private
 * TQuillonEvent member, which is given the delegate and the FromRecord function that turns Steam's
 * record into the struct scripts receive. Several functions depend on each other: a count comes
 * before its by-index getter, and some data must be requested before it can be read.
 */
#pragma once
// Steam's social layer for scripts: the local persona, friends and their state, friend groups,
// co-play history, clans and clan chat, rich presence, the overlay, avatars as textures and
// followers. Functions answer their zero value when Steam's friends interface is not there
// (the persona-state and relationship functions answer Max).
#include "FriendsCalls.h"
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"
#include "SteamGameID.h"

// A forward declaration is enough, because this header only returns pointers to textures.
class UTexture2D;

class UFriends : public UQuillonSubsystem
{
    VCLASS(UFriends, UQuillonSubsystem)
public:
    UFriends() : UQuillonSubsystem(ESteamSubsystem::Friends) {}

    // Forwarded to the ISteamFriends method of the same name (Friends.cpp).
    void ActivateGameOverlay(const FString& Dialog);
    // When the invited friend accepts, the string reaches their game through
    // GameRichPresenceJoinRequested.
    void ActivateGameOverlayInviteDialogConnectString(const FString& ConnectString);
    // The ID must be that of a lobby. An accepted invitation arrives as GameLobbyJoinRequested.
    void ActivateGameOverlayInvitedialog(FSteamID SteamIDLobby);
    void ActivateGameOverlayToStore(int32 AppID, ESteamOverlayToStoreFlag Flag);
    // Dialog is one of the names Steam defines, such as "chat" or "steamid".
    void ActivateGameOverlayToUser(const FString& Dialog, FSteamID SteamID);
    void ActivateGameOverlayToWebPage(const FString& URL, ESteamActivateGameOverlayToWebPageMode Mode);
    void ClearRichPresence();
    bool CloseClanChatWindowInSteam(FSteamID SteamIDClanChat);
    // User runs from 0 to GetClanChatMemberCount minus 1, and the local user must have joined the
    // room with JoinClanChatRoom.
    FSteamID GetChatMemberByIndex(FSteamID SteamIDClan, int32 User);
    // Reads the counts Steam holds locally; DownloadClanActivityCounts refreshes them for clans
    // whose numbers are missing or old.
    bool GetClanActivityCounts(FSteamID SteamIDClan, int32& Online, int32& InGame, int32& Chatting);
    FSteamID GetClanByIndex(int32 Clan);
    int32 GetClanChatMemberCount(FSteamID SteamIDClan);
    int32 GetClanCount();
    FString GetClanName(FSteamID SteamIDClan);
    // Steam knows the officers only after RequestClanOfficerList has completed for this clan.
    // Officer runs from 0 to GetClanOfficerCount minus 1.
    FSteamID GetClanOfficerByIndex(FSteamID SteamIDClan, int32 Officer);
    int32 GetClanOfficerCount(FSteamID SteamIDClan);
    FSteamID GetClanOwner(FSteamID SteamIDClan);
    FString GetClanTag(FSteamID SteamIDClan);
    FSteamID GetCoplayFriend(int32 CoplayFriend);
    int32 GetCoplayFriendCount();
    // The answer is the ID of the application the two last played together, and
    // GetFriendCoplayTime gives the time of it as Unix seconds.
    int32 GetFriendCoplayGame(FSteamID SteamIDFriend);
    int32 GetFriendCoplayTime(FSteamID SteamIDFriend);
    int32 GetFriendCountFromSource(FSteamID SteamIDSource);
    // Ask GetFriendCountFromSource for the same source first; Ifriend must stay below that count.
    // A source can be a clan, a lobby or a game server.
    FSteamID GetFriendFromSourceByIndex(FSteamID SteamIDSource, int32 Ifriend);
    FString GetFriendPersonaName(FSteamID SteamIDFriend);
    // PersonaName counts back from the current name at 0. An empty string marks the end of the
    // history, so a script can loop until it gets one.
    FString GetFriendPersonaNameHistory(FSteamID SteamIDFriend, int32 PersonaName);
    FString GetFriendRichPresence(FSteamID SteamIDFriend, const FString& Key);
    // Yields the key, which GetFriendRichPresence then turns into its value. Key here is an index
    // below GetFriendRichPresenceKeyCount.
    FString GetFriendRichPresenceKeyByIndex(FSteamID SteamIDFriend, int32 Key);
    int32 GetFriendRichPresenceKeyCount(FSteamID SteamIDFriend);
    int32 GetFriendSteamLevel(FSteamID SteamIDFriend);
    int32 GetFriendsGroupCount();
    FSteamFriendsGroupID GetFriendsGroupIDByIndex(int32 FriendGroup);
    int32 GetFriendsGroupMembersCount(FSteamFriendsGroupID FriendsGroupID);
    FString GetFriendsGroupName(FSteamFriendsGroupID FriendsGroupID);
    FString GetPersonaName();
    // Calls the ordinary form, as the other _Pure functions here do, so both nodes give the same
    // answer.
    FString GetPersonaName_Pure() { return GetPersonaName(); }
    FString GetPlayerNickname(FSteamID steamIDPlayer);
    FString GetPlayerNickname_Pure(FSteamID steamIDPlayer) { return GetPlayerNickname(steamIDPlayer); }
    bool InviteUserToGame(FSteamID SteamIDFriend, const FString& ConnectString);
    bool IsClanChatAdmin(FSteamID SteamIDClanChat, FSteamID steamIDUser);
    bool IsClanChatWindowOpenInSteam(FSteamID SteamIDClanChat);
    bool IsClanOfficialGameGroup(FSteamID SteamIDClan);
    bool IsClanPublic(FSteamID SteamIDClan);
    bool IsUserInSource(FSteamID SteamIDUser, FSteamID SteamIDSource);
    bool LeaveClanChatRoom(FSteamID SteamIDClan);
    bool OpenClanChatWindowInSteam(FSteamID SteamIDClanChat);
    bool RegisterProtocolInOverlayBrowser(const FString& Protocol);
    bool ReplyToFriendMessage(FSteamID SteamIDFriend, const FString& MsgToSend);
    void RequestFriendRichPresence(FSteamID SteamIDFriend);
    // True means Steam is still fetching the data and PersonaStateChange will follow. False means
    // the data is already there and can be read now, so it is not a failure.
    bool RequestUserInformation(FSteamID SteamIDUser, bool bRequireNameOnly);
    bool SendClanChatMessage(FSteamID SteamIDClanChat, const FString& Text);
    void SetInGameVoiceSpeaking(FSteamID SteamIDUser, bool bSpeaking);
    // Needs to be switched on before GameConnectedFriendChatMsg reports friends' messages to the
    // game.
    bool SetListenForFriendsMessages(bool bInterceptEnabled);
    void SetPlayedWith(FSteamID SteamIDUserPlayedWith);

    // Adapted from Steam's answer (FriendsAdapted.cpp).
    ESteamPersonaState GetPersonaState();
    ESteamPersonaState GetPersonaState_Pure() { return GetPersonaState(); }
    ESteamPersonaState GetFriendPersonaState(FSteamID SteamIDFriend);
    ESteamFriendRelationship GetFriendRelationship(FSteamID SteamIDFriend);
    // Flags are folded into Steam's flag word; an empty list asks with 0.
    int32 GetFriendCount(const std::vector<ESteamFriendFlags>& Flags);
    // Ifriend counts within the list that the flags select, so pass the flags that GetFriendCount
    // was given. If it answered 3, the valid indices are 0 to 2 for those flags and may name other
    // friends, or none, for different ones.
    FSteamID GetFriendByIndex(int32 Ifriend, const std::vector<ESteamFriendFlags>& Flags);
    bool HasFriend(FSteamID SteamIDFriend, const std::vector<ESteamFriendFlags>& Flags);
    // The outputs are zero or empty unless Steam answers true; GameIP is dotted IPv4 text.
    bool GetFriendGamePlayed(FSteamID SteamIDFriend, FSteamGameID& GameID, FString& GameIP, int32& ConnectionPort,
                             int32& QueryPort, FSteamID& SteamIDLobby);
    // Text is left alone when Steam answers -1.
    int32 GetFriendMessage(FSteamID SteamIDFriend, int32 MessageID, FString& Text, ESteamChatEntryType& ChatEntryType);
    // MessageID comes from a GameConnectedClanChatMsg event, and SteamIDChatter receives the
    // message's author.
    int32 GetClanChatMessage(FSteamID SteamIDClanChat, int32 MessageID, FString& Text,
                             ESteamChatEntryType& ChatEntryType, FSteamID& SteamIDChatter);
    // SteamIDMembers gets exactly MembersCount entries (those Steam does not fill are zero IDs);
    // the count is bounded first (QuillonBuffers.h).
    void GetFriendsGroupMembersList(FSteamFriendsGroupID FriendsGroupID, std::vector<FSteamID>& SteamIDMembers,
                                    int32 MembersCount);
    // Steam answers one word of flag bits, which reaches scripts as a list, the opposite way to
    // the Flags parameters above.
    std::vector<ESteamUserRestriction> GetUserRestrictions();
    // An empty key or value answers false without asking Steam.
    bool SetRichPresence(const FString& Key, const FString& Value);
    // Null when the interface is missing or the image has no size (not loaded yet, or none).
    UTexture2D* GetSmallFriendAvatar(FSteamID SteamIDFriend);
    UTexture2D* GetMediumFriendAvatar(FSteamID SteamIDFriend);
    // The large picture is often not loaded at the first request. Steam then fetches it and sends
    // AvatarImageLoaded, after which the same call can be repeated.
    UTexture2D* GetLargeFriendAvatar(FSteamID SteamIDFriend);

    // Callback-delegate forms of the call results (FriendsCalls.h).
    void DownloadClanActivityCounts(const std::vector<FSteamID>& SteamIDClans,
                                    const FOnDownloadClanActivityCountsResultCallback& Callback);
    // Steam answers at most 50 IDs at a time, so longer lists need several calls. For 120 followed
    // users, ask with StartIndex 0, then 50, then 100.
    void EnumerateFollowingList(int32 StartIndex, const FOnFriendsEnumerateFollowingListCallback& Callback);
    void GetFollowerCount(FSteamID SteamID, const FOnFriendsGetFollowerCountCallback& Callback);
    void IsFollowing(FSteamID SteamID, const FOnFriendsIsFollowingCallback& Callback);
    // Joining comes before reading the room's members or sending to it with SendClanChatMessage;
    // LeaveClanChatRoom ends it.
    void JoinClanChatRoom(FSteamID SteamIDClan, const FOnJoinClanChatRoomCompletionResultCallback& Callback);
    void RequestClanOfficerList(FSteamID SteamIDClan, const FOnClanOfficerListResponseCallback& Callback);
    void SetPersonaName(const FString& Name, const FOnSetPersonaNameResponseCallback& Callback);

    // The events.
    FOnAvatarImageLoaded AvatarImageLoaded;
    FOnFriendRichPresenceUpdate FriendRichPresenceUpdate;
    FOnGameConnectedChatJoin GameConnectedChatJoin;
    FOnGameConnectedChatLeave GameConnectedChatLeave;
    FOnGameConnectedClanChatMsg GameConnectedClanChatMsg;
    // Announces the message without its text, which the handler fetches with GetFriendMessage.
    FOnGameConnectedFriendChatMsg GameConnectedFriendChatMsg;
    // Steam only passes on the user's wish to join; entering the lobby is left to the game's
    // handler.
    FOnGameLobbyJoinRequested GameLobbyJoinRequested;
    FOnGameOverlayActivated GameOverlayActivated;
    FOnGameRichPresenceJoinRequested GameRichPresenceJoinRequested;
    FOnGameServerChangeRequested GameServerChangeRequested;
    FOnPersonaStateChange PersonaStateChange;
    // This event and the three after it match request functions above. The delegate passed to a
    // request serves that one caller, while these can have many handlers bound.
    FOnSetPersonaNameResponse SetPersonaNameResponse;
    FOnJoinClanChatRoomCompletionResult JoinClanChatRoomCompletionResult;
    FOnClanOfficerListResponse ClanOfficerListResponse;
    FOnDownloadClanActivityCountsResult DownloadClanActivityCountsResult;

private:
    // The Steam callbacks that feed the events.
    TQuillonEvent<AvatarImageLoaded_t> AvatarImageLoadedCallback{this, AvatarImageLoaded,
                                                                 &FAvatarImageLoaded::FromRecord};
    // The callback members stand after the delegates they are given. C++ destroys members in
    // reverse order, so each callback is gone before its delegate; moving these above the events
    // would turn that round.
    TQuillonEvent<FriendRichPresenceUpdate_t> FriendRichPresenceUpdateCallback{this, FriendRichPresenceUpdate,
                                                                               &FFriendRichPresenceUpdate::FromRecord};
    TQuillonEvent<GameConnectedChatJoin_t> GameConnectedChatJoinCallback{this, GameConnectedChatJoin,
                                                                         &FGameConnectedChatJoin::FromRecord};
    TQuillonEvent<GameConnectedChatLeave_t> GameConnectedChatLeaveCallback{this, GameConnectedChatLeave,
                                                                           &FGameConnectedChatLeave::FromRecord};
    TQuillonEvent<GameConnectedClanChatMsg_t> GameConnectedClanChatMsgCallback{this, GameConnectedClanChatMsg,
                                                                               &FGameConnectedClanChatMsg::FromRecord};
    TQuillonEvent<GameConnectedFriendChatMsg_t> GameConnectedFriendChatMsgCallback{
        this, GameConnectedFriendChatMsg, &FGameConnectedFriendChatMsg::FromRecord};
    TQuillonEvent<GameLobbyJoinRequested_t> GameLobbyJoinRequestedCallback{this, GameLobbyJoinRequested,
                                                                           &FGameLobbyJoinRequested::FromRecord};
    TQuillonEvent<GameOverlayActivated_t> GameOverlayActivatedCallback{this, GameOverlayActivated,
                                                                       &FGameOverlayActivated::FromRecord};
    TQuillonEvent<GameRichPresenceJoinRequested_t> GameRichPresenceJoinRequestedCallback{
        this, GameRichPresenceJoinRequested, &FGameRichPresenceJoinRequested::FromRecord};
    TQuillonEvent<GameServerChangeRequested_t> GameServerChangeRequestedCallback{
        this, GameServerChangeRequested, &FGameServerChangeRequested::FromRecord};
    TQuillonEvent<PersonaStateChange_t> PersonaStateChangeCallback{this, PersonaStateChange,
                                                                   &FPersonaStateChange::FromRecord};
    TQuillonEvent<SetPersonaNameResponse_t> SetPersonaNameResponseCallback{this, SetPersonaNameResponse,
                                                                           &FSetPersonaNameResponse::FromRecord};
    TQuillonEvent<JoinClanChatRoomCompletionResult_t> JoinClanChatRoomCompletionResultCallback{
        this, JoinClanChatRoomCompletionResult, &FJoinClanChatRoomCompletionResult::FromRecord};
    TQuillonEvent<ClanOfficerListResponse_t> ClanOfficerListResponseCallback{this, ClanOfficerListResponse,
                                                                             &FClanOfficerListResponse::FromRecord};
    TQuillonEvent<DownloadClanActivityCountsResult_t> DownloadClanActivityCountsResultCallback{
        this, DownloadClanActivityCountsResult, &FDownloadClanActivityCountsResult::FromRecord};
};
