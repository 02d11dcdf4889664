/*
 * Answers clan and clan chat calls from the clans in Core.State.Friends. Questions about one clan
 * use ClanAnswer with a fallback for an unknown id, while calls that start an async result, post a
 * callback or need the logged-on user use Answer directly to get the whole core. Chat calls share
 * the clan's bChatJoined flag and its member and message lists: joining sets the flag and lists
 * the user, sending requires the flag, and leaving undoes both. Either the clan's id or its chat's
 * id works throughout, because FindSimClan matches both.
 */
#include "SimFriends.h"
#include "SteamFriendsRecords.h"
#include <string>

int FSimFriends::GetClanCount()
{
    return Answer<int>("GetClanCount",
                       [](FSteamSimCore& Core) { return SimCount(Core.State.Friends.Clans); });
}

CSteamID FSimFriends::GetClanByIndex(int Clan)
{
    // An index out of range gives a default-constructed clan, and the answer is then that empty
    // record's id. SimItemAt returns by value, so the id is read from a copy.
    return Answer<CSteamID>(
        "GetClanByIndex", [&](FSteamSimCore& Core) { return SimItemAt(Core.State.Friends.Clans, Clan).SteamID; },
        Clan);
}

const char* FSimFriends::GetClanName(CSteamID Clan)
{
    // The std::string fallback makes the lambda return a copy of the name; an unknown clan gives
    // an empty string.
    return ClanAnswer<const char*>("GetClanName", Clan, std::string(), [](FSteamSimClan& C) { return C.Name; });
}

const char* FSimFriends::GetClanTag(CSteamID Clan)
{
    return ClanAnswer<const char*>("GetClanTag", Clan, std::string(), [](FSteamSimClan& C) { return C.Tag; });
}

bool FSimFriends::GetClanActivityCounts(CSteamID Clan, int* Online, int* InGame, int* Chatting)
{
    return ClanAnswer<bool>(
        "GetClanActivityCounts", Clan, false,
        [&](FSteamSimClan& C) {
            // These writes happen for a known clan. For an unknown one the getter does not run, so
            // the default is false with the three outputs left as they were.
            SimWrite(Online, C.Online);
            SimWrite(InGame, C.InGame);
            SimWrite(Chatting, C.Chatting);
            return true;
        },
        Online, InGame, Chatting);
}

// Succeeds when every clan asked for is known.
SteamAPICall_t FSimFriends::DownloadClanActivityCounts(CSteamID* Clans, int ClansToRequest)
{
    return Answer<SteamAPICall_t>(
        "DownloadClanActivityCounts",
        [&](FSteamSimCore& Core) {
            // A null list or a count below 1 fails here, before the loop can read from it.
            bool bKnown = Clans && ClansToRequest > 0;
            // Having bKnown in the condition stops the loop at the first unknown clan: of three
            // ids with the second unknown, the third is not looked up.
            for (int Index = 0; bKnown && Index < ClansToRequest; ++Index)
                bKnown = FindSimClan(Core.State, Clans[Index]) != nullptr;
            // The call is started on failure too, and the record carries the outcome, so the
            // caller waits for a result in both cases.
            return Core.Calls.Start(DownloadClanActivityCountsResult_t{bKnown});
        },
        FSimIdList{Clans, ClansToRequest}, ClansToRequest);
}

SteamAPICall_t FSimFriends::RequestClanOfficerList(CSteamID Clan)
{
    return Answer<SteamAPICall_t>(
        "RequestClanOfficerList",
        [&](FSteamSimCore& Core) {
            // ClanAnswer would not fit, since an unknown clan must still start a call; its record
            // has 0 officers and false for success.
            const FSteamSimClan* Found = FindSimClan(Core.State, Clan);
            const int Officers = Found ? SimCount(Found->Officers) : 0;
            // The id goes back as it was passed, so a request made with a chat id is answered with
            // that chat id.
            return Core.Calls.Start(ClanOfficerListResponse_t{Clan, Officers, Found != nullptr});
        },
        Clan);
}

CSteamID FSimFriends::GetClanOwner(CSteamID Clan)
{
    return ClanAnswer<CSteamID>("GetClanOwner", Clan, CSteamID(), [](FSteamSimClan& C) { return C.Owner; });
}

int FSimFriends::GetClanOfficerCount(CSteamID Clan)
{
    return ClanAnswer<int>("GetClanOfficerCount", Clan, 0,
                           [](FSteamSimClan& C) { return SimCount(C.Officers); });
}

CSteamID FSimFriends::GetClanOfficerByIndex(CSteamID Clan, int Officer)
{
    // An unknown clan and an officer index out of range both give an empty CSteamID, so the caller
    // can't tell them apart by the answer.
    return ClanAnswer<CSteamID>(
        "GetClanOfficerByIndex", Clan, CSteamID(), [&](FSteamSimClan& C) { return SimItemAt(C.Officers, Officer); },
        Officer);
}

bool FSimFriends::IsClanPublic(CSteamID Clan)
{
    return ClanAnswer<bool>("IsClanPublic", Clan, false, [](FSteamSimClan& C) { return C.bPublic; });
}

bool FSimFriends::IsClanOfficialGameGroup(CSteamID Clan)
{
    return ClanAnswer<bool>("IsClanOfficialGameGroup", Clan, false,
                            [](FSteamSimClan& C) { return C.bOfficialGameGroup; });
}

