#pragma once
// Steam's interface to parental settings, reached through the client user's handle.
#include "SteamApiInternal.h"

class ISteamParentalSettings
{
public:
    static constexpr const char* Version = "STEAMPARENTALSETTINGS_INTERFACE_VERSION001";

protected:
    ~ISteamParentalSettings() = default;
};

inline ISteamParentalSettings* SteamParentalSettings() { return SteamUserInterface<ISteamParentalSettings>(); }
