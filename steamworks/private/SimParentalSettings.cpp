/*
 * Answers parental questions from the lock flags and the two block lists, changing nothing. The
 * Blocked calls tell what applies now and need the lock, while the BlockList calls tell what is
 * listed whatever the lock does.
 */
#include "SimMusicNetworking.h"

namespace
{
FSteamSimParentalState& Parental(FSteamSimCore& Core) { return Core.State.Parental; }

// A block list applies only while the lock is on and locked.
bool IsLocked(FSteamSimCore& Core) { return Parental(Core).bLockEnabled && Parental(Core).bLockLocked; }
}

bool FSimParentalSettings::BIsParentalLockEnabled()
{
    return Answer<bool>("BIsParentalLockEnabled", [](FSteamSimCore& Core) { return Parental(Core).bLockEnabled; });
}

bool FSimParentalSettings::BIsParentalLockLocked()
{
    // Needs both flags: a locked flag on a lock that isn't enabled reports false.
    return Answer<bool>("BIsParentalLockLocked", [](FSteamSimCore& Core) { return IsLocked(Core); });
}

bool FSimParentalSettings::BIsAppBlocked(AppId_t AppID)
{
    // With app 570 listed, this is true while locked and false once unlocked, though
    // BIsAppInBlockList stays true.
    return Answer<bool>(
        "BIsAppBlocked",
        [&](FSteamSimCore& Core) { return IsLocked(Core) && Parental(Core).BlockedApps.contains(AppID); }, AppID);
}

bool FSimParentalSettings::BIsAppInBlockList(AppId_t AppID)
{
    return Answer<bool>(
        "BIsAppInBlockList", [&](FSteamSimCore& Core) { return Parental(Core).BlockedApps.contains(AppID); }, AppID);
}

bool FSimParentalSettings::BIsFeatureBlocked(EParentalFeature Feature)
{
    return Answer<bool>(
        "BIsFeatureBlocked",
        [&](FSteamSimCore& Core) { return IsLocked(Core) && Parental(Core).BlockedFeatures.contains(Feature); },
        Feature);
}

bool FSimParentalSettings::BIsFeatureInBlockList(EParentalFeature Feature)
{
    // Leaves out the lock check on purpose of the query: it reports the list's content, not its
    // effect.
    return Answer<bool>(
        "BIsFeatureInBlockList",
        [&](FSteamSimCore& Core) { return Parental(Core).BlockedFeatures.contains(Feature); }, Feature);
}
