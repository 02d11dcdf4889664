/*
 * Lets Blueprint advertise open party slots through Steam beacons and join the beacons of others.
 * Quick queries go straight to ISteamParties through Call, with raw records and character buffers
 * turned into script types here. Joining, creating and resizing a beacon are queued with a
 * Callback, because Steam answers them later. The beacon ID ties the calls together: it comes from
 * a create result or GetBeaconByIndex and goes into the reservation, detail and destroy calls.
 */
#include "SteamParties.h"
#include "OnlineAsyncTaskQuillonCall.h"
#include "QuillonBuffers.h"

using QuillonSteam::Call;

namespace
{
// Beacon metadata and location data are read into buffers of this many bytes.
constexpr int32 TextBufferBytes = 4096;
}  // namespace

// Function, parameter and delegate names here are what Blueprint graphs store, so a rename breaks
// them. Each of the three queued functions lists its Callback first, as its signature does.
VCLASS_REFLECT(USteamParties, "/Script/Quillon")
{
    B.Function("CancelReservation", &USteamParties::CancelReservation, {"BeaconId", "SteamIDUser"});
    B.Function("OnReservationCompleted", &USteamParties::OnReservationCompleted, {"BeaconId", "SteamIDUser"});
    B.Function("DestroyBeacon", &USteamParties::DestroyBeacon, {"BeaconId"});
    B.Function("GetBeaconByIndex", &USteamParties::GetBeaconByIndex, {"Index"});
    B.Function("GetNumActiveBeacons", &USteamParties::GetNumActiveBeacons);
    B.Function("GetNumAvailableBeaconLocations", &USteamParties::GetNumAvailableBeaconLocations, {"NumLocations"});
    B.Function("GetAvailableBeaconLocations", &USteamParties::GetAvailableBeaconLocations,
               {"LocationList", "MaxNumLocations"});
    B.Function("GetBeaconDetails", &USteamParties::GetBeaconDetails,
               {"BeaconId", "SteamIDBeaconOwner", "Location", "OutMetadata"});
    B.Function("GetBeaconLocationData", &USteamParties::GetBeaconLocationData,
               {"BeaconLocation", "EData", "PCHDataStringOut"});

    B.Function("JoinParty", &USteamParties::JoinParty, {"Callback", "BeaconId"});
    B.Function("CreateBeacon", &USteamParties::CreateBeacon,
               {"Callback", "OpenSlots", "BeaconLocation", "ConnectString", "Metadata"});
    B.Function("ChangeNumOpenSlots", &USteamParties::ChangeNumOpenSlots, {"Callback", "BeaconId", "OpenSlots"});

    B.Property("JoinPartyDelegate", &USteamParties::JoinPartyDelegate, CPF_BlueprintAssignable);
    B.Property("CreateBeaconDelegate", &USteamParties::CreateBeaconDelegate, CPF_BlueprintAssignable);
    B.Property("ReservationNotificationDelegate", &USteamParties::ReservationNotificationDelegate,
               CPF_BlueprintAssignable);
    B.Property("ChangeNumOpenSlotsDelegate", &USteamParties::ChangeNumOpenSlotsDelegate, CPF_BlueprintAssignable);
    B.Property("AvailableBeaconLocationsDelegate", &USteamParties::AvailableBeaconLocationsDelegate,
               CPF_BlueprintAssignable);
    B.Property("ActiveBeaconsDelegate", &USteamParties::ActiveBeaconsDelegate, CPF_BlueprintAssignable);
}

// Without a Steam parties interface no party callbacks could arrive, so registration depends on
// the interface being there.
bool USteamParties::ShouldRegisterCallbacks() const { return SteamParties() != nullptr; }

// Gives back the slot Steam holds for a user who was sent here by the beacon but is not coming.
// For a user who did arrive, call OnReservationCompleted instead; each reservation should end in
// one of the two.
void USteamParties::CancelReservation(FPartyBeaconID BeaconId, FSteamID SteamIDUser)
{
    Call(&ISteamParties::CancelReservation, BeaconId, SteamIDUser);
}

void USteamParties::OnReservationCompleted(FPartyBeaconID BeaconId, FSteamID SteamIDUser)
{
    Call(&ISteamParties::OnReservationCompleted, BeaconId, SteamIDUser);
}

bool USteamParties::DestroyBeacon(FPartyBeaconID BeaconId)
{
    return Call<bool>(&ISteamParties::DestroyBeacon, BeaconId);
}

// Index runs from 0 to GetNumActiveBeacons() - 1. Beacons come and go between calls, so read the
// count again before each walk through them.
FPartyBeaconID USteamParties::GetBeaconByIndex(int32 Index)
{
    return Call<FPartyBeaconID>(&ISteamParties::GetBeaconByIndex, Index);
}

