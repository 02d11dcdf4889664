#pragma once
// What the simulated Steam knows of game servers: the servers each list of the browser finds, and
// the list requests made so far (with the filters Steam was handed). Tests read and change it
// through FSteamSimulation::EditState.
#include "CSteamID.h"
#include "SteamApiTypes.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The lists of the server browser, in the simulation's own order.
enum class ESteamSimServerList : std::uint8_t
{
    Internet,
    LAN,
    Friends,
    Favorites,
    History,
    Spectator,
    Count
};

using FSteamSimServerRule = std::pair<std::string, std::string>;

struct FSteamSimServer
{
    AppId_t AppID = 480;
    bool bResponds = true;  // a server that does not answer is reported as failed, with these details
    std::uint32_t IP = 0;   // host order: 0xC0A80114 is 192.168.1.20
    std::uint16_t ConnectionPort = 27015;
    std::uint16_t QueryPort = 27016;
    std::int32_t Ping = 0;
    std::string Name;  // UTF-8, as are the texts below
    std::string Map;
    std::string GameDir;
    std::string GameDescription;
    std::string GameTags;
    std::int32_t Players = 0;
    std::int32_t MaxPlayers = 0;
    std::int32_t BotPlayers = 0;
    std::int32_t ServerVersion = 0;
    bool bPassword = false;
    bool bSecure = false;
    bool bDoNotRefresh = false;
    std::uint32_t TimeLastPlayed = 0;
    CSteamID SteamID;
    std::vector<FSteamSimServerRule> Rules;
};

struct FSteamSimServerListRequest
{
    std::uint64_t Handle = 0;
    ESteamSimServerList List = ESteamSimServerList::Internet;
    AppId_t AppID = 0;
    std::vector<FSteamSimServerRule> Filters;  // copied from the caller's pairs during the call
    bool bCancelled = false;
    bool bReleased = false;
};

struct FSteamSimMatchmakingServersState
{
    std::array<std::vector<FSteamSimServer>, static_cast<std::size_t>(ESteamSimServerList::Count)> Lists;
    std::vector<FSteamSimServerListRequest> Requests;  // every list request, oldest first

    std::vector<FSteamSimServer>& List(ESteamSimServerList Which) { return Lists[static_cast<std::size_t>(Which)]; }
    const std::vector<FSteamSimServer>& List(ESteamSimServerList Which) const
    {
        return Lists[static_cast<std::size_t>(Which)];
    }
};

// A few servers of application 480 and one of another application on the internet list, a LAN
// server, and one server in each of the friends, favourites and history lists.
FSteamSimMatchmakingServersState MakeDefaultSimServers();
