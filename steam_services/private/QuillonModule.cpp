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
    TaskManager = std::make_unique<FOnlineAsyncTaskManagerQuillon>();
    TaskThread.reset(FRunnableThread::Create(TaskManager.get(), ThreadName, ThreadStackSize));
    if (!TaskThread)
        TaskManager->RunWithoutThread(ThreadName);
}

void FQuillonModule::ShutdownModule()
{
    // The thread runs the manager's loop: it must be gone before the manager is.
    TaskThread.reset();
    TaskManager.reset();
}

bool FQuillonModule::Tick(float DeltaTime)
{
    if (TaskManager)
        TaskManager->GameThreadTick();
    if (!FSteamWarningListeners::IsHookInstalled())
        FSteamWarningListeners::InstallHook(SteamUtils());
    return true;
}

IMPLEMENT_MODULE(FQuillonModule, Quillon)
