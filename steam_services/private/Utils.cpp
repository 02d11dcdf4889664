/*
 * Gives scripts Steam's utility functions and five of its events. The reflection block names the
 * functions and events for scripts, and the constructor fixes the order in which the callbacks
 * behind those events register. The bodies here hold no state: nearly all of them hand a pointer
 * to an ISteamUtils method to Call, which finds the interface itself and converts arguments and
 * answer between Steam's types and the script types. GetEnteredGamepadTextInput, GetImageSize and
 * GetImageRGBA are registered here too, but their bodies are in UtilsAdapted.cpp.
 */
#include "Utils.h"
#include "ISteamUtils.h"

using QuillonSteam::Call;
using QuillonSteam::CallOr;

// Parameter names follow the order of the C++ parameters, with outputs listed like inputs:
// GetImageSize names iImage first, then the Width and Height it fills. A changed signature needs
// its list changed with it.
VCLASS_REFLECT(UUtils, "/Script/Quillon")
{
    B.Function("BOverlayNeedsPresent", &UUtils::BOverlayNeedsPresent);
    B.Function("GetAppID", &UUtils::GetAppID);
    // Marked pure, so a Blueprint graph can read the ID without an execution pin; GetAppID stays
    // an ordinary call node.
    B.Function("GetAppID_Pure", &UUtils::GetAppID_Pure, FUNC_BlueprintPure);
    B.Function("GetCurrentBatteryPower", &UUtils::GetCurrentBatteryPower);
    B.Function("GetEnteredGamepadTextLength", &UUtils::GetEnteredGamepadTextLength);
    B.Function("GetIPCCallCount", &UUtils::GetIPCCallCount);
    B.Function("GetSecondsSinceAppActive", &UUtils::GetSecondsSinceAppActive);
    B.Function("GetSecondsSinceComputerActive", &UUtils::GetSecondsSinceComputerActive);
    B.Function("GetServerRealTime", &UUtils::GetServerRealTime);
    B.Function("IsOverlayEnabled", &UUtils::IsOverlayEnabled);
    B.Function("IsSteamChinaLauncher", &UUtils::IsSteamChinaLauncher);
    B.Function("IsSteamInBigPictureMode", &UUtils::IsSteamInBigPictureMode);
    B.Function("IsSteamRunningInVR", &UUtils::IsSteamRunningInVR);
    B.Function("IsSteamRunningOnSteamDeck", &UUtils::IsSteamRunningOnSteamDeck);
    B.Function("IsVRHeadsetStreamingEnabled", &UUtils::IsVRHeadsetStreamingEnabled);
    B.Function("SetOverlayNotificationInset", &UUtils::SetOverlayNotificationInset,
               {"HorizontalInset", "VerticalInset"});
    B.Function("SetOverlayNotificationPosition", &UUtils::SetOverlayNotificationPosition, {"NotificationPosition"});
    B.Function("SetVRHeadsetStreamingEnabled", &UUtils::SetVRHeadsetStreamingEnabled, {"bEnabled"});
    B.Function("StartVRDashboard", &UUtils::StartVRDashboard);
    B.Function("InitFilterText", &UUtils::InitFilterText);
    B.Function("GetConnectedUniverse", &UUtils::GetConnectedUniverse);
    B.Function("GetIPCountry", &UUtils::GetIPCountry);
    B.Function("GetSteamUILanguage", &UUtils::GetSteamUILanguage);
    B.Function("ShowGamepadTextInput", &UUtils::ShowGamepadTextInput,
               {"InputMode", "LineInputMode", "Description", "CharMax", "ExistingText"});
    B.Function("GetEnteredGamepadTextInput", &UUtils::GetEnteredGamepadTextInput, {"Text"});
    B.Function("GetImageSize", &UUtils::GetImageSize, {"iImage", "Width", "Height"});
    B.Function("GetImageRGBA", &UUtils::GetImageRGBA, {"iImage", "OutBuffer"});

    // BlueprintAssignable lets a graph bind its own handlers to these delegates.
    B.Property("IPCountry", &UUtils::IPCountry, CPF_BlueprintAssignable);
    B.Property("LowBatteryPower", &UUtils::LowBatteryPower, CPF_BlueprintAssignable);
    B.Property("SteamShutdown", &UUtils::SteamShutdown, CPF_BlueprintAssignable);
    B.Property("CheckFileSignature", &UUtils::CheckFileSignature, CPF_BlueprintAssignable);
    B.Property("GamepadTextInputDismissed", &UUtils::GamepadTextInputDismissed, CPF_BlueprintAssignable);
}

