#pragma once
// The plain types every Steam interface shares: handles, the hook type and the enumerations whose
// numbers Steam fixes.
#include <cstdint>

using HSteamUser = std::int32_t;
using AppId_t = std::uint32_t;
using SteamAPICall_t = std::uint64_t;
using FriendsGroupID_t = std::int16_t;

// Steam reports its warnings through this hook, on the thread of the call that raised them.
using SteamAPIWarningMessageHook_t = void (*)(int Severity, const char* Text);

inline constexpr SteamAPICall_t k_uAPICallInvalid = 0;

enum EResult : std::int32_t
{
    k_EResultNone = 0,
    k_EResultOK = 1,
    k_EResultFail = 2,
    k_EResultNoConnection = 3,
    k_EResultInvalidParam = 8,
    k_EResultFileNotFound = 9,
    k_EResultAccessDenied = 15,
    k_EResultTimeout = 16,
    k_EResultIOFailure = 37,
};

enum EAccountType : std::uint32_t
{
    k_EAccountTypeInvalid = 0,
    k_EAccountTypeIndividual = 1,
    k_EAccountTypeMultiseat = 2,
    k_EAccountTypeGameServer = 3,
    k_EAccountTypeAnonGameServer = 4,
    k_EAccountTypePending = 5,
    k_EAccountTypeContentServer = 6,
    k_EAccountTypeClan = 7,
    k_EAccountTypeChat = 8,
    k_EAccountTypeConsoleUser = 9,
    k_EAccountTypeAnonUser = 10,
    k_EAccountTypeMax = 11,
};

enum EUniverse : std::uint32_t
{
    k_EUniverseInvalid = 0,
    k_EUniversePublic = 1,
    k_EUniverseBeta = 2,
    k_EUniverseInternal = 3,
    k_EUniverseDev = 4,
    k_EUniverseMax = 5,
};
