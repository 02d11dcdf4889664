#include "QuillonWebModule.h"
#include "OnlineAsyncTaskManagerQuillonWeb.h"
#include "core/Thread.h"

FQuillonWebModule::~FQuillonWebModule()
{
    // An engine that exits normally has shut the module down already; this covers one that did not.
    ShutdownModule();
}

void FQuillonWebModule::StartupModule()
{
    TaskManager = new FOnlineAsyncTaskManagerQuillonWeb();
    TaskThread = FRunnableThread::Create(TaskManager, ThreadName, ThreadStackSize);
    TickerHandle = FTSTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateRaw(this, &FQuillonWebModule::Tick),
                                                        TickDelaySeconds);
}

bool FQuillonWebModule::Tick(float DeltaTime)
{
    if (TaskManager)
        TaskManager->GameThreadTick();
    return true;
}

void FQuillonWebModule::ShutdownModule()
{
    if (TickerHandle.IsValid())
    {
        FTSTicker::GetCoreTicker().RemoveTicker(TickerHandle);
        TickerHandle.Reset();
    }
    delete TaskThread;
    TaskThread = nullptr;
    delete TaskManager;
    TaskManager = nullptr;
}

IMPLEMENT_MODULE(FQuillonWebModule, QuillonWeb)
