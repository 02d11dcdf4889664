#pragma once
// Steam's interface to parental settings, reached through the client user's handle.
#include "SteamApiInternal.h"
#include "SteamApiTypes.h"
#include <cstdint>

enum EParentalFeature : std::int32_t
{
    k_EFeatureInvalid = 0,
    k_EFeatureStore = 1,
    k_EFeatureCommunity = 2,
    k_EFeatureProfile = 3,
    k_EFeatureFriends = 4,
    k_EFeatureNews = 5,
    k_EFeatureTrading = 6,
    k_EFeatureSettings = 7,
    k_EFeatureConsole = 8,
    k_EFeatureBrowser = 9,
    k_EFeatureParentalSetup = 10,
    k_EFeatureLibrary = 11,
    k_EFeatureTest = 12,
    k_EFeatureMax = 13,
};

class ISteamParentalSettings
{
public:
    static constexpr const char* Version = "STEAMPARENTALSETTINGS_INTERFACE_VERSION001";

    virtual bool BIsParentalLockEnabled() = 0;
    // Locked: the block list applies until the parent's PIN unlocks it.
    virtual bool BIsParentalLockLocked() = 0;
    // Blocked now: in the block list while the lock is locked.
    virtual bool BIsAppBlocked(AppId_t AppID) = 0;
    virtual bool BIsAppInBlockList(AppId_t AppID) = 0;
    virtual bool BIsFeatureBlocked(EParentalFeature Feature) = 0;
    virtual bool BIsFeatureInBlockList(EParentalFeature Feature) = 0;

protected:
    ~ISteamParentalSettings() = default;
};

inline ISteamParentalSettings* SteamParentalSettings() { return SteamUserInterface<ISteamParentalSettings>(); }
