// The settings mirror the engine's Steam keys, with the defaults and app-ID corrections.
#include "QuillonSettings.h"
#include "core/Config.h"
#include <gtest/gtest.h>

namespace
{
// The defaults double as an expectation: three cases pass {} and demand exactly these values. Read
// and the last case fill the members by position, so their order matters too.
struct FExpectedSettings
{
    bool bEnabled = false;
    bool bVACEnabled = true;
    bool bAllowP2PPacketRelay = true;
    int32 P2PConnectionTimeout = 90;
    int32 SteamAppID = 480;
    int32 SteamDevAppID = 480;
    int32 Port = 7777;
    int32 GameServerQueryPort = 27015;
    FString GameVersion = "1.0.0.0";

    // A new field joins this comparison at once, but keeps its default in what Read returns until
    // it is listed there as well.
    bool operator==(const FExpectedSettings&) const = default;
};

FExpectedSettings Read(const UQuillonSettings& S)
{
    return {S.bEnabled, S.bVACEnabled, S.bAllowP2PPacketRelay, S.P2PConnectionTimeout, S.SteamAppID,
            S.SteamDevAppID, S.Port, S.GameServerQueryPort, S.GameVersion};
}

struct FSettingsCase
{
    const char* Name;
    FString Config;
    FExpectedSettings Expected;
};

// Starts from the defaults, so a case names only the fields its config changes.
FExpectedSettings With(const std::function<void(FExpectedSettings&)>& Edit)
{
    FExpectedSettings Settings;
    Edit(Settings);
    return Settings;
}

TEST(QuillonSettings, ReadsTheEngineConfig)
{
    // An app ID of 0 is replaced: the app falls back to 480 and the dev app follows the app, so
    // 1234 with a dev app of 0 gives 1234 for both. Port comes from the [URL] section, not from
    // the Steam one.
    const std::vector<FSettingsCase> Cases = {
        {"no Steam section", "[Core]\nX=1\n", {}},
        {"app 0, no dev app", "[OnlineSubsystemSteam]\nSteamAppId=0\n", {}},
        {"both apps 0", "[OnlineSubsystemSteam]\nSteamAppId=0\nSteamDevAppId=0\n", {}},
        {"dev app 0 follows app", "[OnlineSubsystemSteam]\nSteamAppId=1234\nSteamDevAppId=0\n",
         With([](FExpectedSettings& S) { S.SteamAppID = S.SteamDevAppID = 1234; })},
        {"query port leaves the port alone", "[OnlineSubsystemSteam]\nGameServerQueryPort=27100\n",
         With([](FExpectedSettings& S) { S.GameServerQueryPort = 27100; })},
        {"every key set",
         "[OnlineSubsystemSteam]\nbEnabled=true\nbVACEnabled=false\nbAllowP2PPacketRelay=false\n"
         "P2PConnectionTimeout=30\nSteamAppId=777\nSteamDevAppId=888\nGameServerQueryPort=27020\n"
         "GameVersion=2.3.0.1\n[URL]\nPort=7000\n",
         {true, false, false, 30, 777, 888, 7000, 27020, "2.3.0.1"}},
    };
    for (const FSettingsCase& Case : Cases)
    {
        // The config is global, so it is emptied before each case; a key left from the case before
        // could otherwise pass for a default.
        GConfig->Clear(GEngineIni);
        ASSERT_TRUE(GConfig->LoadText(GEngineIni, Case.Config)) << Case.Name;
        EXPECT_EQ(Read(*NewObject<UQuillonSettings>()), Case.Expected) << Case.Name;
    }
    GConfig->Clear(GEngineIni);
}
}  // namespace
