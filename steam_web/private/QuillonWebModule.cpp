/*
 * Runs the web task manager for as long as the module is loaded: start-up launches its thread and
 * a ticker that drives its game-thread work, and shutdown ends both.
 */
#include "QuillonWebModule.h"
#include "OnlineAsyncTaskManagerQuillonWeb.h"
#include "core/Thread.h"

FQuillonWebModule::~FQuillonWebModule()
{
    // An engine that exits normally has shut the module down already; this covers one that did not.
    ShutdownModule();
}

FQuillonWebModule* FQuillonWebModule::Get()
{
    return FModuleManager::GetModulePtr<FQuillonWebModule>(ModuleName);
}

void FQuillonWebModule::StartupModule()
{
    Tasks.Start(ThreadName, ThreadStackSize);
    TickerHandle = FTSTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateRaw(this, &FQuillonWebModule::Tick),
                                                        TickDelaySeconds);
}

bool FQuillonWebModule::Tick(float DeltaTime)
{
    if (FOnlineAsyncTaskManagerQuillonWeb* TaskManager = Tasks.GetManager())
        TaskManager->GameThreadTick();
    // Returning true keeps the ticker registered.
    return true;
}

void FQuillonWebModule::ShutdownModule()
{
    // The ticker holds a raw pointer to this module, so it goes first. The handle is reset because
    // the destructor runs this function again.
    if (TickerHandle.IsValid())
    {
        FTSTicker::GetCoreTicker().RemoveTicker(TickerHandle);
        TickerHandle.Reset();
    }
    Tasks.Stop();
}

IMPLEMENT_MODULE(FQuillonWebModule, QuillonWeb)
