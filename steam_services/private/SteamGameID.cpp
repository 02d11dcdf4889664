/*
 * Checks whether a game id's app and mod parts fit the kind of id it claims to be.
 */
#include "SteamGameID.h"

VSTRUCT_REFLECT(FSteamGameID, "/Script/Quillon") {}

namespace
{
enum EGameIDType : uint8
{
    App = 0,
    GameMod = 1,
    Shortcut = 2,
    P2P = 3,
};

constexpr uint32 ModIDFlag = 0x80000000u;
// Steam hands out shortcut mod ids from 5000 up.
constexpr uint32 FirstShortcutModID = ModIDFlag | 5000u;
}

bool FSteamGameID::IsValid() const
{
    const bool bHasApp = GetAppID() != 0;
    const bool bFlaggedMod = (GetModID() & ModIDFlag) != 0;
    switch (GetType())
    {
    case App:
        return bHasApp;
    case GameMod:
        return bHasApp && bFlaggedMod;
    case Shortcut:
        // The lowest mod id accepted is 0x80001388, the flag plus 5000; 4999 with the flag fails.
        return !bHasApp && bFlaggedMod && GetModID() >= FirstShortcutModID;
    case P2P:
        return !bHasApp && bFlaggedMod;
    default:
        return false;
    }
}
