/*
 * Simulates party beacons over one list of beacons and one of locations. A host creates a beacon
 * at a known location with open slots; joining another user's beacon turns a slot into a
 * reservation, which the host then completes or cancels. Every change goes through a lookup first:
 * FindBeacon for any beacon, FindOwnBeacon where only the host may act. Joining, creating and
 * resizing report through an API call result, failures included, while the other calls answer at
 * once.
 */
#include "SimParties.h"
#include "SimFriendsLookup.h"
#include "SteamPartiesRecords.h"
#include <algorithm>
#include <cstring>

namespace
{
FSteamSimPartiesState& Parties(FSteamSimCore& Core) { return Core.State.Parties; }

bool SameLocation(const SteamPartyBeaconLocation_t& A, const SteamPartyBeaconLocation_t& B)
{
    // The type is part of the identity, so equal IDs of different types are different locations.
    return A.Type == B.Type && A.LocationID == B.LocationID;
}

FSteamSimBeacon* FindBeacon(FSteamSimCore& Core, PartyBeaconID_t BeaconID)
{
    for (FSteamSimBeacon& Each : Parties(Core).Beacons)
        if (Each.BeaconID == BeaconID && BeaconID != k_ulPartyBeaconIdInvalid)
            return &Each;
    return nullptr;
}

// Only the host changes its beacon and its reservations.
FSteamSimBeacon* FindOwnBeacon(FSteamSimCore& Core, PartyBeaconID_t BeaconID)
{
    FSteamSimBeacon* Found = FindBeacon(Core, BeaconID);
    // Null means either no such beacon or another user's. ChangeNumOpenSlots has to look again to
    // tell the two apart.
    return Found && Found->Owner == Core.State.User.SteamID ? Found : nullptr;
}

const FSteamSimBeaconLocation* FindLocation(FSteamSimCore& Core, const SteamPartyBeaconLocation_t& Location)
{
    for (const FSteamSimBeaconLocation& Each : Parties(Core).Locations)
        if (SameLocation(Each.Location, Location))
            return &Each;
    return nullptr;
}

// The beacons of other users, in state order: those this user may join.
std::vector<const FSteamSimBeacon*> ActiveBeacons(FSteamSimCore& Core)
{
    // The pointers lead into Beacons and hold only until that list changes, so use them within the
    // same call and don't store them.
    std::vector<const FSteamSimBeacon*> Active;
    for (const FSteamSimBeacon& Each : Parties(Core).Beacons)
        if (Each.Owner != Core.State.User.SteamID)
            Active.push_back(&Each);
    return Active;
}

const std::string* LocationDatum(const FSteamSimBeaconLocation& Location, ESteamPartyBeaconLocationData Data)
{
    switch (Data)
    {
    case k_ESteamPartyBeaconLocationDataName: return &Location.Name;
    case k_ESteamPartyBeaconLocationDataIconURLSmall: return &Location.IconURLSmall;
    case k_ESteamPartyBeaconLocationDataIconURLMedium: return &Location.IconURLMedium;
    case k_ESteamPartyBeaconLocationDataIconURLLarge: return &Location.IconURLLarge;
    // An unknown kind of data gives null, which the caller turns into a failed query.
    default: return nullptr;
    }
}

// A joiner takes one open slot and holds a reservation until the host completes or cancels it.
JoinPartyCallback_t Join(FSteamSimCore& Core, PartyBeaconID_t BeaconID)
{
    // Zeroed first, so a failed join carries no owner and no connect string.
    JoinPartyCallback_t Record{};
    Record.BeaconID = BeaconID;
    FSteamSimBeacon* Beacon = FindBeacon(Core, BeaconID);
    // A host can't join its own beacon; that gets the same result as an unknown ID.
    if (!Beacon || Beacon->Owner == Core.State.User.SteamID)
    {
        Record.Result = k_EResultInvalidParam;
        return Record;
    }
    // Must precede the decrement: OpenSlots is unsigned, and taking one from 0 would wrap to a
    // huge count.
    if (Beacon->OpenSlots == 0)
    {
        Record.Result = k_EResultFail;
        return Record;
    }
    --Beacon->OpenSlots;
    Beacon->Reservations.push_back(Core.State.User.SteamID);
    Record.Result = k_EResultOK;
    Record.SteamIDBeaconOwner = Beacon->Owner;
    // Only a successful join reveals the connect string.
    CopySimText(Beacon->ConnectString, Record.ConnectString, sizeof(Record.ConnectString));
    return Record;
}

CreateBeaconCallback_t Create(FSteamSimCore& Core, std::uint32_t OpenSlots, const SteamPartyBeaconLocation_t* Location,
                              const char* ConnectString, const char* Metadata)
{
    // The null test has to come before the location is dereferenced. A location outside the
    // state's list is refused like zero slots.
    if (OpenSlots == 0 || !Location || !FindLocation(Core, *Location))
        return {k_EResultInvalidParam, k_ulPartyBeaconIdInvalid};
    FSteamSimBeacon Beacon;
    // The beacon gets the current number and the counter moves on, so IDs aren't reused after a
    // beacon is destroyed. From the defaults, the first is 1003 and the next 1004.
    Beacon.BeaconID = Parties(Core).NextBeaconID++;
    Beacon.Owner = Core.State.User.SteamID;
    Beacon.Location = *Location;
    Beacon.OpenSlots = OpenSlots;
    // A std::string can't be built from a null pointer, so null becomes an empty text here and for
    // the metadata.
    Beacon.ConnectString = ConnectString ? ConnectString : "";
    Beacon.Metadata = Metadata ? Metadata : "";
    // May move the whole list in memory, so beacon pointers found earlier are no longer good after
    // this.
    Parties(Core).Beacons.push_back(Beacon);
    return {k_EResultOK, Beacon.BeaconID};
}

// Takes User's reservation off the host's beacon; whether it was there.
bool TakeReservation(FSteamSimBeacon& Beacon, CSteamID User)
{
    // Takes off one entry per call; if the user is listed twice, the second stays.
    const auto Found = std::find(Beacon.Reservations.begin(), Beacon.Reservations.end(), User);
    if (Found == Beacon.Reservations.end())
        return false;
    Beacon.Reservations.erase(Found);
    return true;
}
}  // namespace

