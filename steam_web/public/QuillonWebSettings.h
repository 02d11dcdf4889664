#pragma once
// The module's project settings, read from the engine config section
// [/Script/QuillonWeb.QuillonWebSettings]. Readers take the default object, so a change to it
// applies to the next read.
#include "framework/DeveloperSettings.h"

class UQuillonWebSettings : public UDeveloperSettings
{
    VCLASS(UQuillonWebSettings, UDeveloperSettings)
public:
    static constexpr float DefaultAsyncTaskTimeout = 15.0f;
    static constexpr float MinAsyncTaskTimeout = 5.0f;
    static constexpr float MaxAsyncTaskTimeout = 60.0f;
    static_assert(DefaultAsyncTaskTimeout >= MinAsyncTaskTimeout && DefaultAsyncTaskTimeout <= MaxAsyncTaskTimeout);

    // Seconds after which a request task gives up, counted from its creation. Only the default
    // is held to the range; a configured value is used as it is.
    float AsyncTaskTimeout = DefaultAsyncTaskTimeout;
    // Bit n set: no interface subsystem of ESubsystemWeb value n is created.
    int32 DisabledSubsystems = 0;
    bool bDebugging = true;
    // Nothing is sent: every request finishes at its first tick as failed.
    bool bDevMode = false;
    // The project's Web API key, for scripts; requests use the key their caller passes.
    FString Key;
    int32 AppID = 480;
    FString DevSteamID;
    // Micro-transaction requests go to the sandbox interface.
    bool bSandboxMode = false;
};
