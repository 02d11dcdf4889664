/*
 * Runs the async task thread for as long as the module is loaded and serves its game-thread side
 * from Tick.
 */
#include "QuillonModule.h"
#include "ISteamUtils.h"
#include "OnlineAsyncTaskManagerQuillon.h"
#include "SteamWarningListeners.h"
#include "core/Thread.h"

FQuillonModule::FQuillonModule() : FTickerObjectBase(0.0f) {}

FQuillonModule::~FQuillonModule() = default;

FQuillonModule* FQuillonModule::Get()
{
    return FModuleManager::GetModulePtr<FQuillonModule>(ModuleName);
}

void FQuillonModule::StartupModule()
{
    Tasks.Start(ThreadName, ThreadStackSize);
}

void FQuillonModule::ShutdownModule()
{
    Tasks.Stop();
}

bool FQuillonModule::Tick(float DeltaTime)
{
    if (FOnlineAsyncTaskManagerQuillon* TaskManager = Tasks.GetManager())
        TaskManager->GameThreadTick();
    // Steam's interface may not be there at startup, so installation is tried on each tick until
    // the hook is in place.
    if (!FSteamWarningListeners::IsHookInstalled())
        FSteamWarningListeners::InstallHook(SteamUtils());
    // Returning true keeps the ticker registered.
    return true;
}

IMPLEMENT_MODULE(FQuillonModule, Quillon)
