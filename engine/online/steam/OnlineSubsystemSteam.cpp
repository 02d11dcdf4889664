#include "online/steam/OnlineSubsystemSteam.h"
#include "ISteamFriends.h"
#include "ISteamUser.h"
#include "SteamApi.h"
#include "core/Thread.h"
#include "online/OnlineSubsystemStandIn.h"
#include "online/steam/OnlineAsyncTaskManagerSteam.h"

namespace
{
// The engine's online subsystem knows local player 0 as the Steam user, so that the sessions
// it hosts are the Steam user's.
void IntroduceSteamUser()
{
    FOnlineSubsystemStandIn* Online = FOnlineSubsystemStandIn::GetDefault();
    ISteamUser* User = SteamUser();
    ISteamFriends* Friends = SteamFriends();
    if (!Online || !User)
        return;
    const char* Persona = Friends ? Friends->GetPersonaName() : nullptr;
    Online->GetIdentity().SetPlayer(0, FUniqueNetIdRepl("Steam", std::to_string(User->GetSteamID().ToUint64())),
                                    Persona ? Persona : "");
}
}  // namespace

FOnlineSubsystemSteam& FOnlineSubsystemSteam::Get()
{
    // Never destroyed, like the engine's other singletons: the engine's exit shuts it down.
    static FOnlineSubsystemSteam* Subsystem = new FOnlineSubsystemSteam();
    return *Subsystem;
}

bool FOnlineSubsystemSteam::Init(ESteamCallbackPump Pump)
{
    if (IsInitialized())
        return false;
    bSteamAvailable = SteamAPI_Init();
    if (!bSteamAvailable)
        return false;
    IntroduceSteamUser();
    PumpMode = Pump;
    TaskManager = std::make_unique<FOnlineAsyncTaskManagerSteam>();
    if (Pump == ESteamCallbackPump::OnlineThread)
    {
        OnlineThread.reset(FRunnableThread::Create(TaskManager.get(), OnlineThreadName, OnlineThreadStackSize));
        if (!OnlineThread)
        {
            TaskManager.reset();
            return false;
        }
    }
    return true;
}

void FOnlineSubsystemSteam::Shutdown()
{
    OnlineThread.reset();
    TaskManager.reset();
}

bool FOnlineSubsystemSteam::PumpCallbacks()
{
    if (!TaskManager || OnlineThread)
        return false;
    TaskManager->ThreadTick();
    return true;
}
