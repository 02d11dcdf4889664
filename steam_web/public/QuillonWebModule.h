#pragma once
// The Web module: runs its task manager on the "QuillonWeb" thread and finishes the manager's
// tasks on the game thread from the core ticker. A thread that cannot be started is logged as an
// error, and the requests queued then fail at the ticker's next pass without being sent.
#include "framework/ModuleManager.h"
#include "framework/Ticker.h"
#include "online/OnlineAsyncTaskThread.h"

class FOnlineAsyncTaskManagerQuillonWeb;

class FQuillonWebModule : public IModuleInterface
{
public:
    ~FQuillonWebModule() override;

    void StartupModule() override;
    void PreUnloadCallback() override {}
    void PostLoadCallback() override {}
    // Stops the ticker, then the thread, then deletes the manager with any task it still holds.
    void ShutdownModule() override;
    bool SupportsDynamicReloading() override { return true; }
    bool SupportsAutomaticShutdown() override { return true; }
    bool IsGameModule() const override { return false; }

    // Game thread: finalises the finished tasks and starts the next queued one.
    bool Tick(float DeltaTime);

    FOnlineAsyncTaskManagerQuillonWeb* GetTaskManager() const { return Tasks.GetManager(); }
    FRunnableThread* GetTaskThread() const { return Tasks.GetThread(); }

    // Null when the module is not loaded.
    static FQuillonWebModule* Get();

    static constexpr const char* ModuleName = "QuillonWeb";
    static constexpr const char* ThreadName = "QuillonWeb";
    static constexpr uint32 ThreadStackSize = 131072;
    static constexpr float TickDelaySeconds = 0.1f;

private:
    TOnlineAsyncTaskThread<FOnlineAsyncTaskManagerQuillonWeb> Tasks;
    FTSTicker::FDelegateHandle TickerHandle;
};
