#pragma once
// Steam's party beacons for scripts: a host publishes a beacon with open slots at a beacon
// location, players find active beacons and join them to receive the host's connect string, and
// the host completes or cancels reservations and changes its open slots. Functions answer their
// zero value without Steam's parties interface; the events are registered only when that
// interface is there as the subsystem initialises, so a subsystem that started without it stays
// silent for its whole life.
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"
#include "SteamPartiesCalls.h"
#include <vector>

class USteamParties : public UQuillonSubsystem
{
    VCLASS(USteamParties, UQuillonSubsystem)
public:
    USteamParties() : UQuillonSubsystem(ESteamSubsystem::SteamParties) {}

    // Forwarded to the ISteamParties method of the same name.
    void CancelReservation(FPartyBeaconID BeaconId, FSteamID SteamIDUser);
    void OnReservationCompleted(FPartyBeaconID BeaconId, FSteamID SteamIDUser);
    bool DestroyBeacon(FPartyBeaconID BeaconId);
    FPartyBeaconID GetBeaconByIndex(int32 Index);
    int32 GetNumActiveBeacons();
    // NumLocations starts as 0.
    bool GetNumAvailableBeaconLocations(int32& NumLocations);

    // On success appends one location per record of a buffer of MaxNumLocations (bounded first),
    // filled by Steam or not.
    bool GetAvailableBeaconLocations(std::vector<FSteamPartyBeaconLocation>& LocationList, int32 MaxNumLocations);
    // The outs start as zero values and are set only on success.
    bool GetBeaconDetails(FPartyBeaconID BeaconId, FSteamID& SteamIDBeaconOwner, FSteamPartyBeaconLocation& Location,
                          FString& OutMetadata);
    // PCHDataStringOut is set only on success.
    bool GetBeaconLocationData(const FSteamPartyBeaconLocation& BeaconLocation, ESteamPartiesBeaconLocationData EData,
                               FString& PCHDataStringOut);

    // The callback-delegate forms of the call results (SteamPartiesCalls.h).
    void JoinParty(const FOnJoinPartyCallback& Callback, FPartyBeaconID BeaconId);
    void CreateBeacon(const FOnCreateBeaconCallback& Callback, int32 OpenSlots,
                      const FSteamPartyBeaconLocation& BeaconLocation, const FString& ConnectString,
                      const FString& Metadata);
    void ChangeNumOpenSlots(const FOnChangeNumOpenSlotsCallback& Callback, FPartyBeaconID BeaconId, int32 OpenSlots);

    // The events.
    FOnJoinParty JoinPartyDelegate;
    FOnCreateBeacon CreateBeaconDelegate;
    FOnReservationNotification ReservationNotificationDelegate;
    FOnChangeNumOpenSlots ChangeNumOpenSlotsDelegate;
    FOnAvailableBeaconLocations AvailableBeaconLocationsDelegate;
    FOnActiveBeacons ActiveBeaconsDelegate;

protected:
    bool ShouldRegisterCallbacks() const override;

private:
    // The Steam callbacks that feed the events, registered in this order.
    TQuillonEvent<JoinPartyCallback_t> JoinPartyCallback{this, JoinPartyDelegate, &FJoinPartyData::FromRecord};
    TQuillonEvent<CreateBeaconCallback_t> CreateBeaconCallback{this, CreateBeaconDelegate,
                                                               &FCreateBeaconData::FromRecord};
    TQuillonEvent<ReservationNotificationCallback_t> ReservationNotificationCallback{
        this, ReservationNotificationDelegate, &FReservationNotificationData::FromRecord};
    TQuillonEvent<ChangeNumOpenSlotsCallback_t> ChangeNumOpenSlotsCallback{this, ChangeNumOpenSlotsDelegate,
                                                                           &FChangeNumOpenSlotsData::FromRecord};
    TQuillonEvent<AvailableBeaconLocationsUpdated_t> AvailableBeaconLocationsCallback{
        this, AvailableBeaconLocationsDelegate};
    TQuillonEvent<ActiveBeaconsUpdated_t> ActiveBeaconsCallback{this, ActiveBeaconsDelegate};
};
