#include "SteamApi.h"
#include "SimInterfaces.h"
#include "SteamCallbackRegistry.h"

namespace
{
constexpr HSteamUser ClientUser = 1;
constexpr HSteamUser GameServerUser = 2;

// The flat functions that the call log shows.
class FSimFlatApi final : private FSimInterface
{
public:
    FSimFlatApi() : FSimInterface("SteamAPI") {}
    bool Init()
    {
        return Act("SteamAPI_Init", [](FSteamSimCore& Core) { return Core.bAvailable.load(); });
    }
};

bool IsAvailable()
{
    return FSteamSimCore::Get().bAvailable.load();
}
}

bool SteamAPI_Init()
{
    return FSimFlatApi().Init();
}

void SteamAPI_RunCallbacks()
{
    if (!IsAvailable())
        return;
    for (FSimQueuedCallback& Queued : FSteamSimCore::Get().TakeCallbacks())
        FSteamCallbackRegistry::Get().Dispatch(Queued.CallbackId, Queued.Record.data(),
                                               static_cast<int>(Queued.Record.size()));
}

HSteamUser SteamAPI_GetHSteamUser()
{
    return IsAvailable() ? ClientUser : 0;
}

HSteamUser SteamGameServer_GetHSteamUser()
{
    return IsAvailable() ? GameServerUser : 0;
}

void* SteamInternal_FindOrCreateUserInterface(HSteamUser User, const char* Version)
{
    return User == ClientUser ? FindSimInterface(ESimHost::Client, Version) : nullptr;
}

void* SteamInternal_FindOrCreateGameServerInterface(HSteamUser User, const char* Version)
{
    return User == GameServerUser ? FindSimInterface(ESimHost::GameServer, Version) : nullptr;
}
