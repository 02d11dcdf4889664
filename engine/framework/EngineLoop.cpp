/*
 * Drives the engine from start to stop through one shared loop object. Init must succeed before
 * Exit does anything, and Exit returns the loop to a state from which Init can run again. The loop
 * holds plain pointers to worlds and game instances, which add and remove themselves, while
 * FEngineReferences reports the same lists to the collector. Because ticking, hooks and teardown
 * can change those lists, the methods walk copies of them and check again before using an entry.
 */
#include "framework/EngineLoop.h"
#include "core/Config.h"
#include "core/Thread.h"
#include "framework/DeveloperSettings.h"
#include "framework/GameInstance.h"
#include "framework/GameThreadTasks.h"
#include "framework/ModuleManager.h"
#include "framework/Ticker.h"
#include "framework/World.h"
#include "framework/ArrayUtil.h"
#include "object/GarbageCollection.h"
#include "object/Reflection.h"
#include <algorithm>
#include <filesystem>

uint64 GFrameCounter = 0;

// Keeps the worlds and game instances the engine knows about alive between collections.
class FEngineReferences : public FGCObject
{
public:
    // Only stores the reference, which matters because the loop is still being constructed when it
    // creates this object.
    explicit FEngineReferences(FEngineLoop& InLoop) : Loop(InLoop) {}
    void AddReferencedObjects(FReferenceCollector& Collector) override
    {
        for (UWorld* World : Loop.GetWorlds())
            Collector.AddReferencedObject(static_cast<UObject* const&>(World));
        for (UGameInstance* GameInstance : Loop.GetGameInstances())
            Collector.AddReferencedObject(static_cast<UObject* const&>(GameInstance));
    }

private:
    FEngineLoop& Loop;
};

FEngineLoop& FEngineLoop::Get()
{
    // The loop is never deleted, so code that runs during static destruction can still reach it.
    static FEngineLoop* Loop = new FEngineLoop();
    return *Loop;
}

FEngineLoop::FEngineLoop() : References(new FEngineReferences(*this)) {}

bool FEngineLoop::Init(const FEngineInitParams& Params, FString* OutError)
{
    // A second Init is refused before anything is touched, so the running engine keeps its config,
    // timers and modules.
    if (bRunning)
    {
        if (OutError)
            *OutError = "The engine is already running.";
        return false;
    }
    MarkGameThread();
    // Classes must be registered before the settings reload below can reach their default objects.
    Reflection::ProcessPendingRegistrations();
    if (!LoadConfig(Params, OutError))
        return false;
    // Default objects made before this point read the config before it was loaded, so they are
    // read again. This precedes module startup so that modules see the configured values.
    UDeveloperSettings::ReloadAllDefaults();
    CollectionIntervalSeconds = Params.CollectionIntervalSeconds;
    SinceCollection = 0.0;
    EngineTime = 0.0;
    bCollectionRequested = false;
    // Set before the modules start, so a module that asks IsRunning during startup gets true and a
    // nested Init is refused.
    bRunning = true;
    FModuleManager::Get().StartupModules();
    return true;
}

bool FEngineLoop::LoadConfig(const FEngineInitParams& Params, FString* OutError)
{
    // Returns false so that each failing check can report and leave in one statement; a null
    // OutError just drops the message.
    auto Fail = [&](const FString& Message) {
        if (OutError)
            *OutError = Message;
        return false;
    };
    if (!Params.ConfigDir.empty())
    {
        const FString Path = (std::filesystem::path(Params.ConfigDir) / "DefaultEngine.ini").string();
        if (!std::filesystem::is_regular_file(Path))
            return Fail("Engine config not found: " + Path);
        if (!GConfig->LoadFile(GEngineIni, Path))
            return Fail("Engine config could not be read: " + Path);
    }
    // Loaded after the file and into the same config, so the text is merged on top of the file's
    // values.
    if (!Params.ConfigText.empty() && !GConfig->LoadText(GEngineIni, Params.ConfigText))
        return Fail("Engine config text is malformed.");
    return true;
}

void FEngineLoop::Tick(float DeltaSeconds)
{
    ++GFrameCounter;
    EngineTime += DeltaSeconds;
    FTSTicker::GetCoreTicker().Tick(DeltaSeconds);
    // Runs before the worlds tick, so work posted from another thread since the last frame takes
    // effect in this frame's world update.
    FGameThreadTasks::Drain();
    TickWorlds(DeltaSeconds);
    RunFrameHooks(DeltaSeconds);
    ProcessLatentActions(DeltaSeconds);
    CollectIfDue(DeltaSeconds);
}

