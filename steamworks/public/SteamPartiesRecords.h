#pragma once
// The callbacks and call results of ISteamParties. Each record carries its callback id; the sizes
// are fixed so that a record copied byte for byte keeps its meaning.
#include "CSteamID.h"
#include "ISteamParties.h"
#include "SteamApiTypes.h"
#include <cstddef>
#include <cstdint>

inline constexpr int k_iSteamPartiesCallbacks = 5300;
inline constexpr int k_cchPartyConnectStringMax = 256;

struct JoinPartyCallback_t
{
    static constexpr int k_iCallback = k_iSteamPartiesCallbacks + 1;
    EResult Result;
    PartyBeaconID_t BeaconID;
    CSteamID SteamIDBeaconOwner;
    char ConnectString[k_cchPartyConnectStringMax];  // UTF-8
};
static_assert(sizeof(JoinPartyCallback_t) == 280 && offsetof(JoinPartyCallback_t, ConnectString) == 24);

struct CreateBeaconCallback_t
{
    static constexpr int k_iCallback = k_iSteamPartiesCallbacks + 2;
    EResult Result;
    PartyBeaconID_t BeaconID;
};
static_assert(sizeof(CreateBeaconCallback_t) == 16);

// To the host: a user joined one of its beacons and holds a reservation.
struct ReservationNotificationCallback_t
{
    static constexpr int k_iCallback = k_iSteamPartiesCallbacks + 3;
    PartyBeaconID_t BeaconID;
    CSteamID SteamIDJoiner;
};
static_assert(sizeof(ReservationNotificationCallback_t) == 16);

struct ChangeNumOpenSlotsCallback_t
{
    static constexpr int k_iCallback = k_iSteamPartiesCallbacks + 4;
    EResult Result;
};
static_assert(sizeof(ChangeNumOpenSlotsCallback_t) == 4);

// Carry nothing: the lists changed, and the game reads them again.
struct AvailableBeaconLocationsUpdated_t
{
    static constexpr int k_iCallback = k_iSteamPartiesCallbacks + 5;
};
static_assert(sizeof(AvailableBeaconLocationsUpdated_t) == 1);

struct ActiveBeaconsUpdated_t
{
    static constexpr int k_iCallback = k_iSteamPartiesCallbacks + 6;
};
static_assert(sizeof(ActiveBeaconsUpdated_t) == 1);
