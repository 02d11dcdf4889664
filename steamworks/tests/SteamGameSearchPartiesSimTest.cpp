// The simulated game search and party beacons that the module relies on: one search at a time,
// connection details retrieved as the host set them, beacon locations with ids beyond 2^53 and
// 2^63, and joins, beacons and slot changes delivered both as call results and as callbacks.
#include "SteamApi.h"
#include "SteamGameSearchRecords.h"
#include "SteamPartiesRecords.h"
#include "SteamTestFixture.h"
#include <cstddef>
#include <string>

namespace
{
using SteamGameSearchPartiesSimTest = FSteamTest;

// A change in an earlier field's size or alignment would move the later ones, and readers that use
// fixed offsets would take the wrong bytes.
TEST_F(SteamGameSearchPartiesSimTest, RecordsKeepTheirFieldsWhereSteamPutsThem)
{
    EXPECT_EQ(offsetof(SearchForGameProgressCallback_t, SecondsRemainingEstimate), 28u);
    EXPECT_EQ(offsetof(RequestPlayersForGameResultCallback_t, SteamIDPlayerFound), 16u);
    // The player's id starts at 16, and 16 bytes later comes the accept state.
    EXPECT_EQ(offsetof(RequestPlayersForGameResultCallback_t, PlayerAcceptState), 32u);
    EXPECT_EQ(offsetof(SubmitPlayerResultResultCallback_t, SteamIDPlayer), 16u);
    EXPECT_EQ(offsetof(JoinPartyCallback_t, SteamIDBeaconOwner), 16u);
    EXPECT_EQ(offsetof(ReservationNotificationCallback_t, SteamIDJoiner), 8u);
    // The four-byte type is padded to eight so that the 64-bit id is aligned.
    EXPECT_EQ(offsetof(SteamPartyBeaconLocation_t, LocationID), 8u);
}

TEST_F(SteamGameSearchPartiesSimTest, ASecondSearchIsRefusedUntilTheFirstEnds)
{
    ISteamGameSearch& Search = *SteamGameSearch();
    EXPECT_EQ(Search.EndGameSearch(), k_EGameSearchErrorCode_Failed_No_Search_In_Progress);
    // A minimum of 2 above a maximum of 1 is refused and starts no search, so the next call
    // succeeds.
    EXPECT_EQ(Search.SearchForGameSolo(2, 1), k_EGameSearchErrorCode_Failed_Search_Params_Invalid);
    EXPECT_EQ(Search.SearchForGameSolo(1, 4), k_EGameSearchErrorCode_OK);
    EXPECT_EQ(Search.SearchForGameSolo(1, 4), k_EGameSearchErrorCode_Failed_Search_Already_In_Progress);
    // Parameters are fixed while a search runs; the same call is accepted after the search has
    // ended.
    EXPECT_EQ(Search.AddGameSearchParams("map", "dunes"), k_EGameSearchErrorCode_Failed_Search_Already_In_Progress);
    EXPECT_EQ(Search.AcceptGame(), k_EGameSearchErrorCode_OK);
    EXPECT_EQ(Search.EndGameSearch(), k_EGameSearchErrorCode_OK);
    // Ending the search also takes away the game to accept.
    EXPECT_EQ(Search.AcceptGame(), k_EGameSearchErrorCode_Failed_No_Search_In_Progress);
    EXPECT_EQ(Search.AddGameSearchParams("map", "dunes,caves"), k_EGameSearchErrorCode_OK);
    // The comma-separated values are kept as one text, not split.
    EXPECT_EQ(Sim.GetState().GameSearch.SearchParams.at("map"), "dunes,caves");
}

TEST_F(SteamGameSearchPartiesSimTest, ConnectionDetailsComeBackAsTheHostSetThem)
{
    ISteamGameSearch& Search = *SteamGameSearch();
    const CSteamID Host = Sim.GetState().User.SteamID;
    char Buffer[32] = {};
    // The user counts as a host only after setting connection details.
    EXPECT_EQ(Search.RetrieveConnectionDetails(Host, Buffer, sizeof(Buffer)),
              k_EGameSearchErrorCode_Failed_No_Host_Available);
    const char Details[] = "10.0.0.7:27015";
    // sizeof counts the zero: 14 characters make 15 bytes. The zero is stored with them, so the
    // buffer can be read as text below.
    EXPECT_EQ(Search.SetConnectionDetails(Details, sizeof(Details)), k_EGameSearchErrorCode_OK);
    EXPECT_EQ(Search.RetrieveConnectionDetails(Host, Buffer, sizeof(Buffer)), k_EGameSearchErrorCode_OK);
    EXPECT_EQ(std::string(Buffer), Details);
    char Short[4] = {};
    // Too little room is no error here: the call answers OK and fills what fits.
    EXPECT_EQ(Search.RetrieveConnectionDetails(Host, Short, sizeof(Short)), k_EGameSearchErrorCode_OK);
    // All four bytes hold text and no zero follows, so the string is built with an explicit
    // length.
    EXPECT_EQ(std::string(Short, sizeof(Short)), "10.0") << "never beyond the buffer";

    EXPECT_EQ(Search.SetGameHostParams("mode", "duel,ffa"), k_EGameSearchErrorCode_OK);
    EXPECT_EQ(Sim.GetState().GameSearch.HostParams.at("mode"), "duel,ffa");
    EXPECT_EQ(Search.RequestPlayersForGame(2, 8, 4), k_EGameSearchErrorCode_OK);
    // One request for players at a time, as with searches.
    EXPECT_EQ(Search.RequestPlayersForGame(2, 8, 4), k_EGameSearchErrorCode_Failed_Search_Already_In_Progress);
    EXPECT_EQ(Search.CancelRequestPlayersForGame(), k_EGameSearchErrorCode_OK);
}

TEST_F(SteamGameSearchPartiesSimTest, LocationsKeepIdsBeyondDoublesAndSignedNumbers)
{
    ISteamParties& Parties = *SteamParties();
    std::uint32_t Count = 0;
    EXPECT_TRUE(Parties.GetNumAvailableBeaconLocations(&Count));
    ASSERT_EQ(Count, 2u);
    // One entry more than there are locations, to show that the call writes only those it has.
    SteamPartyBeaconLocation_t Locations[3] = {};
    EXPECT_TRUE(Parties.GetAvailableBeaconLocations(Locations, 3));
    // A double cannot hold 2^53 + 1 = 9007199254740993; it would round to ...992, and this check
    // would fail.
    EXPECT_EQ(Locations[0].LocationID, (1ull << 53) + 1);
    // One more than the largest signed 64-bit number, so it would turn negative in a signed type.
    EXPECT_EQ(Locations[1].LocationID, 1ull << 63);
    EXPECT_EQ(Locations[2].Type, k_ESteamPartyBeaconLocationType_Invalid) << "left as it was";

    char Name[64] = {};
    EXPECT_TRUE(Parties.GetBeaconLocationData(Locations[1], k_ESteamPartyBeaconLocationDataName, Name, sizeof(Name)));
    EXPECT_EQ(std::string(Name), "Night Raid");
    // One less than the known id 2^63. As doubles the two would be equal, so a lookup that passed
    // through one could not tell them apart.
    const SteamPartyBeaconLocation_t Nowhere{k_ESteamPartyBeaconLocationType_ChatGroup, (1ull << 63) - 1};
    EXPECT_FALSE(Parties.GetBeaconLocationData(Nowhere, k_ESteamPartyBeaconLocationDataName, Name, sizeof(Name)));
}

TEST_F(SteamGameSearchPartiesSimTest, AJoinTakesASlotAndArrivesBothWays)
{
    // Created before the join, so that it is listening when the callback is posted.
    TCollector<JoinPartyCallback_t> Joins;
    ISteamParties& Parties = *SteamParties();
    ASSERT_EQ(Parties.GetNumActiveBeacons(), 1u) << "the user's own beacon is not among them";
    // The index counts active beacons; joining takes the id found there.
    const PartyBeaconID_t Beacon = Parties.GetBeaconByIndex(0);
    const JoinPartyCallback_t Joined = Result<JoinPartyCallback_t>(Parties.JoinParty(Beacon));
    EXPECT_EQ(Joined.Result, k_EResultOK);
    EXPECT_EQ(Joined.SteamIDBeaconOwner, CSteamID(100002, 1, k_EAccountTypeIndividual, k_EUniversePublic));
    EXPECT_EQ(std::string(Joined.ConnectString), "+connect 10.0.0.7:27015");
    // The join lowers the count in the simulation's own state, leaving one slot open.
    EXPECT_EQ(Sim.GetState().Parties.Beacons[0].OpenSlots, 1u);
    SteamAPI_RunCallbacks();
    ASSERT_EQ(Joins.Seen.size(), 1u);
    // The same join arrives a second time as a callback, though its call result has been fetched
    // already.
    EXPECT_EQ(Joins.Seen[0].BeaconID, Beacon);
    // An unknown beacon still gives a call that completes, with the error in its record.
    EXPECT_EQ(Result<JoinPartyCallback_t>(Parties.JoinParty(999)).Result, k_EResultInvalidParam);
}

TEST_F(SteamGameSearchPartiesSimTest, TheHostsBeaconIsCreatedChangedAndItsReservationsSettled)
{
    TCollector<CreateBeaconCallback_t> Created;
    TCollector<ChangeNumOpenSlotsCallback_t> Changed;
    ISteamParties& Parties = *SteamParties();
    // A copy, since CreateBeacon takes a pointer to a location the caller owns.
    SteamPartyBeaconLocation_t Location = Sim.GetState().Parties.Locations[0].Location;
    const CreateBeaconCallback_t Made = Result<CreateBeaconCallback_t>(Parties.CreateBeacon(3, &Location, "+c", "m"));
    EXPECT_EQ(Made.Result, k_EResultOK);
    CSteamID Owner;
    SteamPartyBeaconLocation_t Where{};
    char Metadata[8] = {};
    // The details are read back through the interface and compared with what was passed to
    // CreateBeacon.
    EXPECT_TRUE(Parties.GetBeaconDetails(Made.BeaconID, &Owner, &Where, Metadata, sizeof(Metadata)));
    EXPECT_EQ(Owner, Sim.GetState().User.SteamID);
    EXPECT_EQ(Where.LocationID, Location.LocationID);
    EXPECT_EQ(std::string(Metadata), "m");
    EXPECT_EQ(Result<ChangeNumOpenSlotsCallback_t>(Parties.ChangeNumOpenSlots(Made.BeaconID, 5)).Result, k_EResultOK);
    // Beacon 1001 exists but belongs to another user, so the answer is denied access, not an
    // invalid parameter.
    EXPECT_EQ(Result<ChangeNumOpenSlotsCallback_t>(Parties.ChangeNumOpenSlots(1001, 5)).Result, k_EResultAccessDenied);
    SteamAPI_RunCallbacks();
    EXPECT_EQ(Created.Seen.size(), 1u);
    // Both changes are announced, the refused one too, so a listener has to look at the result.
    EXPECT_EQ(Changed.Seen.size(), 2u);

    const CSteamID Birch(100003, 1, k_EAccountTypeIndividual, k_EUniversePublic);
    // Beacon 1002 is the user's own, the second in the simulation's list. Cancelling answers
    // nothing, so the effect is read from the state.
    Parties.CancelReservation(1002, Birch);
    EXPECT_TRUE(Sim.GetState().Parties.Beacons[1].Reservations.empty());
    EXPECT_EQ(Sim.GetState().Parties.Beacons[1].OpenSlots, 2u) << "the slot opens again";
    // Destroying goes by ownership too: it works for the beacon made above and is refused for
    // 1001.
    EXPECT_TRUE(Parties.DestroyBeacon(Made.BeaconID));
    EXPECT_FALSE(Parties.DestroyBeacon(1001)) << "another user's beacon";
}
}  // namespace
