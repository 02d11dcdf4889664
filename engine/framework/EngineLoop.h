#pragma once
// The engine loop. Init marks the game thread, processes reflection registrations, loads the
// engine config and starts the modules. Each Tick runs, in order: the core ticker, the
// game-thread task queue, the worlds (actors and components), the frame hooks of other engine
// areas (HTTP completions), latent actions, and the collector when due. Exit shuts the modules
// down in reverse order, shuts the game instances down and destroys the worlds, then collects.
#include "core/Delegate.h"
#include "core/Name.h"
#include <functional>
#include <vector>

class UGameInstance;
class UWorld;

// Frames the engine has completed; nodes that must run once per frame compare against it.
extern uint64 GFrameCounter;

struct FEngineInitParams
{
    // A directory holding DefaultEngine.ini; empty for none.
    FString ConfigDir;
    // Ini text merged into the engine config after the file (tests).
    FString ConfigText;
    // Seconds of engine time between automatic collections; 0 or less: only when requested.
    double CollectionIntervalSeconds = 60.0;
};

class FEngineLoop
{
public:
    static FEngineLoop& Get();

    // False with OutError set when the config file is missing or malformed, or the engine is
    // already running; nothing is started then.
    bool Init(const FEngineInitParams& Params = {}, FString* OutError = nullptr);
    void Tick(float DeltaSeconds);
    void Exit();
    bool IsRunning() const { return bRunning; }

    // Per-frame work of other engine areas, run after the worlds in registration order.
    static FDelegateHandle AddFrameHook(FName Name, std::function<void(float)> Hook);
    static void RemoveFrameHook(FDelegateHandle Handle);

    void SetCollectionInterval(double Seconds) { CollectionIntervalSeconds = Seconds; }
    // Collects at the end of the next tick.
    void RequestCollection() { bCollectionRequested = true; }
    // Engine time: the sum of the deltas ticked since Init.
    double GetEngineTime() const { return EngineTime; }

    // Bookkeeping of live worlds and game instances (done by UWorld and UGameInstance).
    void AddWorld(UWorld* World);
    void RemoveWorld(UWorld* World);
    const std::vector<UWorld*>& GetWorlds() const { return Worlds; }
    void AddGameInstance(UGameInstance* GameInstance);
    void RemoveGameInstance(UGameInstance* GameInstance);
    const std::vector<UGameInstance*>& GetGameInstances() const { return GameInstances; }

private:
    FEngineLoop();
    bool LoadConfig(const FEngineInitParams& Params, FString* OutError);
    void TickWorlds(float DeltaSeconds);
    void RunFrameHooks(float DeltaSeconds);
    void ProcessLatentActions(float DeltaSeconds);
    void CollectIfDue(float DeltaSeconds);

    struct FFrameHook
    {
        FDelegateHandle Handle;
        FName Name;
        std::function<void(float)> Hook;
    };
    std::vector<FFrameHook> FrameHooks;
    std::vector<UWorld*> Worlds;
    std::vector<UGameInstance*> GameInstances;
    class FEngineReferences* References = nullptr;
    double CollectionIntervalSeconds = 60.0;
    double SinceCollection = 0.0;
    double EngineTime = 0.0;
    bool bCollectionRequested = false;
    bool bRunning = false;
};
