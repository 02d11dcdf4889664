#include "SimFriendsLookup.h"
#include "SimMatchmaking.h"
#include "SteamMatchmakingRecords.h"
#include <algorithm>

namespace
{
std::vector<FSteamSimFavorite>& Favorites(FSteamSimCore& Core) { return Core.State.Matchmaking.Favorites; }

// Steam tells of a change to the lists with the server's address and the local user's account.
void PostChange(FSteamSimCore& Core, const FSteamSimFavorite& Entry, bool bAdd)
{
    Core.Post(FavoritesListChanged_t{Entry.IP, Entry.QueryPort, Entry.ConnPort, Entry.AppID, Entry.Flags,
                                     static_cast<std::uint8_t>(bAdd), Core.State.User.SteamID.GetAccountID()});
}

// The entry for that server on exactly those lists.
std::vector<FSteamSimFavorite>::iterator FindServer(std::vector<FSteamSimFavorite>& List, AppId_t AppID,
                                                   std::uint32_t IP, std::uint16_t ConnPort, std::uint16_t QueryPort,
                                                   std::uint32_t Flags)
{
    return std::find_if(List.begin(), List.end(), [&](const FSteamSimFavorite& Entry) {
        return Entry.AppID == AppID && Entry.IP == IP && Entry.ConnPort == ConnPort && Entry.QueryPort == QueryPort &&
               Entry.Flags == Flags;
    });
}
}

int FSimMatchmaking::GetFavoriteGameCount()
{
    return Answer<int>("GetFavoriteGameCount", [](FSteamSimCore& Core) { return SimCount(Favorites(Core)); });
}

bool FSimMatchmaking::GetFavoriteGame(int Game, AppId_t* AppID, std::uint32_t* IP, std::uint16_t* ConnPort,
                                      std::uint16_t* QueryPort, std::uint32_t* Flags,
                                      std::uint32_t* TimeLastPlayedOnServer)
{
    return Answer<bool>(
        "GetFavoriteGame",
        [&](FSteamSimCore& Core) {
            const FSteamSimFavorite* Entry = SimFindAt(Favorites(Core), Game);
            if (!Entry)
                return false;
            SimWrite(AppID, Entry->AppID);
            SimWrite(IP, Entry->IP);
            SimWrite(ConnPort, Entry->ConnPort);
            SimWrite(QueryPort, Entry->QueryPort);
            SimWrite(Flags, Entry->Flags);
            SimWrite(TimeLastPlayedOnServer, Entry->TimeLastPlayedOnServer);
            return true;
        },
        Game, AppID, IP, ConnPort, QueryPort, Flags, TimeLastPlayedOnServer);
}

// The same server on the same lists is updated in place; anything else is a new entry.
int FSimMatchmaking::AddFavoriteGame(AppId_t AppID, std::uint32_t IP, std::uint16_t ConnPort,
                                     std::uint16_t QueryPort, std::uint32_t Flags,
                                     std::uint32_t TimeLastPlayedOnServer)
{
    return Answer<int>(
        "AddFavoriteGame",
        [&](FSteamSimCore& Core) {
            auto& List = Favorites(Core);
            auto Found = FindServer(List, AppID, IP, ConnPort, QueryPort, Flags);
            if (Found == List.end())
                Found = List.insert(List.end(), FSteamSimFavorite{AppID, IP, ConnPort, QueryPort, Flags, 0});
            Found->TimeLastPlayedOnServer = TimeLastPlayedOnServer;
            PostChange(Core, *Found, true);
            return static_cast<int>(Found - List.begin());
        },
        AppID, IP, ConnPort, QueryPort, Flags, TimeLastPlayedOnServer);
}

bool FSimMatchmaking::RemoveFavoriteGame(AppId_t AppID, std::uint32_t IP, std::uint16_t ConnPort,
                                         std::uint16_t QueryPort, std::uint32_t Flags)
{
    return Answer<bool>(
        "RemoveFavoriteGame",
        [&](FSteamSimCore& Core) {
            auto& List = Favorites(Core);
            auto Found = FindServer(List, AppID, IP, ConnPort, QueryPort, Flags);
            if (Found == List.end())
                return false;
            const FSteamSimFavorite Removed = *Found;
            List.erase(Found);
            PostChange(Core, Removed, false);
            return true;
        },
        AppID, IP, ConnPort, QueryPort, Flags);
}