SteamAPICall_t FSimFriends::JoinClanChatRoom(CSteamID Clan)
{
    return Answer<SteamAPICall_t>(
        "JoinClanChatRoom",
        [&](FSteamSimCore& Core) {
            FSteamSimClan* Found = FindSimClan(Core.State, Clan);
            // With no clan record to read, the chat id is derived from the id passed in. The
            // refusal is delivered as a call result, like a success.
            if (!Found)
                return Core.Calls.Start(
                    JoinClanChatRoomCompletionResult_t{SimClanChatID(Clan), k_EChatRoomEnterResponseDoesntExist});
            Found->bChatJoined = true;
            // Checking first keeps the user listed once when joining again, or when the state
            // already lists the user, so GetClanChatMemberCount stays right.
            if (!SimContains(Found->ChatMembers, Core.State.User.SteamID))
                Found->ChatMembers.push_back(Core.State.User.SteamID);
            // Building the chat id from the found clan's own id reports the same room whether the
            // caller passed the clan's id or its chat's.
            return Core.Calls.Start(
                JoinClanChatRoomCompletionResult_t{SimClanChatID(Found->SteamID), k_EChatRoomEnterResponseSuccess});
        },
        Clan);
}

bool FSimFriends::LeaveClanChatRoom(CSteamID Clan)
{
    return Answer<bool>(
        "LeaveClanChatRoom",
        [&](FSteamSimCore& Core) {
            FSteamSimClan* Found = FindSimClan(Core.State, Clan);
            // The joined flag decides, not the member list: leaving a room that was not joined
            // answers false and changes nothing.
            if (!Found || !Found->bChatJoined)
                return false;
            Found->bChatJoined = false;
            // std::erase removes every entry equal to the user's id, so no duplicate stays behind.
            std::erase(Found->ChatMembers, Core.State.User.SteamID);
            return true;
        },
        Clan);
}

int FSimFriends::GetClanChatMemberCount(CSteamID Clan)
{
    return ClanAnswer<int>("GetClanChatMemberCount", Clan, 0,
                           [](FSteamSimClan& C) { return SimCount(C.ChatMembers); });
}

CSteamID FSimFriends::GetChatMemberByIndex(CSteamID Clan, int User)
{
    // User is a position in the member list, not an id. Joining appends to that list and leaving
    // closes the gap, so positions can shift between calls.
    return ClanAnswer<CSteamID>(
        "GetChatMemberByIndex", Clan, CSteamID(), [&](FSteamSimClan& C) { return SimItemAt(C.ChatMembers, User); },
        User);
}

// The room echoes the user's own message, as it does every member's.
bool FSimFriends::SendClanChatMessage(CSteamID ClanChat, const char* Text)
{
    return Answer<bool>(
        "SendClanChatMessage",
        [&](FSteamSimCore& Core) {
            FSteamSimClan* Found = FindSimClan(Core.State, ClanChat);
            // JoinClanChatRoom must have succeeded before a message can be sent. Null text is
            // refused here because it is about to be stored as a string.
            if (!Found || !Found->bChatJoined || !Text)
                return false;
            const CSteamID User = Core.State.User.SteamID;
            Found->ChatMessages.push_back({User, Text, k_EChatEntryTypeChatMsg});
            // Taken after the append, so the id is the new message's position: with 4 messages
            // stored, the fifth gets id 4. GetClanChatMessage uses the same numbering, which
            // requires that earlier messages stay in place.
            const int MessageID = SimCount(Found->ChatMessages) - 1;
            // Posted after the message is stored, so the id in the callback already refers to
            // something that can be read.
            Core.Post(GameConnectedClanChatMsg_t{SimClanChatID(Found->SteamID), User, MessageID});
            return true;
        },
        ClanChat, Text);
}

int FSimFriends::GetClanChatMessage(CSteamID ClanChat, int Message, void* Text, int TextMax, EChatEntryType* Type,
                                    CSteamID* Chatter)
{
    return ClanAnswer<int>(
        "GetClanChatMessage", ClanChat, 0,
        [&](FSteamSimClan& C) {
            const FSteamSimChatMessage* Found = SimFindAt(C.ChatMessages, Message);
            // A missing message answers 0 and leaves the outputs alone. A stored but empty message
            // also answers 0, yet has its type and chatter written.
            if (!Found)
                return 0;
            SimWrite(Type, Found->Type);
            SimWrite(Chatter, Found->Chatter);
            // Type and chatter are written before this, so they are filled in even when Text is
            // null or has no room and the copy answers 0.
            return CopySimText(Found->Text, Text, TextMax);
        },
        Message, Text, TextMax, Type, Chatter);
}

bool FSimFriends::IsClanChatAdmin(CSteamID ClanChat, CSteamID User)
{
    // The admin list alone decides; whether the user is in the room at the moment plays no part.
    return ClanAnswer<bool>(
        "IsClanChatAdmin", ClanChat, false, [&](FSteamSimClan& C) { return SimContains(C.ChatAdmins, User); }, User);
}

bool FSimFriends::IsClanChatWindowOpenInSteam(CSteamID ClanChat)
{
    return ClanAnswer<bool>("IsClanChatWindowOpenInSteam", ClanChat, false,
                            [](FSteamSimClan& C) { return C.bChatWindowOpen; });
}

bool FSimFriends::OpenClanChatWindowInSteam(CSteamID ClanChat)
{
    // The assignment does both jobs: it opens the window in the state and its value, true, is the
    // answer.
    return ClanAnswer<bool>("OpenClanChatWindowInSteam", ClanChat, false,
                            [](FSteamSimClan& C) { return C.bChatWindowOpen = true; });
}

bool FSimFriends::CloseClanChatWindowInSteam(CSteamID ClanChat)
{
    // Closing can't use the assignment as its answer the way opening does, because that value
    // would be false. Closing a window that is already closed also succeeds.
    return ClanAnswer<bool>("CloseClanChatWindowInSteam", ClanChat, false, [](FSteamSimClan& C) {
        C.bChatWindowOpen = false;
        return true;
    });
}
