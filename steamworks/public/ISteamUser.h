#pragma once
// Steam's interface to the logged-on user.
#include "CSteamID.h"
#include "SteamApiInternal.h"

class ISteamUser
{
public:
    static constexpr const char* Version = "SteamUser023";

    virtual CSteamID GetSteamID() = 0;
    virtual bool BLoggedOn() = 0;

protected:
    ~ISteamUser() = default;
};

inline ISteamUser* SteamUser() { return SteamUserInterface<ISteamUser>(); }
