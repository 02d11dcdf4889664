/*
 * Names the calling thread in the simulation's log, then on each tick runs client callbacks before
 * game server ones.
 */
#include "online/steam/OnlineAsyncTaskManagerSteam.h"
#include "SteamApi.h"
#include "SteamSimulation.h"

bool FOnlineAsyncTaskManagerSteam::Init()
{
    FSteamSimulation::SetThreadName(GetCurrentThreadName());
    return true;
}

void FOnlineAsyncTaskManagerSteam::OnlineTick()
{
    SteamAPI_RunCallbacks();
    SteamGameServer_RunCallbacks();
}
