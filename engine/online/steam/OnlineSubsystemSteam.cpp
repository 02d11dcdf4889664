#include "online/steam/OnlineSubsystemSteam.h"
#include "SteamApi.h"
#include "core/Thread.h"
#include "online/steam/OnlineAsyncTaskManagerSteam.h"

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
