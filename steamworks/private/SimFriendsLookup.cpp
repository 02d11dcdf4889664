/*
 * Finds records in the simulated state by linear search and copies stored text into caller
 * buffers. The finders return pointers into the state's own containers, so callers can change a
 * record through them, but must not keep one across a change that moves the elements.
 */
#include "SimFriendsLookup.h"
#include <algorithm>
#include <cstring>

FSteamSimPersona* FindSimPersona(FSteamSimState& State, CSteamID SteamID)
{
    // The user is checked first and lives outside the friends list, so callers can recognise this
    // record by its address.
    if (SteamID == State.User.SteamID)
        return &State.User;
    for (FSteamSimPersona& Persona : State.Friends.Friends)
        if (Persona.SteamID == SteamID)
            return &Persona;
    return nullptr;
}

FSteamSimClan* FindSimClan(FSteamSimState& State, CSteamID ClanOrChat)
{
    for (FSteamSimClan& Clan : State.Friends.Clans)
        if (Clan.SteamID == ClanOrChat || SimClanChatID(Clan.SteamID) == ClanOrChat)
            return &Clan;
    return nullptr;
}

FSteamSimFriendsGroup* FindSimGroup(FSteamSimState& State, FriendsGroupID_t Group)
{
    for (FSteamSimFriendsGroup& Each : State.Friends.Groups)
        if (Each.ID == Group)
            return &Each;
    return nullptr;
}

std::vector<CSteamID>* FindSimSourceMembers(FSteamSimState& State, CSteamID Source)
{
    for (FSteamSimClan& Clan : State.Friends.Clans)
    {
        // The kind of id selects the list: the clan's own id gives its members, its chat's id
        // gives those in the room.
        if (Clan.SteamID == Source)
            return &Clan.Members;
        if (SimClanChatID(Clan.SteamID) == Source)
            return &Clan.ChatMembers;
    }
    return nullptr;
}

std::vector<CSteamID> SimFriendsWithFlags(const FSteamSimState& State, int Flags)
{
    std::vector<CSteamID> Found;
    for (const FSteamSimPersona& Persona : State.Friends.Friends)
        if ((Persona.FriendFlags & Flags) != 0)
            Found.push_back(Persona.SteamID);
    return Found;
}

CSteamID SimClanChatID(CSteamID Clan)
{
    // Account and universe are kept while the chat flag and account type change, so the same clan
    // yields the same chat id each time.
    return CSteamID(Clan.GetAccountID(), CSteamID::ChatFlagClan, k_EAccountTypeChat, Clan.GetUniverse());
}

int CopySimText(const std::string& Text, void* Dest, int DestSize)
{
    if (!Dest || DestSize <= 0)
        return 0;
    // One byte is held back for the zero: 10 bytes of text into a buffer of 8 copies 7, ends with
    // the zero and answers 7. The check above keeps the subtraction from wrapping.
    const size_t Count = std::min(Text.size(), static_cast<size_t>(DestSize) - 1);
    std::memcpy(Dest, Text.data(), Count);
    static_cast<char*>(Dest)[Count] = '\0';
    return static_cast<int>(Count);
}