int32 USteamParties::GetNumActiveBeacons() { return Call<int32>(&ISteamParties::GetNumActiveBeacons); }

bool USteamParties::GetNumAvailableBeaconLocations(int32& NumLocations)
{
    // Set first, so a call that writes nothing leaves 0 here and not the caller's old number.
    NumLocations = 0;
    return Call<bool>(&ISteamParties::GetNumAvailableBeaconLocations, NumLocations);
}

// Use the count from GetNumAvailableBeaconLocations as MaxNumLocations, because one entry is added
// for each element of the buffer. Entries are appended, so pass an empty list if earlier results
// should not stay in it.
bool USteamParties::GetAvailableBeaconLocations(std::vector<FSteamPartyBeaconLocation>& LocationList,
                                                int32 MaxNumLocations)
{
    std::vector<SteamPartyBeaconLocation_t> Buffer =
        QuillonBuffers::ZeroFilled<SteamPartyBeaconLocation_t>(MaxNumLocations);
    // Steam gets the buffer's real size rather than MaxNumLocations, so its limit cannot differ
    // from the memory that was set aside.
    const bool bRead = Call<bool>(&ISteamParties::GetAvailableBeaconLocations, Buffer.data(),
                                  static_cast<uint32>(Buffer.size()));
    // Records are converted only after success; on failure LocationList stays as the caller passed
    // it.
    if (bRead)
        for (const SteamPartyBeaconLocation_t& Record : Buffer)
            LocationList.push_back(FSteamPartyBeaconLocation::FromRecord(Record));
    return bRead;
}

bool USteamParties::GetBeaconDetails(FPartyBeaconID BeaconId, FSteamID& SteamIDBeaconOwner,
                                     FSteamPartyBeaconLocation& Location, FString& OutMetadata)
{
    // All three outputs are reset before the call, so a false result leaves them empty and never
    // with details of a beacon asked about earlier.
    SteamIDBeaconOwner = FSteamID();
    Location = FSteamPartyBeaconLocation();
    OutMetadata.clear();
    // Steam writes into its own types first. The script types are filled from these locals only
    // when the call succeeds, so no half-read result gets out.
    CSteamID Owner;
    SteamPartyBeaconLocation_t Where{};
    std::vector<char> Metadata(TextBufferBytes);
    // The size passed must be the size Metadata was made with; both come from TextBufferBytes, so
    // change them together.
    if (!Call<bool>(&ISteamParties::GetBeaconDetails, BeaconId, &Owner, &Where, Metadata.data(), TextBufferBytes))
        return false;
    SteamIDBeaconOwner = FSteamID(Owner);
    Location = FSteamPartyBeaconLocation::FromRecord(Where);
    OutMetadata = QuillonSteam::FromSteamBuffer(Metadata.data(), Metadata.size());
    return true;
}

bool USteamParties::GetBeaconLocationData(const FSteamPartyBeaconLocation& BeaconLocation,
                                          ESteamPartiesBeaconLocationData EData, FString& PCHDataStringOut)
{
    std::vector<char> Data(TextBufferBytes);
    // ToRecord turns the script's text ID back into Steam's numeric record. Unlike
    // GetBeaconDetails, nothing is reset beforehand: on false, PCHDataStringOut keeps what the
    // caller had in it.
    if (!Call<bool>(&ISteamParties::GetBeaconLocationData, BeaconLocation.ToRecord(), EData, Data.data(),
                    TextBufferBytes))
        return false;
    PCHDataStringOut = QuillonSteam::FromSteamBuffer(Data.data(), Data.size());
    return true;
}

void USteamParties::JoinParty(const FOnJoinPartyCallback& Callback, FPartyBeaconID BeaconId)
{
    QueueQuillonCall<SteamPartiesCalls::JoinParty>(this, Callback, BeaconId);
}

// OpenSlots counts the places offered to others. ConnectString is what a joining player receives
// in FJoinPartyData, and Metadata is what GetBeaconDetails reads back. The new beacon's ID comes
// only with the result, and DestroyBeacon needs it.
void USteamParties::CreateBeacon(const FOnCreateBeaconCallback& Callback, int32 OpenSlots,
                                 const FSteamPartyBeaconLocation& BeaconLocation, const FString& ConnectString,
                                 const FString& Metadata)
{
    QueueQuillonCall<SteamPartiesCalls::CreateBeacon>(this, Callback, OpenSlots, BeaconLocation, ConnectString,
                                                       Metadata);
}

// OpenSlots is the new number of open slots, not a difference: to go from 3 to 2, pass 2.
void USteamParties::ChangeNumOpenSlots(const FOnChangeNumOpenSlotsCallback& Callback, FPartyBeaconID BeaconId,
                                       int32 OpenSlots)
{
    QueueQuillonCall<SteamPartiesCalls::ChangeNumOpenSlots>(this, Callback, BeaconId, OpenSlots);
}
