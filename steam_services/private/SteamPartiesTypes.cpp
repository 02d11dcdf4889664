/*
 * Converts between Steam's party records and the structs Blueprint sees, and registers those
 * structs, their enums and their delegates. Records coming from Steam pass through a FromRecord
 * function; only the beacon location also has the way back, since scripts hand it to Steam again.
 * The conversions fill the structs by position, so the field order in the declarations is part of
 * their contract.
 */
#include "SteamPartiesTypes.h"
#include "QuillonSteamCall.h"
#include "QuillonText.h"

// The location ID is kept as text because Blueprint has no unsigned 64-bit integer. A large ID
// thus survives being stored in a graph and can be parsed back without loss.
FSteamPartyBeaconLocation FSteamPartyBeaconLocation::FromRecord(const SteamPartyBeaconLocation_t& Record)
{
    return {QuillonSteam::FromSteam<ESteamPartiesBeaconLocationType>(Record.Type),
            QuillonText::FromUInt64(Record.LocationID)};
}

// Reverses FromRecord, so a location obtained from Steam can be passed to CreateBeacon or
// GetBeaconLocationData. The values go in record order, type first and then ID.
SteamPartyBeaconLocation_t FSteamPartyBeaconLocation::ToRecord() const
{
    return {static_cast<ESteamPartyBeaconLocationType>(Type), QuillonText::ParseUnsigned(LocationId)};
}

// Result should be looked at first: the owner and connect string have meaning only for a
// successful join. ConnectString is a fixed character array in the record, and FromSteamBuffer
// makes a string of its own from it.
FJoinPartyData FJoinPartyData::FromRecord(const JoinPartyCallback_t& Record)
{
    return {ToSteamResult(Record.Result), FPartyBeaconID(Record.BeaconID), FSteamID(Record.SteamIDBeaconOwner),
            QuillonSteam::FromSteamBuffer(Record.ConnectString)};
}

// Braces fill fields in declaration order, so moving a field in the struct means moving it here as
// well. BeaconID is of use only when Result reports success.
FCreateBeaconData FCreateBeaconData::FromRecord(const CreateBeaconCallback_t& Record)
{
    return {ToSteamResult(Record.Result), FPartyBeaconID(Record.BeaconID)};
}

// Has no result code, because this is news from Steam that a player took a slot, not the answer to
// a call.
FReservationNotificationData FReservationNotificationData::FromRecord(const ReservationNotificationCallback_t& Record)
{
    return {FPartyBeaconID(Record.BeaconID), FSteamID(Record.SteamIDJoiner)};
}

FChangeNumOpenSlotsData FChangeNumOpenSlotsData::FromRecord(const ChangeNumOpenSlotsCallback_t& Record)
{
    return {ToSteamResult(Record.Result)};
}

// These names must cover the values FromRecord can produce, as it casts Steam's number to this
// enum.
VENUM_REFLECT(ESteamPartiesBeaconLocationType, "/Script/Quillon")
{
    B.Value("Invalid", ESteamPartiesBeaconLocationType::Invalid);
    B.Value("ChatGroup", ESteamPartiesBeaconLocationType::ChatGroup);
    B.Value("Max", ESteamPartiesBeaconLocationType::Max);
}

VENUM_REFLECT(ESteamPartiesBeaconLocationData, "/Script/Quillon")
{
    B.Value("Invalid", ESteamPartiesBeaconLocationData::Invalid);
    B.Value("Name", ESteamPartiesBeaconLocationData::Name);
    B.Value("IconURLSmall", ESteamPartiesBeaconLocationData::IconURLSmall);
    B.Value("IconURLMedium", ESteamPartiesBeaconLocationData::IconURLMedium);
    B.Value("IconURLLarge", ESteamPartiesBeaconLocationData::IconURLLarge);
}

// Both fields are open to scripts, so a graph can also build a location by hand; ToRecord then
// parses whatever text it put in LocationId.
VSTRUCT_REFLECT(FSteamPartyBeaconLocation, "/Script/Quillon")
{
    B.Property("Type", &FSteamPartyBeaconLocation::Type);
    B.Property("LocationId", &FSteamPartyBeaconLocation::LocationId);
}

VSTRUCT_REFLECT(FJoinPartyData, "/Script/Quillon")
{
    B.Property("Result", &FJoinPartyData::Result);
    B.Property("BeaconID", &FJoinPartyData::BeaconID);
    B.Property("SteamIDBeaconOwner", &FJoinPartyData::SteamIDBeaconOwner);
    B.Property("ConnectString", &FJoinPartyData::ConnectString);
}

VSTRUCT_REFLECT(FCreateBeaconData, "/Script/Quillon")
{
    B.Property("Result", &FCreateBeaconData::Result);
    B.Property("BeaconID", &FCreateBeaconData::BeaconID);
}

VSTRUCT_REFLECT(FReservationNotificationData, "/Script/Quillon")
{
    // Spelled BeaconId here but BeaconID in the join and create structs. Each string follows its
    // own field, and graphs depend on that spelling.
    B.Property("BeaconId", &FReservationNotificationData::BeaconId);
    B.Property("SteamIDJoiner", &FReservationNotificationData::SteamIDJoiner);
}

VSTRUCT_REFLECT(FChangeNumOpenSlotsData, "/Script/Quillon") { B.Property("Result", &FChangeNumOpenSlotsData::Result); }

// The first six are events with no matching call. The last three lines each implement a pair of
// delegates, the first being the Callback type that the matching USteamParties method takes.
IMPLEMENT_DYNAMIC_DELEGATE(FOnJoinParty, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnCreateBeacon, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnReservationNotification, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnChangeNumOpenSlots, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnAvailableBeaconLocations, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnActiveBeacons, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnJoinPartyCallback, FOnJoinPartyAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnCreateBeaconCallback, FOnCreateBeaconAsyncCallback, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnChangeNumOpenSlotsCallback, FOnChangeNumOpenSlotsAsyncCallback,
                                        "/Script/Quillon")
