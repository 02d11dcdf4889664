#pragma once
// The script types of the parties interface: beacon locations with their id as the unsigned
// decimal text of its 64 bits, the structs its events and call results deliver (each made from
// Steam's record by FromRecord), and their delegates.
#include "QuillonCallResult.h"
#include "SteamHandles.h"
#include "SteamID.h"
#include "SteamPartiesRecords.h"
#include "SteamResult.h"

enum class ESteamPartiesBeaconLocationType : uint8
{
    Invalid = 0,
    ChatGroup = 1,
    Max = 2,
};
VENUM(ESteamPartiesBeaconLocationType)

enum class ESteamPartiesBeaconLocationData : uint8
{
    Invalid = 0,
    Name = 1,
    IconURLSmall = 2,
    IconURLMedium = 3,
    IconURLLarge = 4,
};
VENUM(ESteamPartiesBeaconLocationData)

struct FSteamPartyBeaconLocation
{
    VSTRUCT(FSteamPartyBeaconLocation)
    ESteamPartiesBeaconLocationType Type = ESteamPartiesBeaconLocationType::Invalid;
    FString LocationId;
    // The low 8 bits of Steam's type, the id as "%llu".
    static FSteamPartyBeaconLocation FromRecord(const SteamPartyBeaconLocation_t& Record);
    // The id read back through the unsigned decimal parse, so every id Steam gave keeps its bits.
    SteamPartyBeaconLocation_t ToRecord() const;
    bool operator==(const FSteamPartyBeaconLocation&) const = default;
};

struct FJoinPartyData
{
    VSTRUCT(FJoinPartyData)
    ESteamResult Result = ESteamResult::None;
    FPartyBeaconID BeaconID;
    FSteamID SteamIDBeaconOwner;
    FString ConnectString;
    static FJoinPartyData FromRecord(const JoinPartyCallback_t& Record);
};

struct FCreateBeaconData
{
    VSTRUCT(FCreateBeaconData)
    ESteamResult Result = ESteamResult::None;
    FPartyBeaconID BeaconID;
    static FCreateBeaconData FromRecord(const CreateBeaconCallback_t& Record);
};

struct FReservationNotificationData
{
    VSTRUCT(FReservationNotificationData)
    FPartyBeaconID BeaconId;
    FSteamID SteamIDJoiner;
    static FReservationNotificationData FromRecord(const ReservationNotificationCallback_t& Record);
};

struct FChangeNumOpenSlotsData
{
    VSTRUCT(FChangeNumOpenSlotsData)
    ESteamResult Result = ESteamResult::None;
    static FChangeNumOpenSlotsData FromRecord(const ChangeNumOpenSlotsCallback_t& Record);
};

// The events.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnJoinParty, const FJoinPartyData&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnCreateBeacon, const FCreateBeaconData&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnReservationNotification, const FReservationNotificationData&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnChangeNumOpenSlots, const FChangeNumOpenSlotsData&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnAvailableBeaconLocations)
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnActiveBeacons)

// The call results' delegates: the callbacks of the functions and the OnCallback of the nodes.
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FJoinPartyData, FOnJoinPartyCallback, FOnJoinPartyAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FCreateBeaconData, FOnCreateBeaconCallback, FOnCreateBeaconAsyncCallback)
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FChangeNumOpenSlotsData, FOnChangeNumOpenSlotsCallback,
                                      FOnChangeNumOpenSlotsAsyncCallback)
