#pragma once
// A Steam game identifier as a script value. Bits of the 64-bit value: application id 0-23,
// type 24-31 (0 application, 1 game mod, 2 shortcut, 3 peer-to-peer), mod id 32-63.
#include "SteamHandles.h"

struct FSteamGameID : TSteamHandle<FSteamGameID, uint64>
{
    VSTRUCT(FSteamGameID)
    using TSteamHandle::TSteamHandle;

    uint32 GetAppID() const { return static_cast<uint32>(Value & 0xFFFFFFu); }
    uint8 GetType() const { return static_cast<uint8>(Value >> 24); }
    uint32 GetModID() const { return static_cast<uint32>(Value >> 32); }

    // Applications need an application id. Mods need one too and a mod id with bit 31 set;
    // shortcuts and peer-to-peer games need none but such a mod id (shortcuts from 0x80001388).
    // Any other type is invalid.
    bool IsValid() const;
};
static_assert(sizeof(FSteamGameID) == 8);