std::string SimText(const SteamPartyBeaconLocation_t& Location)
{
    // Gives the type as a number and then the ID, so the Hall location below ends in
    // 9007199254740993}. Integer conversion keeps every digit.
    return "{" + std::to_string(static_cast<int>(Location.Type)) + " " + std::to_string(Location.LocationID) + "}";
}

FSteamSimPartiesState MakeDefaultSimParties(CSteamID User, CSteamID Host, CSteamID Joiner)
{
    // The smallest whole number a double can't hold, so an ID that passes through a double comes
    // out changed.
    const SteamPartyBeaconLocation_t Hall{k_ESteamPartyBeaconLocationType_ChatGroup, 9007199254740993ull};  // 2^53 + 1
    // One more than the largest signed 64-bit value, so a signed conversion shows up as a negative
    // ID.
    const SteamPartyBeaconLocation_t Raid{k_ESteamPartyBeaconLocationType_ChatGroup, 9223372036854775808ull};  // 2^63
    FSteamSimPartiesState Parties;
    Parties.Locations = {
        {Hall, "Guild Hall", "https://cdn.example/hall_s.png", "https://cdn.example/hall_m.png",
         "https://cdn.example/hall_l.png"},
        {Raid, "Night Raid", "https://cdn.example/raid_s.png", "https://cdn.example/raid_m.png",
         "https://cdn.example/raid_l.png"},
    };
    // The fields in order are ID, owner, location, open slots, connect string, metadata,
    // reservations and completed users. User owns 1002, so the active list shows 1001 alone, and
    // 1002 serves the host's calls with Joiner's reservation already in place.
    Parties.Beacons = {
        {1001, Host, Hall, 2, "+connect 10.0.0.7:27015", "mode=coop", {}, {}},
        {1002, User, Raid, 1, "+connect 127.0.0.1:7777", "mode=raid", {Joiner}, {}},
    };
    // Must stay above the IDs used in the list, or a new beacon would share one with an old
    // beacon.
    Parties.NextBeaconID = 1003;
    return Parties;
}

