/*
 * Lets a script start a parties call and follow it through a node object. Each class binds one
 * call-result row as a template argument, and its static function hands the world context, the
 * timeout and the call's own arguments to Launch, which returns the node.
 */
#pragma once
// The latent nodes of the parties interface, over its call-result rows (SteamPartiesCalls.h).
#include "QuillonAsyncAction.h"
#include "SteamPartiesCalls.h"

class UQuillonSteamPartiesAsyncActionJoinParty
    : public TQuillonAsyncAction<UQuillonSteamPartiesAsyncActionJoinParty, SteamPartiesCalls::JoinParty>
{
    // Names UQuillonAsyncAction as the parent, although the direct C++ base is the template
    // instantiation.
    VCLASS(UQuillonSteamPartiesAsyncActionJoinParty, UQuillonAsyncAction)
public:
    static UQuillonSteamPartiesAsyncActionJoinParty* JoinPartyAsync(UObject* WorldContextObject,
                                                                    FPartyBeaconID BeaconId, float Timeout)
    {
        return Launch(WorldContextObject, Timeout, BeaconId);
    }
};

class UQuillonSteamPartiesAsyncActionCreateBeacon
    : public TQuillonAsyncAction<UQuillonSteamPartiesAsyncActionCreateBeacon, SteamPartiesCalls::CreateBeacon>
{
    VCLASS(UQuillonSteamPartiesAsyncActionCreateBeacon, UQuillonAsyncAction)
public:
    static UQuillonSteamPartiesAsyncActionCreateBeacon* CreateBeaconAsync(
        UObject* WorldContextObject, int32 OpenSlots, const FSteamPartyBeaconLocation& BeaconLocation,
        const FString& ConnectString, const FString& Metadata, float Timeout)
    {
        // The arguments after Timeout keep the order of the row's lambda. ConnectString and
        // Metadata are both FString, so swapping them would still compile and publish each in the
        // other's place.
        return Launch(WorldContextObject, Timeout, OpenSlots, BeaconLocation, ConnectString, Metadata);
    }
};

class UQuillonSteamPartiesAsyncActionChangeNumOpenSlots
    : public TQuillonAsyncAction<UQuillonSteamPartiesAsyncActionChangeNumOpenSlots,
                                 SteamPartiesCalls::ChangeNumOpenSlots>
{
    VCLASS(UQuillonSteamPartiesAsyncActionChangeNumOpenSlots, UQuillonAsyncAction)
public:
    static UQuillonSteamPartiesAsyncActionChangeNumOpenSlots* ChangeNumOpenSlotsAsync(UObject* WorldContextObject,
                                                                                      FPartyBeaconID BeaconId,
                                                                                      int32 OpenSlots, float Timeout)
    {
        // The row casts OpenSlots to uint32, so -1 would reach Steam as 4294967295.
        return Launch(WorldContextObject, Timeout, BeaconId, OpenSlots);
    }
};
