#pragma once
// The Web module: runs its task manager on the "QuillonWeb" thread and finishes the manager's
// tasks on the game thread from the core ticker.
#include "framework/ModuleManager.h"
#include "framework/Ticker.h"

class FOnlineAsyncTaskManagerQuillonWeb;
class FRunnableThread;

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

    FOnlineAsyncTaskManagerQuillonWeb* GetTaskManager() const { return TaskManager; }
    FRunnableThread* GetTaskThread() const { return TaskThread; }

    static constexpr const char* ModuleName = "QuillonWeb";
    static constexpr const char* ThreadName = "QuillonWeb";
    static constexpr uint32 ThreadStackSize = 131072;
    static constexpr float TickDelaySeconds = 0.1f;

private:
    FOnlineAsyncTaskManagerQuillonWeb* TaskManager = nullptr;  // owned
    FRunnableThread* TaskThread = nullptr;                      // owned
    FTSTicker::FDelegateHandle TickerHandle;
};
