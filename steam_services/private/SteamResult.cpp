/*
 * Registers result names from one macro list, so enum and script names stay in step, and turns
 * Steam's integer codes into ESteamResult.
 */
#include "SteamResult.h"

VENUM_REFLECT(ESteamResult, "/Script/Quillon")
{
#define QUILLON_STEAM_RESULT_NAME(Name) B.Value(#Name, ESteamResult::Name);
    QUILLON_STEAM_RESULTS(QUILLON_STEAM_RESULT_NAME)
#undef QUILLON_STEAM_RESULT_NAME
}

ESteamResult ToSteamResult(int32 SteamCode)
{
    constexpr int32 Unassigned = static_cast<int32>(ESteamResult::sultNoConnectionRetry);
    constexpr int32 Last = static_cast<int32>(ESteamResult::CantRemoveItem);
    // Zero, negatives, codes past Last and the Unassigned one become None, so the cast below only
    // meets numbers from 1 to Last.
    if (SteamCode < 1 || SteamCode > Last || SteamCode == Unassigned)
        return ESteamResult::None;
    return static_cast<ESteamResult>(SteamCode);
}