std::uint32_t FSimParties::GetNumActiveBeacons()
{
    return Answer<std::uint32_t>("GetNumActiveBeacons",
                                 [](FSteamSimCore& Core) { return ActiveBeacons(Core).size(); });
}

PartyBeaconID_t FSimParties::GetBeaconByIndex(std::uint32_t Index)
{
    return Answer<PartyBeaconID_t>(
        "GetBeaconByIndex",
        [&](FSteamSimCore& Core) {
            const std::vector<const FSteamSimBeacon*> Active = ActiveBeacons(Core);
            // Indexes count other users' beacons only: with the defaults, index 0 is 1001 and
            // index 1 is already invalid. An index may point to another beacon once the list
            // changes.
            return Index < Active.size() ? Active[Index]->BeaconID : k_ulPartyBeaconIdInvalid;
        },
        Index);
}

bool FSimParties::GetBeaconDetails(PartyBeaconID_t BeaconID, CSteamID* SteamIDBeaconOwner,
                                   SteamPartyBeaconLocation_t* Location, char* Metadata, int MetadataSize)
{
    return Answer<bool>(
        "GetBeaconDetails",
        [&](FSteamSimCore& Core) {
            // Looks among all beacons, so a host can read its own here although GetBeaconByIndex
            // doesn't offer it.
            const FSteamSimBeacon* Beacon = FindBeacon(Core, BeaconID);
            if (!Beacon)
                return false;
            SimWrite(SteamIDBeaconOwner, Beacon->Owner);
            SimWrite(Location, Beacon->Location);
            CopySimText(Beacon->Metadata, Metadata, MetadataSize);
            return true;
        },
        BeaconID, SteamIDBeaconOwner, Location, static_cast<void*>(Metadata), MetadataSize);
}

SteamAPICall_t FSimParties::JoinParty(PartyBeaconID_t BeaconID)
{
    // The join takes effect at once; the returned call handle is for its outcome, which may be a
    // failure.
    return Answer<SteamAPICall_t>(
        "JoinParty", [&](FSteamSimCore& Core) { return Core.StartAndPost(Join(Core, BeaconID)); }, BeaconID);
}

bool FSimParties::GetNumAvailableBeaconLocations(std::uint32_t* NumLocations)
{
    return Answer<bool>(
        "GetNumAvailableBeaconLocations",
        [&](FSteamSimCore& Core) {
            SimWrite(NumLocations, Parties(Core).Locations.size());
            // Fails only for a null pointer. No locations at all is still a success, with a count
            // of 0.
            return NumLocations != nullptr;
        },
        NumLocations);
}

bool FSimParties::GetAvailableBeaconLocations(SteamPartyBeaconLocation_t* LocationList, std::uint32_t MaxNumLocations)
{
    return Answer<bool>(
        "GetAvailableBeaconLocations",
        [&](FSteamSimCore& Core) {
            // Asking for nothing succeeds even with a null list, so this test comes before the
            // null check.
            if (MaxNumLocations == 0)
                return true;
            if (!LocationList)
                return false;
            const std::vector<FSteamSimBeaconLocation>& Locations = Parties(Core).Locations;
            // Fills no more than the caller has room for and leaves further entries untouched. The
            // caller gets no count back, so it needs GetNumAvailableBeaconLocations first.
            const size_t Count = std::min<size_t>(Locations.size(), MaxNumLocations);
            for (size_t Index = 0; Index < Count; ++Index)
                LocationList[Index] = Locations[Index].Location;
            return true;
        },
        LocationList, MaxNumLocations);
}

