/*
 * Registers the Blueprint nodes that join, create and resize a party beacon asynchronously.
 * BindQuillonNode adds the part the nodes share, then each class adds its own start function,
 * whose parameters begin with the world context and end with Timeout.
 */
#include "SteamPartiesAsyncActions.h"

VCLASS_REFLECT(UQuillonSteamPartiesAsyncActionJoinParty, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("JoinPartyAsync", &UQuillonSteamPartiesAsyncActionJoinParty::JoinPartyAsync,
               {"WorldContextObject", "BeaconId", "Timeout"});
}

VCLASS_REFLECT(UQuillonSteamPartiesAsyncActionCreateBeacon, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("CreateBeaconAsync", &UQuillonSteamPartiesAsyncActionCreateBeacon::CreateBeaconAsync,
               {"WorldContextObject", "OpenSlots", "BeaconLocation", "ConnectString", "Metadata", "Timeout"});
}

VCLASS_REFLECT(UQuillonSteamPartiesAsyncActionChangeNumOpenSlots, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("ChangeNumOpenSlotsAsync", &UQuillonSteamPartiesAsyncActionChangeNumOpenSlots::ChangeNumOpenSlotsAsync,
               {"WorldContextObject", "BeaconId", "OpenSlots", "Timeout"});
}
