/*
 * Turns Steam's Remote Play and screenshot callback records into engine structs, and registers
 * those structs, their enums and their delegates for reflection. Each FromRecord copies the values
 * out, so the result does not point back into Steam's record.
 */
#include "RemotePlayTypes.h"

FSteamRemotePlaySessionConnected
FSteamRemotePlaySessionConnected::FromRecord(const SteamRemotePlaySessionConnected_t& Record)
{
    // Steam's ID is unsigned, while scripts use int32, the type that the URemotePlay methods take
    // back. An ID above 2147483647 would show as negative.
    return {static_cast<int32>(Record.SessionID)};
}

FSteamRemotePlaySessionDisconnected
FSteamRemotePlaySessionDisconnected::FromRecord(const SteamRemotePlaySessionDisconnected_t& Record)
{
    return {static_cast<int32>(Record.SessionID)};
}

FScreenshotReady FScreenshotReady::FromRecord(const ScreenshotReady_t& Record)
{
    // The local handle is wrapped in its own type, and Steam's result code goes through
    // ToSteamResult rather than a plain cast.
    return {FScreenshotHandle(Record.Local), ToSteamResult(Record.Result)};
}

VENUM_REFLECT(EQuillonDeviceFormFactor, "/Script/Quillon")
{
    B.Value("Unknown", EQuillonDeviceFormFactor::Unknown);
    B.Value("Phone", EQuillonDeviceFormFactor::Phone);
    B.Value("Tablet", EQuillonDeviceFormFactor::Tablet);
    B.Value("Computer", EQuillonDeviceFormFactor::Computer);
    B.Value("TV", EQuillonDeviceFormFactor::TV);
}

VENUM_REFLECT(ESteamVRScreenshotType, "/Script/Quillon")
{
    B.Value("None", ESteamVRScreenshotType::None);
    B.Value("Mono", ESteamVRScreenshotType::Mono);
    B.Value("Stereo", ESteamVRScreenshotType::Stereo);
    B.Value("MonoCubemap", ESteamVRScreenshotType::MonoCubemap);
    B.Value("MonoPanorama", ESteamVRScreenshotType::MonoPanorama);
    B.Value("StereoPanorama", ESteamVRScreenshotType::StereoPanorama);
}

VSTRUCT_REFLECT(FSteamRemotePlaySessionConnected, "/Script/Quillon")
{
    B.Property("SessionID", &FSteamRemotePlaySessionConnected::SessionID);
}

VSTRUCT_REFLECT(FSteamRemotePlaySessionDisconnected, "/Script/Quillon")
{
    B.Property("SessionID", &FSteamRemotePlaySessionDisconnected::SessionID);
}

VSTRUCT_REFLECT(FScreenshotReady, "/Script/Quillon")
{
    B.Property("Handle", &FScreenshotReady::Handle);
    B.Property("Result", &FScreenshotReady::Result);
}

// No properties are registered, so scripts learn only that a screenshot was requested.
VSTRUCT_REFLECT(FScreenshotRequested, "/Script/Quillon") {}

// Each delegate type pairs with one of the four structs registered above.
IMPLEMENT_DYNAMIC_DELEGATE(FOnSteamRemotePlaySessionConnected, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnSteamRemotePlaySessionDisconnected, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnScreenshotReady, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnScreenshotRequested, "/Script/Quillon")