SteamAPICall_t FSimParties::CreateBeacon(std::uint32_t OpenSlots, SteamPartyBeaconLocation_t* BeaconLocation,
                                         const char* ConnectString, const char* Metadata)
{
    return Answer<SteamAPICall_t>(
        "CreateBeacon",
        [&](FSteamSimCore& Core) {
            return Core.StartAndPost(Create(Core, OpenSlots, BeaconLocation, ConnectString, Metadata));
        },
        OpenSlots, FSimArray<SteamPartyBeaconLocation_t>{BeaconLocation, BeaconLocation ? 1 : 0}, ConnectString,
        Metadata);
}

void FSimParties::OnReservationCompleted(PartyBeaconID_t Beacon, CSteamID SteamIDUser)
{
    Act(
        "OnReservationCompleted",
        [&](FSteamSimCore& Core) {
            FSteamSimBeacon* Own = FindOwnBeacon(Core, Beacon);
            // The user moves from reserved to completed and the slot stays taken. Without a
            // reservation nothing is recorded.
            if (Own && TakeReservation(*Own, SteamIDUser))
                Own->Completed.push_back(SteamIDUser);
        },
        Beacon, SteamIDUser);
}

// The cancelled reservation's slot opens again.
void FSimParties::CancelReservation(PartyBeaconID_t Beacon, CSteamID SteamIDUser)
{
    Act(
        "CancelReservation",
        [&](FSteamSimCore& Core) {
            FSteamSimBeacon* Own = FindOwnBeacon(Core, Beacon);
            // The slot opens only if a reservation was really removed. Cancelling Joiner on beacon
            // 1002 raises its slots from 1 to 2; cancelling again changes nothing.
            if (Own && TakeReservation(*Own, SteamIDUser))
                ++Own->OpenSlots;
        },
        Beacon, SteamIDUser);
}

SteamAPICall_t FSimParties::ChangeNumOpenSlots(PartyBeaconID_t Beacon, std::uint32_t OpenSlots)
{
    return Answer<SteamAPICall_t>(
        "ChangeNumOpenSlots",
        [&](FSteamSimCore& Core) {
            FSteamSimBeacon* Own = FindOwnBeacon(Core, Beacon);
            if (Own)
                Own->OpenSlots = OpenSlots;
            // The owner gets OK, another user's beacon gives access denied, and an unknown ID is
            // an invalid parameter.
            const EResult Result = Own ? k_EResultOK : FindBeacon(Core, Beacon) ? k_EResultAccessDenied
                                                                                 : k_EResultInvalidParam;
            return Core.StartAndPost(ChangeNumOpenSlotsCallback_t{Result});
        },
        Beacon, OpenSlots);
}

bool FSimParties::DestroyBeacon(PartyBeaconID_t Beacon)
{
    return Answer<bool>(
        "DestroyBeacon",
        [&](FSteamSimCore& Core) {
            std::vector<FSteamSimBeacon>& Beacons = Parties(Core).Beacons;
            const FSteamSimBeacon* Own = FindOwnBeacon(Core, Beacon);
            if (!Own)
                return false;
            // Own points into this same vector, so its distance from the start is the index to
            // erase. The beacon's reservations go with it, and Own must not be used afterwards.
            Beacons.erase(Beacons.begin() + (Own - Beacons.data()));
            return true;
        },
        Beacon);
}

bool FSimParties::GetBeaconLocationData(SteamPartyBeaconLocation_t BeaconLocation, ESteamPartyBeaconLocationData Data,
                                        char* DataStringOut, int DataStringSize)
{
    return Answer<bool>(
        "GetBeaconLocationData",
        [&](FSteamSimCore& Core) {
            const FSteamSimBeaconLocation* Location = FindLocation(Core, BeaconLocation);
            // An unlisted location and an unknown kind of data both end as null and share the
            // failure below.
            const std::string* Datum = Location ? LocationDatum(*Location, Data) : nullptr;
            if (!Datum || !DataStringOut || DataStringSize <= 0)
                return false;
            CopySimText(*Datum, DataStringOut, DataStringSize);
            return true;
        },
        BeaconLocation, Data, static_cast<void*>(DataStringOut), DataStringSize);
}
