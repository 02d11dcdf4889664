/*
 * Implements the entry points that start Steam, pump its callbacks and hand out interfaces, all
 * served by the simulation's core. A pump takes the queue of one side, client or game server, and
 * passes each record to the callback registry. Interface lookups turn a user handle and a version
 * string into a pointer. The game server entry points do nothing, or answer 0 or null, unless both
 * the availability flag and the game server flag are set.
 */
#include "SteamApi.h"
#include "SimFlatApi.h"
#include "SimInterfaces.h"
#include "SimUGC.h"
#include "SteamCallbackRegistry.h"

namespace
{
// Both handles are nonzero and distinct, since 0 stands for no user and each lookup accepts only
// its own side's handle.
constexpr HSteamUser ClientUser = 1;
constexpr HSteamUser GameServerUser = 2;

bool IsAvailable()
{
    return FSteamSimCore::Get().bAvailable.load();
}

bool IsGameServerRunning()
{
    return IsAvailable() && FSteamSimCore::Get().bGameServer.load();
}

void RunCallbacks(bool bGameServer)
{
    // Runs before the queue is taken, so a client callback posted here goes out in this same pump.
    if (!bGameServer)
        PumpSimUGCDownloads();
    for (FSimQueuedCallback& Queued : FSteamSimCore::Get().TakeCallbacks(bGameServer))
        FSteamCallbackRegistry::Get().Dispatch(Queued.CallbackId, Queued.Record.data(),
                                               static_cast<int>(Queued.Record.size()), bGameServer);
    // The server browser answers its requests from the client's pump, as Steam does.
    if (!bGameServer)
        DeliverSimServerAnswers(FSteamSimCore::Get());
}

// Handle 0 names no user: it finds only the interfaces that belong to none.
void* FindFor(HSteamUser User, HSteamUser Expected, ESimHost Host, const char* Version)
{
    // A handle of the other side finds nothing: 2 passed to the client lookup matches neither
    // ClientUser nor 0 and yields null.
    if (User == Expected)
        return FindSimInterface(Host, Version, ESimUser::Any);
    return User == 0 ? FindSimInterface(Host, Version, ESimUser::None) : nullptr;
}
}

bool SteamAPI_Init()
{
    return FSimFlatApi().Init();
}

void SteamAPI_RunCallbacks()
{
    if (IsAvailable())
        RunCallbacks(false);
}

void SteamGameServer_RunCallbacks()
{
    if (IsGameServerRunning())
        RunCallbacks(true);
}

HSteamUser SteamAPI_GetHSteamUser()
{
    return IsAvailable() ? ClientUser : 0;
}

HSteamUser SteamGameServer_GetHSteamUser()
{
    return IsGameServerRunning() ? GameServerUser : 0;
}

void* SteamInternal_FindOrCreateUserInterface(HSteamUser User, const char* Version)
{
    return FindFor(User, ClientUser, ESimHost::Client, Version);
}

void* SteamInternal_FindOrCreateGameServerInterface(HSteamUser User, const char* Version)
{
    return IsGameServerRunning() ? FindFor(User, GameServerUser, ESimHost::GameServer, Version) : nullptr;
}
