/*
 * Turns ISteamFriends calls into work on the simulated state. A typical method hands Answer its
 * own name, a function that computes the default reply from the core, and the arguments it was
 * called with. Methods about a single user or clan go through PersonaAnswer or ClanAnswer, which
 * choose a finder for AnswerAbout; that runs the lookup and picks between the found record and a
 * fallback. The class declares no data of its own: what one call stores and another reads lives in
 * the core's State, which is why methods in different source files can see each other's effects.
 */
#pragma once
// The simulated ISteamFriends. Its methods are split by subject over SimFriends*.cpp.
#include "ISteamFriends.h"
#include "SimFriendsLookup.h"
#include "SimInterface.h"
#include <utility>

// The private base keeps Answer, Act and Note out of reach of users of this class, who see the
// ISteamFriends methods and the constructor.
class FSimFriends final : public ISteamFriends, private FSimInterface
{
public:
    // The base gets the interface name once here; the methods then pass just their own names.
    FSimFriends() : FSimInterface("ISteamFriends") {}

    // SimFriends.cpp: the persona, friends, groups, sources and co-play.
    const char* GetPersonaName() override;
    SteamAPICall_t SetPersonaName(const char* Name) override;
    EPersonaState GetPersonaState() override;
    std::uint32_t GetUserRestrictions() override;
    int GetFriendCount(int FriendFlags) override;
    CSteamID GetFriendByIndex(int Friend, int FriendFlags) override;
    bool HasFriend(CSteamID Friend, int FriendFlags) override;
    EFriendRelationship GetFriendRelationship(CSteamID Friend) override;
    EPersonaState GetFriendPersonaState(CSteamID Friend) override;
    const char* GetFriendPersonaName(CSteamID Friend) override;
    bool GetFriendGamePlayed(CSteamID Friend, FriendGameInfo_t* Game) override;
    const char* GetFriendPersonaNameHistory(CSteamID Friend, int PersonaName) override;
    int GetFriendSteamLevel(CSteamID Friend) override;
    const char* GetPlayerNickname(CSteamID Player) override;
    bool RequestUserInformation(CSteamID User, bool bRequireNameOnly) override;
    int GetFriendsGroupCount() override;
    FriendsGroupID_t GetFriendsGroupIDByIndex(int Group) override;
    const char* GetFriendsGroupName(FriendsGroupID_t Group) override;
    int GetFriendsGroupMembersCount(FriendsGroupID_t Group) override;
    void GetFriendsGroupMembersList(FriendsGroupID_t Group, CSteamID* Members, int MembersCount) override;
    int GetFriendCountFromSource(CSteamID Source) override;
    CSteamID GetFriendFromSourceByIndex(CSteamID Source, int Friend) override;
    bool IsUserInSource(CSteamID User, CSteamID Source) override;
    void SetPlayedWith(CSteamID UserPlayedWith) override;
    int GetCoplayFriendCount() override;
    CSteamID GetCoplayFriend(int CoplayFriend) override;
    int GetFriendCoplayTime(CSteamID Friend) override;
    AppId_t GetFriendCoplayGame(CSteamID Friend) override;

    // SimFriendsClans.cpp: clans and clan chat.
    int GetClanCount() override;
    CSteamID GetClanByIndex(int Clan) override;
    const char* GetClanName(CSteamID Clan) override;
    const char* GetClanTag(CSteamID Clan) override;
    bool GetClanActivityCounts(CSteamID Clan, int* Online, int* InGame, int* Chatting) override;
    SteamAPICall_t DownloadClanActivityCounts(CSteamID* Clans, int ClansToRequest) override;
    SteamAPICall_t RequestClanOfficerList(CSteamID Clan) override;
    CSteamID GetClanOwner(CSteamID Clan) override;
    int GetClanOfficerCount(CSteamID Clan) override;
    CSteamID GetClanOfficerByIndex(CSteamID Clan, int Officer) override;
    bool IsClanPublic(CSteamID Clan) override;
    bool IsClanOfficialGameGroup(CSteamID Clan) override;
    SteamAPICall_t JoinClanChatRoom(CSteamID Clan) override;
    bool LeaveClanChatRoom(CSteamID Clan) override;
    int GetClanChatMemberCount(CSteamID Clan) override;
    CSteamID GetChatMemberByIndex(CSteamID Clan, int User) override;
    bool SendClanChatMessage(CSteamID ClanChat, const char* Text) override;
    // Message is a zero-based position in the clan's stored messages, the same number that
    // SendClanChatMessage puts in its callback.
    int GetClanChatMessage(CSteamID ClanChat, int Message, void* Text, int TextMax, EChatEntryType* Type,
                           CSteamID* Chatter) override;
    bool IsClanChatAdmin(CSteamID ClanChat, CSteamID User) override;
    bool IsClanChatWindowOpenInSteam(CSteamID ClanChat) override;
    bool OpenClanChatWindowInSteam(CSteamID ClanChat) override;
    bool CloseClanChatWindowInSteam(CSteamID ClanChat) override;

