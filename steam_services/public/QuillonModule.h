#pragma once
// The module "Quillon": owns the task manager and the "Quillon" thread on which every Steam
// call-result task of the module runs, and ticks every frame on the game thread to finish those
// tasks and to install Steam's warning hook once Steam's utilities are there.
#include "framework/ModuleManager.h"
#include "framework/Ticker.h"
#include "online/OnlineAsyncTaskThread.h"

class FOnlineAsyncTaskManagerQuillon;

class FQuillonModule : public IModuleInterface, public FTickerObjectBase
{
public:
    static constexpr const char* ModuleName = "Quillon";
    static constexpr const char* ThreadName = "Quillon";
    static constexpr uint32 ThreadStackSize = 131072;

    FQuillonModule();
    ~FQuillonModule() override;

    void StartupModule() override;
    void PreUnloadCallback() override {}
    void PostLoadCallback() override {}
    // Stops and joins the thread, then deletes the manager with any task it still holds.
    void ShutdownModule() override;
    bool SupportsDynamicReloading() override { return true; }

    bool Tick(float DeltaTime) override;

    FOnlineAsyncTaskManagerQuillon* GetTaskManager() const { return Tasks.GetManager(); }
    FRunnableThread* GetTaskThread() const { return Tasks.GetThread(); }

    // Null when the module is not loaded.
    static FQuillonModule* Get();

private:
    TOnlineAsyncTaskThread<FOnlineAsyncTaskManagerQuillon> Tasks;
};
