/*
 * Exposes asynchronous Friends calls as nodes, each started by one static function. In the nodes
 * built on TQuillonAsyncAction that function hands Launch the context, the timeout and the call's
 * own arguments; the FriendsCalls row named as template argument supplies the request, the success
 * test and the conversion of the answer. The user-information node stands apart: it has no row, so
 * it keeps its own arguments, listens for persona-state changes and uses an atomic flag to settle
 * which path reports.
 */
#pragma once
// The latent nodes of the Friends interface: one per call-result row of FriendsCalls.h, and the
// node that waits until Steam has a user's information.
#include "FriendsCalls.h"
#include "QuillonAsyncAction.h"
#include "SteamApiCallback.h"
#include <atomic>

// The class passes itself to its base, which is why Launch's result can be returned as this type
// without a cast. The row is a template argument, so the Steam call is fixed at compile time.
class UQuillonFriendsAsyncActionSetPersonaName
    : public TQuillonAsyncAction<UQuillonFriendsAsyncActionSetPersonaName, FriendsCalls::SetPersonaName>
{
    VCLASS(UQuillonFriendsAsyncActionSetPersonaName, UQuillonAsyncAction)
public:
    static UQuillonFriendsAsyncActionSetPersonaName* SetPersonaNameAsync(UObject* WorldContextObject,
                                                                         const FString& Name, float Timeout)
    {
        // Launch takes Timeout before the call's arguments, though callers give it last. What
        // follows must match, in order and type, the parameters after the interface in the row's
        // request lambda: here one FString.
        return Launch(WorldContextObject, Timeout, Name);
    }
};

class UQuillonFriendsAsyncActionDownloadClanActivityCounts
    : public TQuillonAsyncAction<UQuillonFriendsAsyncActionDownloadClanActivityCounts,
                                 FriendsCalls::DownloadClanActivityCounts>
{
    VCLASS(UQuillonFriendsAsyncActionDownloadClanActivityCounts, UQuillonAsyncAction)
public:
    static UQuillonFriendsAsyncActionDownloadClanActivityCounts*
    DownloadClanActivityCountsAsync(UObject* WorldContextObject, const std::vector<FSteamID>& SteamIDClans,
                                    float Timeout)
    {
        // The ids go on as FSteamID; the row converts them to Steam's type just before the call.
        return Launch(WorldContextObject, Timeout, SteamIDClans);
    }
};

class UQuillonFriendsAsyncActionRequestClanOfficerList
    : public TQuillonAsyncAction<UQuillonFriendsAsyncActionRequestClanOfficerList, FriendsCalls::RequestClanOfficerList>
{
    VCLASS(UQuillonFriendsAsyncActionRequestClanOfficerList, UQuillonAsyncAction)
public:
    static UQuillonFriendsAsyncActionRequestClanOfficerList*
    RequestClanOfficerListAsync(UObject* WorldContextObject, FSteamID SteamIDClan, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, SteamIDClan);
    }
};

// This row takes the same single FSteamID as RequestClanOfficerList, so naming the wrong one would
// still compile and start the other call.
class UQuillonFriendsAsyncActionJoinClanChatRoom
    : public TQuillonAsyncAction<UQuillonFriendsAsyncActionJoinClanChatRoom, FriendsCalls::JoinClanChatRoom>
{
    VCLASS(UQuillonFriendsAsyncActionJoinClanChatRoom, UQuillonAsyncAction)
public:
    static UQuillonFriendsAsyncActionJoinClanChatRoom* JoinClanChatRoomAsync(UObject* WorldContextObject,
                                                                             FSteamID SteamIDClan, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, SteamIDClan);
    }
};

class UQuillonFriendsAsyncActionEnumerateFollowingList
    : public TQuillonAsyncAction<UQuillonFriendsAsyncActionEnumerateFollowingList, FriendsCalls::EnumerateFollowingList>
{
    VCLASS(UQuillonFriendsAsyncActionEnumerateFollowingList, UQuillonAsyncAction)
public:
    static UQuillonFriendsAsyncActionEnumerateFollowingList*
    EnumerateFollowingListAsync(UObject* WorldContextObject, int32 StartIndex, float Timeout)
    {
        // StartIndex is the offset of the first entry wanted. One node fetches one page, so a
        // longer list takes further nodes, each started further on by the Results of the page
        // before.
        return Launch(WorldContextObject, Timeout, StartIndex);
    }
};

class UQuillonFriendsAsyncActionIsFollowing
    : public TQuillonAsyncAction<UQuillonFriendsAsyncActionIsFollowing, FriendsCalls::IsFollowing>
{
    VCLASS(UQuillonFriendsAsyncActionIsFollowing, UQuillonAsyncAction)
public:
    static UQuillonFriendsAsyncActionIsFollowing* IsFollowingAsync(UObject* WorldContextObject, FSteamID SteamID,
                                                                   float Timeout)
    {
        return Launch(WorldContextObject, Timeout, SteamID);
    }
};

class UQuillonFriendsAsyncActionGetFollowerCount
    : public TQuillonAsyncAction<UQuillonFriendsAsyncActionGetFollowerCount, FriendsCalls::GetFollowerCount>
{
    VCLASS(UQuillonFriendsAsyncActionGetFollowerCount, UQuillonAsyncAction)
public:
    static UQuillonFriendsAsyncActionGetFollowerCount* GetFollowerCountAsync(UObject* WorldContextObject,
                                                                             FSteamID SteamID, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, SteamID);
    }
};

// Reports once Steam has the user's information: at once when Steam says it has it already,
// otherwise at the first persona-state change of that user. Runs no task, so Timeout is unused;
// a change that never comes leaves the node waiting.
class UQuillonFriendsAsyncActionRequestUserInformation : public UQuillonAsyncAction
{
    VCLASS(UQuillonFriendsAsyncActionRequestUserInformation, UQuillonAsyncAction)
public:
    static UQuillonFriendsAsyncActionRequestUserInformation* RequestUserInformationAsync(UObject* WorldContextObject,
                                                                                         FSteamID SteamIDUser,
                                                                                         bool bRequireNameOnly,
                                                                                         float Timeout);

    void Activate() override;
    // Posts the broadcast of OnCallback; the node reports once, whichever path comes first.
    void HandleCallback();

    // Carries no data and no success flag: it says only that the information can now be read from
    // Steam.
    FOnRequestUserInformationCallback OnCallback;

private:
    // Steam's callback thread.
    void OnPersonaStateChange(PersonaStateChange_t* Change);

    // Persona-state changes arrive for other users too, so the handler needs this id to recognise
    // its own.
    FSteamID SteamIDUser;
    bool bRequireNameOnly = false;
    // Atomic because the immediate path and Steam's callback thread can reach the report together;
    // with a plain bool both could read false and broadcast twice.
    std::atomic<bool> bReported{false};
    // Keep this last: members are destroyed in reverse order, so the listener goes while the id
    // and the flag still exist.
    TSteamCallback<UQuillonFriendsAsyncActionRequestUserInformation, PersonaStateChange_t> PersonaStateChangeCallback;
};
