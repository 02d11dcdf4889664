/*
 * Copies Steam and network settings from the engine configuration into a reflected object as soon
 * as it is constructed, then fills in app IDs that are still 0. The config pass must come first,
 * because a 0 read from the file would overwrite an ID that had already been corrected. Every
 * reflected property is registered as editable.
 */
#include "QuillonSettings.h"
#include "core/Config.h"
#include "object/Reflection.h"

VCLASS_REFLECT(UQuillonSettings, "/Script/Quillon")
{
    B.Property("bEnabled", &UQuillonSettings::bEnabled, CPF_Edit);
    B.Property("bVACEnabled", &UQuillonSettings::bVACEnabled, CPF_Edit);
    B.Property("bAllowP2PPacketRelay", &UQuillonSettings::bAllowP2PPacketRelay, CPF_Edit);
    B.Property("P2PConnectionTimeout", &UQuillonSettings::P2PConnectionTimeout, CPF_Edit);
    B.Property("SteamAppID", &UQuillonSettings::SteamAppID, CPF_Edit);
    B.Property("SteamDevAppID", &UQuillonSettings::SteamDevAppID, CPF_Edit);
    B.Property("Port", &UQuillonSettings::Port, CPF_Edit);
    B.Property("GameServerQueryPort", &UQuillonSettings::GameServerQueryPort, CPF_Edit);
    B.Property("GameVersion", &UQuillonSettings::GameVersion, CPF_Edit);
}

namespace
{
// All values come from this section except Port, which is read from the URL section.
const FString SteamSection = "OnlineSubsystemSteam";
const FString UrlSection = "URL";
}

UQuillonSettings::UQuillonSettings()
{
    ReadEngineConfig();
    CorrectAppIDs();
}

void UQuillonSettings::ReadEngineConfig()
{
    // A missing key leaves the default in place.
    GConfig->GetBool(SteamSection, "bEnabled", bEnabled, GEngineIni);
    GConfig->GetBool(SteamSection, "bVACEnabled", bVACEnabled, GEngineIni);
    GConfig->GetBool(SteamSection, "bAllowP2PPacketRelay", bAllowP2PPacketRelay, GEngineIni);
    GConfig->GetInt(SteamSection, "P2PConnectionTimeout", P2PConnectionTimeout, GEngineIni);
    // The config keys for both IDs end in "Id", while the members and reflected names end in "ID".
    GConfig->GetInt(SteamSection, "SteamAppId", SteamAppID, GEngineIni);
    GConfig->GetInt(SteamSection, "SteamDevAppId", SteamDevAppID, GEngineIni);
    GConfig->GetInt(UrlSection, "Port", Port, GEngineIni);
    GConfig->GetInt(SteamSection, "GameServerQueryPort", GameServerQueryPort, GEngineIni);
    GConfig->GetString(SteamSection, "GameVersion", GameVersion, GEngineIni);
}

void UQuillonSettings::CorrectAppIDs()
{
    // 0 means "not set"; the development ID follows the (corrected) shipping ID.
    if (SteamAppID == 0)
        SteamAppID = DefaultAppID;
    // With 1234 and 0 configured, the development ID becomes 1234; with both at 0, both end up as
    // DefaultAppID.
    if (SteamDevAppID == 0)
        SteamDevAppID = SteamAppID;
}
