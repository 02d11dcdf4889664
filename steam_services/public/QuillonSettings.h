#pragma once
// The Steam keys of the engine config, mirrored for the project settings: each object reads them
// when it is made. Nothing in the module decides anything from them.
#include "framework/DeveloperSettings.h"

class UQuillonSettings : public UDeveloperSettings
{
    VCLASS(UQuillonSettings, UDeveloperSettings)
public:
    static constexpr int32 DefaultAppID = 480;

    UQuillonSettings();

    bool bEnabled = false;
    bool bVACEnabled = true;
    bool bAllowP2PPacketRelay = true;
    int32 P2PConnectionTimeout = 90;
    int32 SteamAppID = DefaultAppID;
    int32 SteamDevAppID = DefaultAppID;
    int32 Port = 7777;
    int32 GameServerQueryPort = 27015;
    FString GameVersion = "1.0.0.0";

private:
    void ReadEngineConfig();
    void CorrectAppIDs();
};