UUtils::UUtils() : UQuillonSubsystem(ESteamSubsystem::Utils)
{
    // The addresses are taken in the body because the callback members exist only once the base
    // constructor has finished. The order given here is independent of the order in which the
    // events are listed for reflection.
    SetRegistrationOrder({&CheckFileSignatureCallback, &GamepadTextInputDismissedCallback, &LowBatteryPowerCallback,
                          &IPCountryCallback, &SteamShutdownCallback});
}

bool UUtils::BOverlayNeedsPresent() { return Call<bool>(&ISteamUtils::BOverlayNeedsPresent); }

int32 UUtils::GetAppID() { return Call<int32>(&ISteamUtils::GetAppID); }

// Goes through GetAppID, so the pure and the ordinary node cannot give different answers.
int32 UUtils::GetAppID_Pure() { return GetAppID(); }

// Steam answers a percentage from 0 to 100, or 255 when the machine runs on mains power. The 255
// is passed on as it is, so a script must test for it before treating the number as a charge.
int32 UUtils::GetCurrentBatteryPower() { return Call<int32>(&ISteamUtils::GetCurrentBatteryPower); }

// GetEnteredGamepadTextInput asks Steam for this length itself, so a script need not call this
// first.
int32 UUtils::GetEnteredGamepadTextLength() { return Call<int32>(&ISteamUtils::GetEnteredGamepadTextLength); }

int32 UUtils::GetIPCCallCount() { return Call<int32>(&ISteamUtils::GetIPCCallCount); }

int32 UUtils::GetSecondsSinceAppActive() { return Call<int32>(&ISteamUtils::GetSecondsSinceAppActive); }

int32 UUtils::GetSecondsSinceComputerActive() { return Call<int32>(&ISteamUtils::GetSecondsSinceComputerActive); }

int32 UUtils::GetServerRealTime() { return Call<int32>(&ISteamUtils::GetServerRealTime); }

bool UUtils::IsOverlayEnabled() { return Call<bool>(&ISteamUtils::IsOverlayEnabled); }

bool UUtils::IsSteamChinaLauncher() { return Call<bool>(&ISteamUtils::IsSteamChinaLauncher); }

bool UUtils::IsSteamInBigPictureMode() { return Call<bool>(&ISteamUtils::IsSteamInBigPictureMode); }

bool UUtils::IsSteamRunningInVR() { return Call<bool>(&ISteamUtils::IsSteamRunningInVR); }

bool UUtils::IsSteamRunningOnSteamDeck() { return Call<bool>(&ISteamUtils::IsSteamRunningOnSteamDeck); }

bool UUtils::IsVRHeadsetStreamingEnabled() { return Call<bool>(&ISteamUtils::IsVRHeadsetStreamingEnabled); }

// The insets are measured from the corner chosen with SetOverlayNotificationPosition.
void UUtils::SetOverlayNotificationInset(int32 HorizontalInset, int32 VerticalInset)
{
    Call(&ISteamUtils::SetOverlayNotificationInset, HorizontalInset, VerticalInset);
}

void UUtils::SetOverlayNotificationPosition(ESteamNotificationPosition NotificationPosition)
{
    Call(&ISteamUtils::SetOverlayNotificationPosition, NotificationPosition);
}

void UUtils::SetVRHeadsetStreamingEnabled(bool bEnabled) { Call(&ISteamUtils::SetVRHeadsetStreamingEnabled, bEnabled); }

void UUtils::StartVRDashboard() { Call(&ISteamUtils::StartVRDashboard); }

// The 0 is Steam's option word with no option set; scripts are given no parameter for it.
bool UUtils::InitFilterText() { return Call<bool>(&ISteamUtils::InitFilterText, 0u); }

ESteamUniverse UUtils::GetConnectedUniverse()
{
    // Steam's own enum uses 0 for an invalid universe, so the fallback is Max: a script can tell
    // that Steam could not be asked from an answer of 0.
    return CallOr<ESteamUniverse>(ESteamUniverse::Max, &ISteamUtils::GetConnectedUniverse);
}

FString UUtils::GetIPCountry() { return Call<FString>(&ISteamUtils::GetIPCountry); }

FString UUtils::GetSteamUILanguage() { return Call<FString>(&ISteamUtils::GetSteamUILanguage); }

// True means only that the text dialog was shown. The player's text comes later:
// GamepadTextInputDismissed reports the end of the dialog, and GetEnteredGamepadTextInput then
// fetches what was typed.
bool UUtils::ShowGamepadTextInput(ESteamGamepadTextInputMode InputMode, ESteamGamepadTextInputLineMode LineInputMode,
                                  const FString& Description, int32 CharMax, const FString& ExistingText)
{
    return Call<bool>(&ISteamUtils::ShowGamepadTextInput, InputMode, LineInputMode, Description, CharMax,
                      ExistingText);
}
