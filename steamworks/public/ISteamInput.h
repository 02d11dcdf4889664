#pragma once
// Steam's interface to controllers, reached through the client user's handle.
#include "SteamApiInternal.h"

class ISteamInput
{
public:
    static constexpr const char* Version = "SteamInput006";

protected:
    ~ISteamInput() = default;
};

inline ISteamInput* SteamInput() { return SteamUserInterface<ISteamInput>(); }
