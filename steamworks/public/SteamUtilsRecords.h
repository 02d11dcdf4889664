#pragma once
// The callbacks of ISteamUtils and ISteamVideo. Each record carries its callback id; the sizes
// are fixed so that a record copied byte for byte keeps its meaning.
#include "ISteamUtils.h"
#include "SteamApiTypes.h"
#include <cstdint>

inline constexpr int k_iSteamUtilsCallbacks = 700;
inline constexpr int k_iSteamVideoCallbacks = 4600;

// Carries nothing: the game asks GetIPCountry again.
struct IPCountry_t
{
    static constexpr int k_iCallback = k_iSteamUtilsCallbacks + 1;
};
static_assert(sizeof(IPCountry_t) == 1);

struct LowBatteryPower_t
{
    static constexpr int k_iCallback = k_iSteamUtilsCallbacks + 2;
    std::uint8_t MinutesBatteryLeft;
};
static_assert(sizeof(LowBatteryPower_t) == 1);

struct SteamShutdown_t
{
    static constexpr int k_iCallback = k_iSteamUtilsCallbacks + 4;
};
static_assert(sizeof(SteamShutdown_t) == 1);

struct CheckFileSignature_t
{
    static constexpr int k_iCallback = k_iSteamUtilsCallbacks + 5;
    ECheckFileSignature CheckFileSignature;
};
static_assert(sizeof(CheckFileSignature_t) == 4);

struct GamepadTextInputDismissed_t
{
    static constexpr int k_iCallback = k_iSteamUtilsCallbacks + 14;
    std::uint8_t bSubmitted;        // false when the user cancelled
    std::uint32_t SubmittedText;    // the submitted text's length
    AppId_t AppID;
};
static_assert(sizeof(GamepadTextInputDismissed_t) == 12);

// Video texts in records: a fixed field, zero-terminated when shorter.
inline constexpr int k_cchVideoURLMax = 256;

struct GetVideoURLResult_t
{
    static constexpr int k_iCallback = k_iSteamVideoCallbacks + 11;
    EResult Result;
    AppId_t VideoAppID;
    char URL[k_cchVideoURLMax];  // UTF-8
};
static_assert(sizeof(GetVideoURLResult_t) == 264);

struct GetOPFSettingsResult_t
{
    static constexpr int k_iCallback = k_iSteamVideoCallbacks + 24;
    EResult Result;
    AppId_t VideoAppID;
};
static_assert(sizeof(GetOPFSettingsResult_t) == 8);
