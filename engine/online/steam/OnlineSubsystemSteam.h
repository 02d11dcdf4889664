#pragma once
// The engine's Steam online subsystem: initialises Steam and pumps its callbacks on the online
// thread for as long as it runs. Tests may pump by hand instead, on a thread of their choosing.
// Init, Shutdown and PumpCallbacks belong to the game thread (or the one test thread).
#include "core/CoreTypes.h"
#include <memory>

class FOnlineAsyncTaskManagerSteam;
class FRunnableThread;

enum class ESteamCallbackPump : uint8
{
    OnlineThread,  // the online thread pumps at the [OnlineSubsystem] polling interval
    Manual,        // nothing pumps until PumpCallbacks is called
};

class FOnlineSubsystemSteam
{
public:
    static constexpr const char* OnlineThreadName = "OnlineThreadSteam";
    static constexpr uint32 OnlineThreadStackSize = 131072;

    static FOnlineSubsystemSteam& Get();

    // False, with nothing started, when Steam is not available or the subsystem runs already.
    bool Init(ESteamCallbackPump Pump = ESteamCallbackPump::OnlineThread);
    // Stops the online thread (waiting for its last pump), then drops the manager. Safe to repeat.
    void Shutdown();

    bool IsInitialized() const { return TaskManager != nullptr; }
    // What Steam answered when the subsystem last started.
    bool IsSteamAvailable() const { return bSteamAvailable; }
    bool IsOnlineThreadRunning() const { return OnlineThread != nullptr; }
    ESteamCallbackPump GetPumpMode() const { return PumpMode; }

    // Manual mode: one pass of the online thread's loop on the calling thread. False, doing
    // nothing, otherwise: a second pumping thread would race the online thread.
    bool PumpCallbacks();

    FOnlineAsyncTaskManagerSteam* GetTaskManager() const { return TaskManager.get(); }

private:
    FOnlineSubsystemSteam() = default;

    // Declared in this order so that the thread is always gone before its manager.
    std::unique_ptr<FOnlineAsyncTaskManagerSteam> TaskManager;
    std::unique_ptr<FRunnableThread> OnlineThread;
    ESteamCallbackPump PumpMode = ESteamCallbackPump::OnlineThread;
    bool bSteamAvailable = false;
};
