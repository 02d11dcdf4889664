#pragma once
// The whole state of the simulated Steam. Each interface keeps its part in a member of its own.
#include "CSteamID.h"
#include "SteamApiTypes.h"
#include "SteamSimFriendsState.h"
#include "SteamSimGameSearchState.h"
#include "SteamSimInventoryState.h"
#include "SteamSimMatchmakingServersState.h"
#include "SteamSimPartiesState.h"
#include "SteamSimMatchmakingState.h"
#include "SteamSimRemoteStorageState.h"
#include "SteamSimAppsState.h"
#include "SteamSimRemotePlayState.h"
#include "SteamSimUtilsState.h"
#include "SteamSimUGCState.h"
#include "SteamSimUserState.h"
#include "SteamSimUserStatsState.h"
#include "SteamSimMusicNetworkingState.h"
#include "SteamSimInputState.h"
#include <cstdint>
#include <map>
#include <vector>

struct FSteamSimImage
{
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    std::vector<std::uint8_t> RGBA;  // Width x Height x 4 bytes, row by row
};

struct FSteamSimState
{
    AppId_t AppID = 480;
    bool bLoggedOn = true;
    FSteamSimGameServer GameServer;
    FSteamSimPersona User;  // the logged-on user
    FSteamSimUserState UserAuth;  // the user's tickets, auth sessions, voice and store sign-in
    FSteamSimFriendsState Friends;
    FSteamSimRemoteStorageState RemoteStorage;
    FSteamSimUGCState UGC;  // the Workshop
    FSteamSimUserStatsState UserStats;
    FSteamSimInventoryState Inventory;
    FSteamSimMatchmakingServersState MatchmakingServers;  // the server browser
    FSteamSimMatchmakingState Matchmaking;
    std::map<int, FSteamSimImage> Images;  // by image handle
    int NextImage = 1;
    // Apps and app list, utilities and video, remote play and screenshots.
    FSteamSimAppsState Apps;
    FSteamSimUtilsState Utils;
    FSteamSimVideoState Video;
    FSteamSimRemotePlayState RemotePlay;
    FSteamSimScreenshotsState Screenshots;
    // Music, peer-to-peer networking, ping locations, parental settings and controllers.
    FSteamSimMusicState Music;
    FSteamSimNetworkingState Networking;
    FSteamSimNetworkingUtilsState NetworkingUtils;
    FSteamSimParentalState Parental;
    FSteamSimInputState Input;
    // Game search and party beacons.
    FSteamSimGameSearchState GameSearch;
    FSteamSimPartiesState Parties;

    // The defaults every test starts from: a logged-on individual user in the public universe,
    // three friends and a blocked user, two clans with chat, a friend group, co-play history,
    // rich presence, avatars and followers; an empty cloud and one file that a friend shared; a few
    // Workshop items of the app; three installed applications, two DLC, files with details, a
    // video URL and OPF settings, and two Remote Play sessions; stats, achievements and leaderboards;
    // four item definitions (two for sale, one promotional) and two items of the user's; a paused
    // playlist, a local ping location, a locked parental lock, and two controllers with their actions;
    // no game search, two beacon locations, a friend's beacon and one of the user's with a reservation;
    // a friend's lobby and two favourite servers.
    static FSteamSimState MakeDefault();
    // A new image handle with a recognisable pattern (each pixel: handle, x, y, 255).
    int AddImage(std::uint32_t Width, std::uint32_t Height);
};
