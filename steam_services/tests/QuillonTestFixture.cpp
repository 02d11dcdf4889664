#include "QuillonTestFixture.h"
#include "ISteamUtils.h"

VCLASS_REFLECT(UQuillonTestListener, "/Script/QuillonTests")
{
    B.Function("OnSteamMessage", &UQuillonTestListener::OnSteamMessage, {"Type", "Message"});
}

FOnSteamMessage UQuillonTestListener::AsDelegate()
{
    FOnSteamMessage Delegate;
    Delegate.BindUFunction(this, "OnSteamMessage");
    return Delegate;
}

void FQuillonTest::SetUp()
{
    Sim.Reset();
    // Resetting Steam drops its hook, while the module installs it once per process: put back
    // what an earlier test of this process installed.
    if (FSteamWarningListeners::IsHookInstalled())
        FSteamWarningListeners::InstallHook(SteamUtils());
    FEngineFixture::SetUp();
}

void FQuillonTest::TearDown()
{
    FEngineFixture::TearDown();
    Sim.Reset();
}
