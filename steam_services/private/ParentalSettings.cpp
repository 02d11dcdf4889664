/*
 * Lets scripts query Steam's parental controls, forwarding each question to ISteamParentalSettings
 * and storing nothing.
 */
#include "ParentalSettings.h"
#include "ISteamParentalSettings.h"
#include "QuillonSteamCall.h"

using QuillonSteam::Call;

VCLASS_REFLECT(UParentalSettings, "/Script/Quillon")
{
    B.Function("BIsParentalLockEnabled", &UParentalSettings::BIsParentalLockEnabled);
    B.Function("BIsParentalLockLocked", &UParentalSettings::BIsParentalLockLocked);
    B.Function("BIsAppBlocked", &UParentalSettings::BIsAppBlocked, {"AppID"});
    B.Function("BIsAppInBlockList", &UParentalSettings::BIsAppInBlockList, {"AppID"});
    B.Function("BIsFeatureBlocked", &UParentalSettings::BIsFeatureBlocked, {"Feature"});
    B.Function("BIsFeatureInBlockList", &UParentalSettings::BIsFeatureInBlockList, {"Feature"});
}

// Enabled means that a parental lock is set up. It can be enabled and yet unlocked for the moment,
// which BIsParentalLockLocked tells.
bool UParentalSettings::BIsParentalLockEnabled() { return Call<bool>(&ISteamParentalSettings::BIsParentalLockEnabled); }

bool UParentalSettings::BIsParentalLockLocked() { return Call<bool>(&ISteamParentalSettings::BIsParentalLockLocked); }

bool UParentalSettings::BIsAppBlocked(int32 AppID) { return Call<bool>(&ISteamParentalSettings::BIsAppBlocked, AppID); }

bool UParentalSettings::BIsAppInBlockList(int32 AppID)
{
    // Being on the block list is a matter of settings, while BIsAppBlocked asks whether the app is
    // blocked right now.
    return Call<bool>(&ISteamParentalSettings::BIsAppInBlockList, AppID);
}

bool UParentalSettings::BIsFeatureBlocked(ESteamParentalFeature Feature)
{
    return Call<bool>(&ISteamParentalSettings::BIsFeatureBlocked, Feature);
}

bool UParentalSettings::BIsFeatureInBlockList(ESteamParentalFeature Feature)
{
    // As with apps, this asks about the list and BIsFeatureBlocked about the current state.
    return Call<bool>(&ISteamParentalSettings::BIsFeatureInBlockList, Feature);
}
