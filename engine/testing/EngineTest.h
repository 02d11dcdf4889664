#pragma once
// An engine for tests: the loop started (without a config dir, with optional config text), a
// game instance and a world that has begun play. Steps the engine a frame at a time and waits
// for conditions with a deadline.
#include "framework/EngineLoop.h"
#include <functional>
#include <gtest/gtest.h>

class UGameInstance;
class UWorld;

class FTestEngine
{
public:
    static constexpr float DefaultDeltaSeconds = 1.0f / 60.0f;

    // Starts the engine; false (and a gtest failure) when it does not start.
    bool Start(const FString& ConfigText = FString());
    // Exits the engine. Safe to call twice.
    void Stop();

    void TickFrames(int32 Frames, float DeltaSeconds = DefaultDeltaSeconds);
    // Ticks until Predicate holds or DeadlineSeconds of real time passed. Returns the predicate.
    bool WaitUntil(const std::function<bool()>& Predicate, double DeadlineSeconds = 5.0, float DeltaSeconds = DefaultDeltaSeconds);

    UGameInstance* GameInstance = nullptr;
    UWorld* World = nullptr;
};

// The fixture form: the engine runs from SetUp to TearDown. Override GetConfigText to start
// it with config.
class FEngineFixture : public ::testing::Test, public FTestEngine
{
protected:
    virtual FString GetConfigText() const { return FString(); }
    void SetUp() override { Start(GetConfigText()); }
    void TearDown() override { Stop(); }
};

using EngineTest = FEngineFixture;

class IModuleInterface;

// Shuts Module down and starts it again while the system refuses new threads. True when an
// error naming ThreadName in double quotes was logged meanwhile, as a module must log a task
// thread that did not start.
bool RestartRefusingThreads(IModuleInterface& Module, const FString& ThreadName);
