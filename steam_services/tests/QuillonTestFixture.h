#pragma once
// The engine with the Quillon module running against a fresh simulated Steam, and a script-style
// listener for Steam's warnings.
#include "SteamSimulation.h"
#include "SteamWarningListeners.h"
#include "core/Thread.h"
#include "testing/EngineTest.h"

class UQuillonTestListener : public UObject
{
    VCLASS(UQuillonTestListener, UObject)
public:
    struct FHeard
    {
        ESteamMessageType Type;
        FString Message;
        FString Thread;
    };

    void OnSteamMessage(ESteamMessageType Type, const FString& Message)
    {
        Heard.push_back({Type, Message, GetCurrentThreadName()});
    }
    FOnSteamMessage AsDelegate();

    std::vector<FHeard> Heard;
};

class FQuillonTest : public FEngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    FSteamSimulation& Sim = FSteamSimulation::Get();
};
