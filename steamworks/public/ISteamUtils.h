#pragma once
// Steam's utilities: the session's values (app, universe, times, country, battery, languages),
// images, polled call results, the warning hook, the overlay, the big-picture gamepad text input,
// VR and device state, and text filtering. The client and the game server each have their own
// instance.
#include "SteamApiInternal.h"
#include "SteamApiTypes.h"
#include <cstdint>

enum ENotificationPosition : std::int32_t
{
    k_EPositionTopLeft = 0,
    k_EPositionTopRight = 1,
    k_EPositionBottomLeft = 2,
    k_EPositionBottomRight = 3,
};

enum EGamepadTextInputMode : std::int32_t
{
    k_EGamepadTextInputModeNormal = 0,
    k_EGamepadTextInputModePassword = 1,
};

enum EGamepadTextInputLineMode : std::int32_t
{
    k_EGamepadTextInputLineModeSingleLine = 0,
    k_EGamepadTextInputLineModeMultipleLines = 1,
};

enum ECheckFileSignature : std::int32_t
{
    k_ECheckFileSignatureInvalidSignature = 0,
    k_ECheckFileSignatureValidSignature = 1,
    k_ECheckFileSignatureFileNotFound = 2,
    k_ECheckFileSignatureNoSignaturesFoundForThisApp = 3,
    k_ECheckFileSignatureNoSignaturesFoundForThisFile = 4,
};

class ISteamUtils
{
public:
    static constexpr const char* Version = "SteamUtils010";

    virtual std::uint32_t GetSecondsSinceAppActive() = 0;
    virtual std::uint32_t GetSecondsSinceComputerActive() = 0;
    virtual EUniverse GetConnectedUniverse() = 0;
    // Unix seconds, as Steam's servers keep them.
    virtual std::uint32_t GetServerRealTime() = 0;
    // A two-letter country code, zero-terminated.
    virtual const char* GetIPCountry() = 0;

    // False, with both sizes 0, for an image Steam does not know.
    virtual bool GetImageSize(int Image, std::uint32_t* Width, std::uint32_t* Height) = 0;
    // Copies width x height x 4 bytes (8-bit red, green, blue, alpha); false when DestSize is smaller.
    virtual bool GetImageRGBA(int Image, std::uint8_t* Dest, int DestSize) = 0;

    // Percent of battery left; 255 on mains power.
    virtual std::uint8_t GetCurrentBatteryPower() = 0;
    virtual std::uint32_t GetAppID() = 0;
    virtual void SetOverlayNotificationPosition(ENotificationPosition Position) = 0;

    // True once the call has completed. bFailed is set for an unknown handle (answer false) and for
    // a completed call that failed in transport.
    virtual bool IsAPICallCompleted(SteamAPICall_t Call, bool* bFailed) = 0;
    // Copies a completed call's record, once; bFailed then reports a transport failure. False with
    // nothing copied when the call is not complete yet (bFailed clear), or when it is unknown or
    // RecordSize or ExpectedCallbackId do not match the record (bFailed set).
    virtual bool GetAPICallResult(SteamAPICall_t Call, void* Record, int RecordSize, int ExpectedCallbackId,
                                  bool* bFailed) = 0;

    virtual std::uint32_t GetIPCCallCount() = 0;
    virtual void SetWarningMessageHook(SteamAPIWarningMessageHook_t Hook) = 0;

    virtual bool IsOverlayEnabled() = 0;
    virtual bool BOverlayNeedsPresent() = 0;

    // Opens the big-picture text input; texts are zero-terminated UTF-8. False when the overlay
    // cannot show it.
    virtual bool ShowGamepadTextInput(EGamepadTextInputMode InputMode, EGamepadTextInputLineMode LineInputMode,
                                      const char* Description, std::uint32_t CharMax, const char* ExistingText) = 0;
    // The length in bytes of the text the user submitted.
    virtual std::uint32_t GetEnteredGamepadTextLength() = 0;
    // Copies the submitted text, zero-terminated and cut to fit TextSize; false when there is none.
    virtual bool GetEnteredGamepadTextInput(char* Text, std::uint32_t TextSize) = 0;

    // The language of Steam's own interface, as its English name.
    virtual const char* GetSteamUILanguage() = 0;
    virtual bool IsSteamRunningInVR() = 0;
    virtual void SetOverlayNotificationInset(int HorizontalInset, int VerticalInset) = 0;
    virtual bool IsSteamInBigPictureMode() = 0;
    virtual void StartVRDashboard() = 0;
    virtual bool IsVRHeadsetStreamingEnabled() = 0;
    virtual void SetVRHeadsetStreamingEnabled(bool bEnabled) = 0;
    virtual bool IsSteamChinaLauncher() = 0;
    virtual bool InitFilterText(std::uint32_t FilterOptions) = 0;
    virtual bool IsSteamRunningOnSteamDeck() = 0;

protected:
    ~ISteamUtils() = default;
};

inline ISteamUtils* SteamUtils() { return SteamUserInterface<ISteamUtils>(); }
inline ISteamUtils* SteamGameServerUtils() { return SteamGameServerInterface<ISteamUtils>(); }
