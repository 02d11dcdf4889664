#pragma once
// The simulated ISteamParties, answering from FSteamSimState::Parties. Joining, creating a beacon
// and changing its open slots are call results that Steam also posts as callbacks.
#include "ISteamParties.h"
#include "SimInterface.h"
#include "SteamSimPartiesState.h"
#include <string>

// A location in the call log: "{type id}".
std::string SimText(const SteamPartyBeaconLocation_t& Location);

// The defaults: two chat-group locations (one id above 2^53, one at 2^63), a beacon of Host's
// with open slots, and one of User's own with a reservation of Joiner's.
FSteamSimPartiesState MakeDefaultSimParties(CSteamID User, CSteamID Host, CSteamID Joiner);

class FSimParties final : public ISteamParties, private FSimInterface
{
public:
    FSimParties() : FSimInterface("ISteamParties") {}

    std::uint32_t GetNumActiveBeacons() override;
    PartyBeaconID_t GetBeaconByIndex(std::uint32_t Index) override;
    bool GetBeaconDetails(PartyBeaconID_t BeaconID, CSteamID* SteamIDBeaconOwner, SteamPartyBeaconLocation_t* Location,
                          char* Metadata, int MetadataSize) override;
    SteamAPICall_t JoinParty(PartyBeaconID_t BeaconID) override;
    bool GetNumAvailableBeaconLocations(std::uint32_t* NumLocations) override;
    bool GetAvailableBeaconLocations(SteamPartyBeaconLocation_t* LocationList, std::uint32_t MaxNumLocations) override;
    SteamAPICall_t CreateBeacon(std::uint32_t OpenSlots, SteamPartyBeaconLocation_t* BeaconLocation,
                                const char* ConnectString, const char* Metadata) override;
    void OnReservationCompleted(PartyBeaconID_t Beacon, CSteamID SteamIDUser) override;
    void CancelReservation(PartyBeaconID_t Beacon, CSteamID SteamIDUser) override;
    SteamAPICall_t ChangeNumOpenSlots(PartyBeaconID_t Beacon, std::uint32_t OpenSlots) override;
    bool DestroyBeacon(PartyBeaconID_t Beacon) override;
    bool GetBeaconLocationData(SteamPartyBeaconLocation_t BeaconLocation, ESteamPartyBeaconLocationData Data,
                               char* DataStringOut, int DataStringSize) override;
};
