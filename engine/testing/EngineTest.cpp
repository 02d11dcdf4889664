/*
 * Drives the process's engine loop from tests. Start initialises the loop and only then creates
 * the game instance and world on top of it; TickFrames and WaitUntil advance it, and Stop exits it
 * and drops both pointers. RestartRefusingThreads works on a single module and judges it by what
 * it logs.
 */
#include "testing/EngineTest.h"
#include "core/Log.h"
#include "core/Thread.h"
#include "framework/GameInstance.h"
#include "framework/ModuleManager.h"
#include "framework/World.h"
#include <chrono>
#include <thread>

bool FTestEngine::Start(const FString& ConfigText)
{
    FEngineInitParams Params;
    Params.ConfigText = ConfigText;
    // Tests collect when they mean to.
    Params.CollectionIntervalSeconds = 0.0;
    FString Error;
    if (!FEngineLoop::Get().Init(Params, &Error))
    {
        ADD_FAILURE() << "Engine did not start: " << Error;
        return false;
    }
    GameInstance = NewObject<UGameInstance>();
    GameInstance->Init();
    World = UWorld::CreateWorld(GameInstance);
    World->BeginPlay();
    return true;
}

void FTestEngine::Stop()
{
    FEngineLoop::Get().Exit();
    GameInstance = nullptr;
    World = nullptr;
}

void FTestEngine::TickFrames(int32 Frames, float DeltaSeconds)
{
    for (int32 I = 0; I < Frames; ++I)
        FEngineLoop::Get().Tick(DeltaSeconds);
}

bool FTestEngine::WaitUntil(const std::function<bool()>& Predicate, double DeadlineSeconds, float DeltaSeconds)
{
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(DeadlineSeconds);
    while (!Predicate())
    {
        // Asked once more at the deadline, as the predicate may have come true since the loop
        // tested it. With a deadline of 0 no frame is ticked.
        if (std::chrono::steady_clock::now() >= Deadline)
            return Predicate();
        FEngineLoop::Get().Tick(DeltaSeconds);
        // Other threads get to run between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool RestartRefusingThreads(IModuleInterface& Module, const FString& ThreadName)
{
    Module.ShutdownModule();
    // Created after the shutdown, so that errors logged while stopping do not count.
    FLogCapture Log;
    FRunnableThread::SetCreateRefusedForTests(true);
    Module.StartupModule();
    FRunnableThread::SetCreateRefusedForTests(false);
    // With the quotes, "Audio" does not match a message about "AudioMixer".
    const FString Quoted = "\"" + ThreadName + "\"";
    for (const FLogEntry& Entry : Log.GetEntries())
        if (Entry.Verbosity == ELogVerbosity::Error && Entry.Message.find(Quoted) != FString::npos)
            return true;
    return false;
}
