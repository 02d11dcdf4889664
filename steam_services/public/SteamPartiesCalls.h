#pragma once
// The call results of the parties interface, one row each (QuillonCallResult.h). Their nodes are
// in SteamPartiesAsyncActions.h; their callback-delegate forms are functions of USteamParties.
// Steam also posts each of these records as a callback, so a completion reaches scripts twice:
// through the node or callback, and through the subsystem's event.
#include "ISteamParties.h"
#include "QuillonSteamCall.h"
#include "SteamPartiesTypes.h"

namespace SteamPartiesCalls
{
inline constexpr auto JoinParty = QuillonCallResult<JoinPartyCallback_t>(
    "FOnlineAsyncTaskQuillonPartiesJoinParty", &SteamParties,
    [](ISteamParties& Parties, const FPartyBeaconID& BeaconId) { return Parties.JoinParty(BeaconId.Value); },
    QuillonSuccess::ResultOK, &FJoinPartyData::FromRecord);

// The location's record is built here, on the task's first tick.
inline constexpr auto CreateBeacon = QuillonCallResult<CreateBeaconCallback_t>(
    "FOnlineAsyncTaskQuillonPartiesCreateBeacon", &SteamParties,
    [](ISteamParties& Parties, int32 OpenSlots, const FSteamPartyBeaconLocation& BeaconLocation,
       const FString& ConnectString, const FString& Metadata) {
        SteamPartyBeaconLocation_t Location = BeaconLocation.ToRecord();
        return Parties.CreateBeacon(static_cast<uint32>(OpenSlots), &Location, ConnectString.c_str(),
                                    Metadata.c_str());
    },
    QuillonSuccess::ResultOK, &FCreateBeaconData::FromRecord);

inline constexpr auto ChangeNumOpenSlots = QuillonCallResult<ChangeNumOpenSlotsCallback_t>(
    "FOnlineAsyncTaskQuillonPartiesChangeNumOpenSlots", &SteamParties,
    [](ISteamParties& Parties, const FPartyBeaconID& BeaconId, int32 OpenSlots) {
        return Parties.ChangeNumOpenSlots(BeaconId.Value, static_cast<uint32>(OpenSlots));
    },
    QuillonSuccess::ResultOK, &FChangeNumOpenSlotsData::FromRecord);
}  // namespace SteamPartiesCalls
