/*
 * Starts the Steam subsystem when enabled and remembers whether its own Init succeeded, since Init
 * also returns false for a subsystem already running.
 */
#include "online/steam/OnlineSubsystemSteamModule.h"
#include "core/Config.h"
#include "online/steam/OnlineSubsystemSteam.h"

void FOnlineSubsystemSteamModule::StartupModule()
{
    bool bEnabled = false;
    GConfig->GetBool(ConfigSection, "bEnabled", bEnabled, GEngineIni);
    if (bEnabled)
        bStartedSubsystem = FOnlineSubsystemSteam::Get().Init(ESteamCallbackPump::OnlineThread);
}

void FOnlineSubsystemSteamModule::ShutdownModule()
{
    if (bStartedSubsystem)
        FOnlineSubsystemSteam::Get().Shutdown();
    // Makes a repeated shutdown do nothing.
    bStartedSubsystem = false;
}

IMPLEMENT_MODULE(FOnlineSubsystemSteamModule, OnlineSubsystemSteam)
