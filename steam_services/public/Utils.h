#pragma once
// Steam's client utilities for scripts: the app id, universe, server time and idle times, country
// and UI language, battery, images as RGBA bytes, the overlay and its notifications, the
// big-picture gamepad text input, VR and Steam Deck state, text filtering, and five events. The
// functions are static, except IsSteamRunningOnSteamDeck, and answer their zero value when Steam's
// utilities interface is not there.
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"
#include "SteamID.h"
#include "UtilsTypes.h"
#include <vector>

class UUtils : public UQuillonSubsystem
{
    VCLASS(UUtils, UQuillonSubsystem)
public:
    UUtils();

    // Forwarded to the ISteamUtils method of the same name; unsigned answers as signed 32-bit.
    static bool BOverlayNeedsPresent();
    static int32 GetAppID();
    static int32 GetAppID_Pure();
    // Steam's 8-bit percentage, 255 on mains power.
    static int32 GetCurrentBatteryPower();
    static int32 GetEnteredGamepadTextLength();
    static int32 GetIPCCallCount();
    static int32 GetSecondsSinceAppActive();
    static int32 GetSecondsSinceComputerActive();
    static int32 GetServerRealTime();
    static bool IsOverlayEnabled();
    static bool IsSteamChinaLauncher();
    static bool IsSteamInBigPictureMode();
    static bool IsSteamRunningInVR();
    virtual bool IsSteamRunningOnSteamDeck();
    static bool IsVRHeadsetStreamingEnabled();
    static void SetOverlayNotificationInset(int32 HorizontalInset, int32 VerticalInset);
    static void SetOverlayNotificationPosition(ESteamNotificationPosition NotificationPosition);
    static void SetVRHeadsetStreamingEnabled(bool bEnabled);
    static void StartVRDashboard();
    // With no filter options.
    static bool InitFilterText();
    // Max, not Invalid, without the interface.
    static ESteamUniverse GetConnectedUniverse();
    static FString GetIPCountry();
    static FString GetSteamUILanguage();
    static bool ShowGamepadTextInput(ESteamGamepadTextInputMode InputMode, ESteamGamepadTextInputLineMode LineInputMode,
                                     const FString& Description, int32 CharMax, const FString& ExistingText);

    // Adapted (UtilsAdapted.cpp).
    // Text is emptied, then, when Steam hands it over, the text the user submitted.
    static bool GetEnteredGamepadTextInput(FString& Text);
    // Both sizes are written in every case, 0 unless Steam knows the image.
    static bool GetImageSize(int32 iImage, int32& Width, int32& Height);
    // OutBuffer is emptied, then holds width x height x 4 bytes of 8-bit RGBA once Steam knows the
    // image's size; false and empty for an image too large to hold.
    static bool GetImageRGBA(int32 iImage, std::vector<uint8>& OutBuffer);

    // The events.
    FOnIPCountry IPCountry;
    FOnLowBatteryPower LowBatteryPower;
    FOnSteamShutdown SteamShutdown;
    FOnCheckFileSignature CheckFileSignature;
    FOnGamepadTextInputDismissed GamepadTextInputDismissed;

private:
    // The Steam callbacks that feed the events; registered in the order the constructor gives.
    TQuillonEvent<IPCountry_t> IPCountryCallback{this, IPCountry, &FIPCountry::FromRecord};
    TQuillonEvent<LowBatteryPower_t> LowBatteryPowerCallback{this, LowBatteryPower, &FLowBatteryPower::FromRecord};
    TQuillonEvent<SteamShutdown_t> SteamShutdownCallback{this, SteamShutdown, &FSteamShutdown::FromRecord};
    TQuillonEvent<CheckFileSignature_t> CheckFileSignatureCallback{this, CheckFileSignature,
                                                                   &FCheckFileSignature::FromRecord};
    TQuillonEvent<GamepadTextInputDismissed_t> GamepadTextInputDismissedCallback{
        this, GamepadTextInputDismissed, &FGamepadTextInputDismissed::FromRecord};
};
