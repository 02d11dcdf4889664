#pragma once
// Steam's parental settings for scripts: whether the lock is on and locked, and whether an app or
// a feature is in the block list or blocked now. Without Steam's parental-settings interface
// nothing is asked and every answer is false.
#include "MusicNetworkingTypes.h"
#include "QuillonSubsystem.h"

class UParentalSettings : public UQuillonSubsystem
{
    VCLASS(UParentalSettings, UQuillonSubsystem)
public:
    UParentalSettings() : UQuillonSubsystem(ESteamSubsystem::ParentalSettings) {}

    bool BIsParentalLockEnabled();
    bool BIsParentalLockLocked();
    bool BIsAppBlocked(int32 AppID);
    bool BIsAppInBlockList(int32 AppID);
    bool BIsFeatureBlocked(ESteamParentalFeature Feature);
    bool BIsFeatureInBlockList(ESteamParentalFeature Feature);
};
