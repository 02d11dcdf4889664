#pragma once
// Steam's interface to the item inventory, reached through the client user's handle.
#include "SteamApiInternal.h"

class ISteamInventory
{
public:
    static constexpr const char* Version = "STEAMINVENTORY_INTERFACE_V003";

protected:
    ~ISteamInventory() = default;
};

inline ISteamInventory* SteamInventory() { return SteamUserInterface<ISteamInventory>(); }
