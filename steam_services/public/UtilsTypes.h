/*
 * Turns the raw records behind Steam's utility and video callbacks into plain values that scripts
 * can read. Each struct starts from its defaults, is filled by its own static FromRecord, and goes
 * out as the one Data argument of the delegate declared for it at the end. FromRecord takes
 * nothing but the record, so its address can be handed to a callback listener, as UVideo does with
 * TQuillonEvent.
 */
#pragma once
// The script types of the utilities and video interfaces: their enumerations (Steam's values)
// and the structs their events deliver (each made from Steam's record by FromRecord).
#include "SteamResult.h"
#include "SteamUtilsRecords.h"
#include "object/Reflection.h"

enum class ESteamNotificationPosition : uint8
{
    TopLeft = 0,
    TopRight = 1,
    BottomLeft = 2,
    BottomRight = 3,
};
VENUM(ESteamNotificationPosition)

enum class ESteamGamepadTextInputMode : uint8
{
    Normal = 0,
    Password = 1,
};
VENUM(ESteamGamepadTextInputMode)

enum class ESteamGamepadTextInputLineMode : uint8
{
    SingleLine = 0,
    MultipleLines = 1,
};
VENUM(ESteamGamepadTextInputLineMode)

enum class ESteamCheckFileSignature : uint8
{
    // Zero is a failing answer, so a default-made FCheckFileSignature reads as an invalid
    // signature and not as a passed check.
    InvalidSignature = 0,
    ValidSignature = 1,
    FileNotFound = 2,
    NoSignaturesFoundForThisApp = 3,
    NoSignaturesFoundForThisFile = 4,
};
VENUM(ESteamCheckFileSignature)

struct FCheckFileSignature
{
    VSTRUCT(FCheckFileSignature)
    ESteamCheckFileSignature CheckFileSignature = ESteamCheckFileSignature::InvalidSignature;
    static FCheckFileSignature FromRecord(const CheckFileSignature_t& Record);
};

struct FGamepadTextInputDismissed
{
    VSTRUCT(FGamepadTextInputDismissed)
    bool bSubmitted = false;
    int32 SubmittedText = 0;  // the submitted text's length, as Steam counts it
    static FGamepadTextInputDismissed FromRecord(const GamepadTextInputDismissed_t& Record);
};

// Steam's country changed; ask GetIPCountry.
struct FIPCountry
{
    VSTRUCT(FIPCountry)
    static FIPCountry FromRecord(const IPCountry_t&) { return {}; }
};

struct FLowBatteryPower
{
    VSTRUCT(FLowBatteryPower)
    int32 MinutesBatteryLeft = 0;
    static FLowBatteryPower FromRecord(const LowBatteryPower_t& Record);
};

// Without fields, since the event itself is the whole message; the struct gives the delegate the
// same one-argument form as the others.
struct FSteamShutdown
{
    VSTRUCT(FSteamShutdown)
    static FSteamShutdown FromRecord(const SteamShutdown_t&) { return {}; }
};

// Brings only the outcome and the app, not the settings; their text is read separately through
// UVideo::GetOPFStringForApp.
struct FGetOPFSettingsResult
{
    VSTRUCT(FGetOPFSettingsResult)
    ESteamResult Result = ESteamResult::None;
    // Signed, while Steam's app IDs are unsigned 32-bit numbers, so an ID of 2147483648 or more
    // has no positive value here.
    int32 AppID = 0;
    static FGetOPFSettingsResult FromRecord(const GetOPFSettingsResult_t& Record);
};

struct FGetVideoURLResult
{
    VSTRUCT(FGetVideoURLResult)
    ESteamResult Result = ESteamResult::None;
    int32 AppID = 0;
    FString URL;
    static FGetVideoURLResult FromRecord(const GetVideoURLResult_t& Record);
};

// The events.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnIPCountry, const FIPCountry&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnLowBatteryPower, const FLowBatteryPower&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSteamShutdown, const FSteamShutdown&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnCheckFileSignature, const FCheckFileSignature&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGamepadTextInputDismissed, const FGamepadTextInputDismissed&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGetVideoURLResult, const FGetVideoURLResult&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGetOPFSettingsResult, const FGetOPFSettingsResult&, Data);
