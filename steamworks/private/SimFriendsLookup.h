#pragma once
// Finding users, clans and groups in the simulated state.
#include "SteamSimState.h"
#include <string>
#include <vector>

// The logged-on user or a known user; null for anyone else.
FSteamSimPersona* FindSimPersona(FSteamSimState& State, CSteamID SteamID);
// A clan, named by its own id or by its chat's.
FSteamSimClan* FindSimClan(FSteamSimState& State, CSteamID ClanOrChat);
FSteamSimFriendsGroup* FindSimGroup(FSteamSimState& State, FriendsGroupID_t Group);
// The members of a clan (by the clan's id) or of its chat (by the chat's id); null for other sources.
std::vector<CSteamID>* FindSimSourceMembers(FSteamSimState& State, CSteamID Source);
// The known users whose friend flags share a bit with Flags, in state order.
std::vector<CSteamID> SimFriendsWithFlags(const FSteamSimState& State, int Flags);
CSteamID SimClanChatID(CSteamID Clan);

// The item at Index, or null for an index out of range.
template <class T>
const T* SimFindAt(const std::vector<T>& Items, int Index)
{
    return Index >= 0 && static_cast<size_t>(Index) < Items.size() ? &Items[static_cast<size_t>(Index)] : nullptr;
}

// The item at Index, or a default for an index out of range.
template <class T>
T SimItemAt(const std::vector<T>& Items, int Index, T Default = T())
{
    const T* Found = SimFindAt(Items, Index);
    return Found ? *Found : Default;
}

template <class TContainer>
int SimCount(const TContainer& Items)
{
    return static_cast<int>(Items.size());
}

template <class T>
bool SimContains(const std::vector<T>& Items, const T& Item)
{
    for (const T& Each : Items)
        if (Each == Item)
            return true;
    return false;
}

// Copies Text, cut to fit and zero-terminated, into Dest; answers the bytes copied before the zero.
int CopySimText(const std::string& Text, void* Dest, int DestSize);
