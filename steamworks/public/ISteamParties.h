#pragma once
// Steam's interface to party beacons, reached through the client user's handle: a host publishes a
// beacon with open slots at a beacon location (a chat group), players join it to receive the
// host's connect string, and the host completes or cancels their reservations.
#include "CSteamID.h"
#include "SteamApiInternal.h"
#include "SteamApiTypes.h"
#include <cstdint>

using PartyBeaconID_t = std::uint64_t;
inline constexpr PartyBeaconID_t k_ulPartyBeaconIdInvalid = 0;

enum ESteamPartyBeaconLocationType : std::int32_t
{
    k_ESteamPartyBeaconLocationType_Invalid = 0,
    k_ESteamPartyBeaconLocationType_ChatGroup = 1,
    k_ESteamPartyBeaconLocationType_Max,
};

enum ESteamPartyBeaconLocationData : std::int32_t
{
    k_ESteamPartyBeaconLocationDataInvalid = 0,
    k_ESteamPartyBeaconLocationDataName = 1,
    k_ESteamPartyBeaconLocationDataIconURLSmall = 2,
    k_ESteamPartyBeaconLocationDataIconURLMedium = 3,
    k_ESteamPartyBeaconLocationDataIconURLLarge = 4,
};

struct SteamPartyBeaconLocation_t
{
    ESteamPartyBeaconLocationType Type;
    std::uint64_t LocationID;
};
static_assert(sizeof(SteamPartyBeaconLocation_t) == 16);

class ISteamParties
{
public:
    static constexpr const char* Version = "SteamParties002";

    // Beacons of other users that this user may join.
    virtual std::uint32_t GetNumActiveBeacons() = 0;
    // k_ulPartyBeaconIdInvalid for an index out of range.
    virtual PartyBeaconID_t GetBeaconByIndex(std::uint32_t Index) = 0;
    // Metadata is zero-terminated UTF-8, cut to fit MetadataSize bytes.
    virtual bool GetBeaconDetails(PartyBeaconID_t BeaconID, CSteamID* SteamIDBeaconOwner,
                                  SteamPartyBeaconLocation_t* Location, char* Metadata, int MetadataSize) = 0;
    // Delivers JoinPartyCallback_t (also posted as a callback).
    virtual SteamAPICall_t JoinParty(PartyBeaconID_t BeaconID) = 0;

    // Locations where this user may create a beacon.
    virtual bool GetNumAvailableBeaconLocations(std::uint32_t* NumLocations) = 0;
    // Writes up to MaxNumLocations locations.
    virtual bool GetAvailableBeaconLocations(SteamPartyBeaconLocation_t* LocationList,
                                             std::uint32_t MaxNumLocations) = 0;
    // Delivers CreateBeaconCallback_t (also posted as a callback).
    virtual SteamAPICall_t CreateBeacon(std::uint32_t OpenSlots, SteamPartyBeaconLocation_t* BeaconLocation,
                                        const char* ConnectString, const char* Metadata) = 0;
    // The host's answers to a reservation Steam notified it of.
    virtual void OnReservationCompleted(PartyBeaconID_t Beacon, CSteamID SteamIDUser) = 0;
    virtual void CancelReservation(PartyBeaconID_t Beacon, CSteamID SteamIDUser) = 0;
    // Delivers ChangeNumOpenSlotsCallback_t (also posted as a callback).
    virtual SteamAPICall_t ChangeNumOpenSlots(PartyBeaconID_t Beacon, std::uint32_t OpenSlots) = 0;
    virtual bool DestroyBeacon(PartyBeaconID_t Beacon) = 0;

    // Zero-terminated UTF-8, cut to fit DataStringSize bytes.
    virtual bool GetBeaconLocationData(SteamPartyBeaconLocation_t BeaconLocation, ESteamPartyBeaconLocationData Data,
                                       char* DataStringOut, int DataStringSize) = 0;

protected:
    ~ISteamParties() = default;
};

inline ISteamParties* SteamParties() { return SteamUserInterface<ISteamParties>(); }