void FEngineLoop::TickWorlds(float DeltaSeconds)
{
    // A world's tick can create or destroy worlds, which would invalidate iterators into Worlds.
    // The list test comes before IsValid, so a world removed meanwhile is skipped without being
    // looked at.
    const std::vector<UWorld*> Snapshot = Worlds;
    for (UWorld* World : Snapshot)
        if (ContainsItem(Worlds, World) && IsValid(World))
            World->Tick(DeltaSeconds);
}

void FEngineLoop::RunFrameHooks(float DeltaSeconds)
{
    // A hook may add or remove hooks: removed ones do not run, added ones wait a frame.
    std::vector<FDelegateHandle> Handles;
    // Only handles are collected, and each is looked up again below. With hooks A and B, if A
    // removes B and adds C, B is not found and C is not among the handles.
    for (const FFrameHook& Hook : FrameHooks)
        Handles.push_back(Hook.Handle);
    for (FDelegateHandle Handle : Handles)
    {
        auto Found = std::find_if(FrameHooks.begin(), FrameHooks.end(), [&](const FFrameHook& H) { return H.Handle == Handle; });
        if (Found == FrameHooks.end())
            continue;
        // Copied because the hook may remove itself or add others, which would destroy or move the
        // stored function while it runs.
        std::function<void(float)> Hook = Found->Hook;
        Hook(DeltaSeconds);
    }
}

void FEngineLoop::ProcessLatentActions(float DeltaSeconds)
{
    const std::vector<UWorld*> Snapshot = Worlds;
    // Each action gets its world's own delta and not the frame's delta passed in.
    for (UWorld* World : Snapshot)
        if (ContainsItem(Worlds, World) && IsValid(World))
            World->GetLatentActionManager().ProcessLatentActions(World->GetDeltaSeconds());
}

void FEngineLoop::CollectIfDue(float DeltaSeconds)
{
    SinceCollection += DeltaSeconds;
    // With an interval of 60 and 59.9 seconds gathered, a tick of 0.5 reaches 60.4 and collects.
    // An interval of 0 or less makes this false however much time has passed.
    const bool bDue = CollectionIntervalSeconds > 0.0 && SinceCollection >= CollectionIntervalSeconds;
    if (!bDue && !bCollectionRequested)
        return;
    // Restarts from zero instead of carrying the excess over, so a long frame leads to one
    // collection and not several. A requested collection restarts the interval too.
    SinceCollection = 0.0;
    bCollectionRequested = false;
    CollectGarbage();
}

void FEngineLoop::Exit()
{
    if (!bRunning)
        return;
    // Subsystems may use their modules to the end, so game instances go before the modules.
    for (UGameInstance* GameInstance : std::vector<UGameInstance*>(GameInstances))
    {
        // Shutdown removes the instance from GameInstances, which is why the loop walks a copy.
        GameInstance->Shutdown();
        GameInstance->MarkAsGarbage();
    }
    GameInstances.clear();
    for (UWorld* World : std::vector<UWorld*>(Worlds))
        World->DestroyWorld();
    // Emptied before the collection below; worlds still listed would be reported as referenced and
    // kept alive.
    Worlds.clear();
    FModuleManager::Get().ShutdownModules();
    // Work posted for objects that are gone now must not run in a later engine.
    FGameThreadTasks::DiscardAll();
    CollectGarbage();
    // Cleared after the teardown, so shutdown code can still read the config, and the next Init
    // does not merge into old values.
    GConfig->Clear(GEngineIni);
    bRunning = false;
}

FDelegateHandle FEngineLoop::AddFrameHook(FName Name, std::function<void(float)> Hook)
{
    // An empty function would throw when called, so it is not stored and the caller gets a default
    // handle.
    if (!Hook)
        return FDelegateHandle();
    FFrameHook Entry{FDelegateHandle::New(), Name, std::move(Hook)};
    Get().FrameHooks.push_back(Entry);
    return Entry.Handle;
}

void FEngineLoop::RemoveFrameHook(FDelegateHandle Handle)
{
    std::erase_if(Get().FrameHooks, [&](const FFrameHook& H) { return H.Handle == Handle; });
}

void FEngineLoop::AddWorld(UWorld* World)
{
    AddUniqueItem(Worlds, World);
}

void FEngineLoop::RemoveWorld(UWorld* World)
{
    std::erase(Worlds, World);
}

void FEngineLoop::AddGameInstance(UGameInstance* GameInstance)
{
    AddUniqueItem(GameInstances, GameInstance);
}

void FEngineLoop::RemoveGameInstance(UGameInstance* GameInstance)
{
    std::erase(GameInstances, GameInstance);
}