    // SimFriendsPresence.cpp: messages, rich presence, the overlay, avatars and followers.
    bool SetListenForFriendsMessages(bool bInterceptEnabled) override;
    bool ReplyToFriendMessage(CSteamID Friend, const char* Message) override;
    // MessageID is a zero-based position in the conversation stored with that friend, replies by
    // the user included.
    int GetFriendMessage(CSteamID Friend, int MessageID, void* Data, int DataSize, EChatEntryType* Type) override;
    bool SetRichPresence(const char* Key, const char* Value) override;
    void ClearRichPresence() override;
    const char* GetFriendRichPresence(CSteamID Friend, const char* Key) override;
    int GetFriendRichPresenceKeyCount(CSteamID Friend) override;
    const char* GetFriendRichPresenceKeyByIndex(CSteamID Friend, int Key) override;
    void RequestFriendRichPresence(CSteamID Friend) override;
    bool InviteUserToGame(CSteamID Friend, const char* ConnectString) override;
    void ActivateGameOverlay(const char* Dialog) override;
    void ActivateGameOverlayToUser(const char* Dialog, CSteamID User) override;
    void ActivateGameOverlayToWebPage(const char* URL, EActivateGameOverlayToWebPageMode Mode) override;
    void ActivateGameOverlayToStore(AppId_t App, EOverlayToStoreFlag Flag) override;
    void ActivateGameOverlayInviteDialog(CSteamID Lobby) override;
    void ActivateGameOverlayInviteDialogConnectString(const char* ConnectString) override;
    bool RegisterProtocolInOverlayBrowser(const char* Protocol) override;
    void SetInGameVoiceSpeaking(CSteamID User, bool bSpeaking) override;
    int GetSmallFriendAvatar(CSteamID Friend) override;
    int GetMediumFriendAvatar(CSteamID Friend) override;
    int GetLargeFriendAvatar(CSteamID Friend) override;
    SteamAPICall_t GetFollowerCount(CSteamID User) override;
    SteamAPICall_t IsFollowing(CSteamID User) override;
    SteamAPICall_t EnumerateFollowingList(std::uint32_t StartIndex) override;

private:
    // A method about one thing that Find looks up: Get(found), or Fallback when there is none.
    template <class T, auto Find, class TFallback, class FGet, class... TArgs>
    T AnswerAbout(const char* Method, CSteamID ID, TFallback Fallback, FGet&& Get, const TArgs&... Extra)
    {
        // T is what the caller receives, while TFallback is what the lambda computes, and the two
        // may differ. GetClanName has T = const char* but passes a std::string fallback, so the
        // lambda returns an owning string and not a pointer into a temporary. The fallback's type
        // also decides what the result of Get is converted to: a fallback of 0 makes it an int.
        return Answer<T>(
            Method,
            [&](FSteamSimCore& Core) -> TFallback {
                // The lookup runs inside the lambda, on the core given to it, so it sees the state
                // as it is when the default is computed.
                auto* Found = Find(Core.State, ID);
                // Get runs just for a record that was found, so the getters may use their
                // reference without a check. For a clan with 3 officers GetClanOfficerCount
                // computes 3; for an unknown clan it takes the fallback 0.
                return Found ? TFallback(Get(*Found)) : Fallback;
            },
            ID, Extra...);
    }

    // About a known user, or the logged-on one.
    template <class T, class... TRest>
    T PersonaAnswer(const char* Method, CSteamID User, TRest&&... Rest)
    {
        // Rest holds the fallback, the getter and then the extra arguments, in the order
        // AnswerAbout takes them. The logged-on user also counts as found, so a method meant for
        // other users must exclude that record itself, as ReplyToFriendMessage does.
        return AnswerAbout<T, &FindSimPersona>(Method, User, std::forward<TRest>(Rest)...);
    }

    // About a clan, named by its own id or its chat's.
    template <class T, class... TRest>
    T ClanAnswer(const char* Method, CSteamID Clan, TRest&&... Rest)
    {
        // Takes Rest in the same order as PersonaAnswer. The getter receives the clan's record
        // whichever of the two ids was passed, so it should read C.SteamID when it needs the
        // clan's own id.
        return AnswerAbout<T, &FindSimClan>(Method, Clan, std::forward<TRest>(Rest)...);
    }

    // Shared by the three avatar getters. Method is the public caller's name, so the reply is made
    // under that name and not under this helper's.
    int AvatarAnswer(const char* Method, CSteamID Friend, ESteamSimAvatar Size);
};
