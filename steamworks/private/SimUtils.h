/*
 * Declares the utilities object, which implements ISteamUtils on top of the private FSimInterface
 * base. Its methods give their own name to the base's Answer, Act or Note, mostly with a lambda
 * that reads or changes the FSteamSimCore it receives. The class declares no fields, so images,
 * call results and settings live in that core.
 */
#pragma once
// The simulated ISteamUtils; the client and the game server each have one. Images and call
// results in SimUtils.cpp, the session's values, the overlay and the text input in
// SimUtilsValues.cpp.
#include "ISteamUtils.h"
#include "SimInterface.h"

// Private inheritance keeps the base's helpers away from users of the class, who see only
// ISteamUtils.
class FSimUtils final : public ISteamUtils, private FSimInterface
{
public:
    explicit FSimUtils(const char* InName) : FSimInterface(InName) {}

    // SimUtils.cpp
    bool GetImageSize(int Image, std::uint32_t* Width, std::uint32_t* Height) override;
    // DestSize is in bytes and must cover the whole image.
    bool GetImageRGBA(int Image, std::uint8_t* Dest, int DestSize) override;
    bool IsAPICallCompleted(SteamAPICall_t Call, bool* bFailed) override;
    // RecordSize and ExpectedCallbackId describe the record the caller expects, and are passed on
    // unchanged to the call list.
    bool GetAPICallResult(SteamAPICall_t Call, void* Record, int RecordSize, int ExpectedCallbackId,
                          bool* bFailed) override;
    void SetWarningMessageHook(SteamAPIWarningMessageHook_t Hook) override;

    // SimUtilsValues.cpp
    std::uint32_t GetSecondsSinceAppActive() override;
    std::uint32_t GetSecondsSinceComputerActive() override;
    EUniverse GetConnectedUniverse() override;
    std::uint32_t GetServerRealTime() override;
    const char* GetIPCountry() override;
    std::uint8_t GetCurrentBatteryPower() override;
    std::uint32_t GetAppID() override;
    void SetOverlayNotificationPosition(ENotificationPosition Position) override;
    std::uint32_t GetIPCCallCount() override;
    bool IsOverlayEnabled() override;
    bool BOverlayNeedsPresent() override;
    // This has to succeed before GetEnteredGamepadTextInput returns any text;
    // GetEnteredGamepadTextLength does not check for it.
    bool ShowGamepadTextInput(EGamepadTextInputMode InputMode, EGamepadTextInputLineMode LineInputMode,
                              const char* Description, std::uint32_t CharMax, const char* ExistingText) override;
    std::uint32_t GetEnteredGamepadTextLength() override;
    bool GetEnteredGamepadTextInput(char* Text, std::uint32_t TextSize) override;
    const char* GetSteamUILanguage() override;
    bool IsSteamRunningInVR() override;
    void SetOverlayNotificationInset(int HorizontalInset, int VerticalInset) override;
    bool IsSteamInBigPictureMode() override;
    void StartVRDashboard() override;
    bool IsVRHeadsetStreamingEnabled() override;
    void SetVRHeadsetStreamingEnabled(bool bEnabled) override;
    bool IsSteamChinaLauncher() override;
    bool InitFilterText(std::uint32_t FilterOptions) override;
    bool IsSteamRunningOnSteamDeck() override;
};
