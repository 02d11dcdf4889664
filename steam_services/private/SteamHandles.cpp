/*
 * Registers the handle types that scripts store and pass between Steam calls, all with empty
 * bodies. A graph cannot read or edit the number inside; for some of these types the Make and
 * Break functions of USteamUtilities convert it from and to text, and adding a property here would
 * bypass them.
 */
#include "SteamHandles.h"

// Handles show scripts no field: they are opaque values.
VSTRUCT_REFLECT(FPublishedFileID, "/Script/Quillon") {}
VSTRUCT_REFLECT(FSteamUGCHandle, "/Script/Quillon") {}
VSTRUCT_REFLECT(FSteamInventoryUpdateHandle, "/Script/Quillon") {}
VSTRUCT_REFLECT(FSteamItemInstanceID, "/Script/Quillon") {}
VSTRUCT_REFLECT(FSteamTicketHandle, "/Script/Quillon") {}
VSTRUCT_REFLECT(FSteamLeaderboard, "/Script/Quillon") {}
VSTRUCT_REFLECT(FSteamLeaderboardEntries, "/Script/Quillon") {}
VSTRUCT_REFLECT(FSteamFriendsGroupID, "/Script/Quillon") {}
VSTRUCT_REFLECT(FScreenshotHandle, "/Script/Quillon") {}
VSTRUCT_REFLECT(FInputHandle, "/Script/Quillon") {}
VSTRUCT_REFLECT(FInputActionSetHandle, "/Script/Quillon") {}
VSTRUCT_REFLECT(FInputDigitalActionHandle, "/Script/Quillon") {}
VSTRUCT_REFLECT(FInputAnalogActionHandle, "/Script/Quillon") {}
VSTRUCT_REFLECT(FPartyBeaconID, "/Script/Quillon") {}
VSTRUCT_REFLECT(FUGCQueryHandle, "/Script/Quillon") {}
VSTRUCT_REFLECT(FUGCUpdateHandle, "/Script/Quillon") {}
VSTRUCT_REFLECT(FUGCFileWriteStreamHandle, "/Script/Quillon") {}
