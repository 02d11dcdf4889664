#pragma once
// Steam's integer and float forms of a user-stats method share its name; each form is named here
// by its parameters, so that a call always reaches the form it means.
#include "ISteamUserStats.h"
#include "core/CoreTypes.h"

namespace UserStatsForms
{
using I = ISteamUserStats;

inline constexpr bool (I::*GetStatInt)(const char*, int32*) = &I::GetStat;
inline constexpr bool (I::*GetStatFloat)(const char*, float*) = &I::GetStat;
inline constexpr bool (I::*SetStatInt)(const char*, int32) = &I::SetStat;
inline constexpr bool (I::*SetStatFloat)(const char*, float) = &I::SetStat;
inline constexpr bool (I::*GetUserStatInt)(CSteamID, const char*, int32*) = &I::GetUserStat;
inline constexpr bool (I::*GetUserStatFloat)(CSteamID, const char*, float*) = &I::GetUserStat;
inline constexpr bool (I::*GetAchievementProgressLimitsInt)(const char*, int32*, int32*) =
    &I::GetAchievementProgressLimits;
inline constexpr bool (I::*GetAchievementProgressLimitsFloat)(const char*, float*, float*) =
    &I::GetAchievementProgressLimits;
inline constexpr bool (I::*GetGlobalStatInt)(const char*, int64*) = &I::GetGlobalStat;
inline constexpr bool (I::*GetGlobalStatFloat)(const char*, double*) = &I::GetGlobalStat;
inline constexpr int32 (I::*GetGlobalStatHistoryInt)(const char*, int64*, uint32) = &I::GetGlobalStatHistory;
inline constexpr int32 (I::*GetGlobalStatHistoryFloat)(const char*, double*, uint32) = &I::GetGlobalStatHistory;
}  // namespace UserStatsForms
