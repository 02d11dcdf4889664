#pragma once
// What the simulated Steam keeps of party beacons: the locations the user may publish at, and the
// beacons with their open slots, connect strings and reservations. Tests read and change it
// through FSteamSimulation::EditState.
#include "CSteamID.h"
#include "ISteamParties.h"
#include <cstdint>
#include <string>
#include <vector>

struct FSteamSimBeaconLocation
{
    SteamPartyBeaconLocation_t Location{};
    std::string Name;  // UTF-8, as are the icon URLs
    std::string IconURLSmall;
    std::string IconURLMedium;
    std::string IconURLLarge;
};

struct FSteamSimBeacon
{
    PartyBeaconID_t BeaconID = k_ulPartyBeaconIdInvalid;
    CSteamID Owner;
    SteamPartyBeaconLocation_t Location{};
    std::uint32_t OpenSlots = 0;
    std::string ConnectString;
    std::string Metadata;
    std::vector<CSteamID> Reservations;  // joined, not yet completed by the host
    std::vector<CSteamID> Completed;
};

struct FSteamSimPartiesState
{
    std::vector<FSteamSimBeaconLocation> Locations;
    std::vector<FSteamSimBeacon> Beacons;
    PartyBeaconID_t NextBeaconID = 1;
};
