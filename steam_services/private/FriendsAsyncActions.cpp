/*
 * Registers the friends nodes that scripts start and wait on, and implements the one that does not
 * wait for a Steam call result. Seven classes share BindQuillonNode and add just their factory
 * function. The user information node is answered by Steam's general persona change callback, so
 * it binds its own delegate and handler. Its factory fills in the node, starts listening and then
 * activates it. The report comes either straight from Activate or from a matching persona change,
 * and a flag lets it happen only once.
 */
#include "FriendsAsyncActions.h"
#include "QuillonSteamCall.h"

VCLASS_REFLECT(UQuillonFriendsAsyncActionSetPersonaName, "/Script/Quillon")
{
    BindQuillonNode(B);
    // The names follow the order of the C++ parameters, so a change to the signature has to be
    // repeated in this list. The same holds for the other factories.
    B.Function("SetPersonaNameAsync", &UQuillonFriendsAsyncActionSetPersonaName::SetPersonaNameAsync,
               {"WorldContextObject", "Name", "Timeout"});
}

VCLASS_REFLECT(UQuillonFriendsAsyncActionDownloadClanActivityCounts, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("DownloadClanActivityCountsAsync",
               &UQuillonFriendsAsyncActionDownloadClanActivityCounts::DownloadClanActivityCountsAsync,
               {"WorldContextObject", "SteamIDClans", "Timeout"});
}

VCLASS_REFLECT(UQuillonFriendsAsyncActionRequestClanOfficerList, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("RequestClanOfficerListAsync",
               &UQuillonFriendsAsyncActionRequestClanOfficerList::RequestClanOfficerListAsync,
               {"WorldContextObject", "SteamIDClan", "Timeout"});
}

VCLASS_REFLECT(UQuillonFriendsAsyncActionJoinClanChatRoom, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("JoinClanChatRoomAsync", &UQuillonFriendsAsyncActionJoinClanChatRoom::JoinClanChatRoomAsync,
               {"WorldContextObject", "SteamIDClan", "Timeout"});
}

VCLASS_REFLECT(UQuillonFriendsAsyncActionEnumerateFollowingList, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("EnumerateFollowingListAsync",
               &UQuillonFriendsAsyncActionEnumerateFollowingList::EnumerateFollowingListAsync,
               {"WorldContextObject", "StartIndex", "Timeout"});
}

VCLASS_REFLECT(UQuillonFriendsAsyncActionIsFollowing, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("IsFollowingAsync", &UQuillonFriendsAsyncActionIsFollowing::IsFollowingAsync,
               {"WorldContextObject", "SteamID", "Timeout"});
}

VCLASS_REFLECT(UQuillonFriendsAsyncActionGetFollowerCount, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("GetFollowerCountAsync", &UQuillonFriendsAsyncActionGetFollowerCount::GetFollowerCountAsync,
               {"WorldContextObject", "SteamID", "Timeout"});
}

// Does not use BindQuillonNode, because this node has a single delegate without a success or
// failure form.
VCLASS_REFLECT(UQuillonFriendsAsyncActionRequestUserInformation, "/Script/Quillon")
{
    B.Property("OnCallback", &UQuillonFriendsAsyncActionRequestUserInformation::OnCallback, CPF_BlueprintAssignable);
    B.Function("RequestUserInformationAsync",
               &UQuillonFriendsAsyncActionRequestUserInformation::RequestUserInformationAsync,
               {"WorldContextObject", "SteamIDUser", "bRequireNameOnly", "Timeout"});
    B.Function("HandleCallback", &UQuillonFriendsAsyncActionRequestUserInformation::HandleCallback);
}

// Returns null when the world context leads to no subsystem, so callers must test the result
// before binding to it.
UQuillonFriendsAsyncActionRequestUserInformation*
UQuillonFriendsAsyncActionRequestUserInformation::RequestUserInformationAsync(UObject* WorldContextObject,
                                                                              FSteamID SteamIDUser,
                                                                              bool bRequireNameOnly, float Timeout)
{
    UQuillonSubsystem* Subsystem = UQuillonSubsystem::GetQuillonSubsystem(WorldContextObject);
    if (!Subsystem)
        return nullptr;
    auto* Node = NewObject<UQuillonFriendsAsyncActionRequestUserInformation>(GetTransientPackage());
    Node->RegisterWithGameInstance(Subsystem->GetGameInstance());
    Node->m_WorldContextObject = WorldContextObject;
    // Must be set before the callback is registered, since OnPersonaStateChange compares against
    // it.
    Node->SteamIDUser = SteamIDUser;
    Node->bRequireNameOnly = bRequireNameOnly;
    // Listening starts before the request goes out in Activate, so an answer cannot slip in
    // between the two.
    Node->PersonaStateChangeCallback.Register(Node,
                                              &UQuillonFriendsAsyncActionRequestUserInformation::OnPersonaStateChange);
    Node->Activate();
    return Node;
}

// Steam returns true when it has to fetch the data and will announce it, and false when the data
// is already there. In the second case no callback would follow, so the node reports at once.
void UQuillonFriendsAsyncActionRequestUserInformation::Activate()
{
    if (!QuillonSteam::Call<bool>(&ISteamFriends::RequestUserInformation, SteamIDUser, bRequireNameOnly))
        HandleCallback();
}

// Steam raises this for other users as well, so only the requested ID counts. The kind of change
// is not examined: the first one for that user ends the wait.
void UQuillonFriendsAsyncActionRequestUserInformation::OnPersonaStateChange(PersonaStateChange_t* Change)
{
    if (FSteamID(Change->SteamID) == SteamIDUser)
        HandleCallback();
}

// Both paths end here. exchange returns the previous value, so the first call sees false and goes
// on, while a later one sees true and leaves.
void UQuillonFriendsAsyncActionRequestUserInformation::HandleCallback()
{
    if (bReported.exchange(true))
        return;
    // Stops further persona changes from reaching a node that has already reported.
    PersonaStateChangeCallback.Unregister();
    // The lambda gets the node as its base type. The cast back holds because the broadcast is
    // posted from this very class.
    PostBroadcast([](UQuillonAsyncAction& Node) {
        static_cast<UQuillonFriendsAsyncActionRequestUserInformation&>(Node).OnCallback.Broadcast();
    });
}
