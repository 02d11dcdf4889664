// The parties subsystem: forwarding functions and their zero values, beacon locations whose ids
// keep all 64 bits both ways, beacon details, the three call results through their nodes, their
// callback forms and the events Steam also posts, and the events' registration: only while Steam's
// parties interface is there, always undone.
#include "QuillonBuffers.h"
#include "QuillonCallbackEvent.h"
#include "QuillonTestFixture.h"
#include "SteamParties.h"
#include "SteamPartiesAsyncActions.h"
#include "framework/GameInstance.h"
#include <climits>

namespace
{
using namespace QuillonTestIDs;
using EType = ESteamPartiesBeaconLocationType;

const FSteamPartyBeaconLocation Hall{EType::ChatGroup, "9007199254740993"};  // 2^53 + 1: no double holds it
// 2^63: the signed parse stopped one short of it.
const FSteamPartyBeaconLocation Raid{EType::ChatGroup, "9223372036854775808"};
// 1001 belongs to Ash and 1002 to the local user. In the simulator's beacon list the user's own is
// at index 1, and the next beacon created gets 1003.
const FPartyBeaconID AshsBeacon(1001);
const FPartyBeaconID OwnBeacon(1002);

class FSteamPartiesTest : public FQuillonTest
{
protected:
    // Looked up on each call and not cached, because a test may stop and restart the game
    // instance. The result is dereferenced unchecked, so the instance must be running.
    USteamParties& Parties() const { return *GameInstance->GetSubsystem<USteamParties>(); }

    // The callback ids of Parties' registrations that Steam holds now.
    std::vector<int32> StillRegistered() const
    {
        // The ids keep the order of GetCallbacks, which the exact comparison with 5301 to 5306
        // relies on.
        std::vector<int32> Registered;
        for (const FQuillonCallback* Callback : Parties().GetCallbacks())
            if (Callback->IsRegistered())
                Registered.push_back(Callback->GetCallbackId());
        return Registered;
    }
};

// The first half runs with Steam's parties interface present, the second with it switched off.
// Output arguments are mostly loaded with stale values first, so a function that returns without
// writing them is caught.
TEST_F(FSteamPartiesTest, ForwardingFunctionsAnswerSteamAndTheirZeroValuesWithoutIt)
{
    EXPECT_EQ(Parties().GetSubsystemType(), ESteamSubsystem::SteamParties);
    EXPECT_EQ(Parties().GetNumActiveBeacons(), 1);
    EXPECT_EQ(Parties().GetBeaconByIndex(0), AshsBeacon);
    EXPECT_EQ(Parties().GetBeaconByIndex(1), FPartyBeaconID()) << "the user's own beacon is not active for them";
    // Index 1 is past the single active beacon and still reaches Steam: the wrapper forwards the
    // index and leaves the range to Steam.
    EXPECT_EQ(ArgumentsOf("ISteamParties::GetBeaconByIndex"), (std::vector<FString>{"0", "1"}));
    int32 Count = 7;
    EXPECT_TRUE(Parties().GetNumAvailableBeaconLocations(Count));
    EXPECT_EQ(Count, 2);

    // Earlier calls are dropped so that the argument checks below see just these two.
    Sim.ClearCalls();
    Parties().OnReservationCompleted(OwnBeacon, Birch);
    Parties().CancelReservation(OwnBeacon, Ash);
    EXPECT_EQ(OnlyCallArguments("ISteamParties::OnReservationCompleted"), "1002, " + Logged(Birch));
    EXPECT_EQ(OnlyCallArguments("ISteamParties::CancelReservation"), "1002, " + Logged(Ash));
    // Index 1 is OwnBeacon. Birch's completed reservation is recorded, and cancelling Ash's adds
    // nothing to that list.
    EXPECT_EQ(Sim.GetState().Parties.Beacons[1].Completed, (std::vector<CSteamID>{Birch.ToCSteamID()}));
    // A beacon owned by someone else can't be destroyed. The user's own goes last, since the
    // reservation calls above need it to exist.
    EXPECT_FALSE(Parties().DestroyBeacon(AshsBeacon));
    EXPECT_TRUE(Parties().DestroyBeacon(OwnBeacon));

    Sim.SetInterfaceEnabled(ESteamSimInterface::Parties, false);
    // Cleared after the switch, so the final check on the call log covers every function tried
    // from here on.
    Sim.ClearCalls();
    EXPECT_EQ(Parties().GetNumActiveBeacons(), 0);
    EXPECT_EQ(Parties().GetBeaconByIndex(0), FPartyBeaconID());
    EXPECT_FALSE(Parties().DestroyBeacon(AshsBeacon));
    // The successful read above left 2 here, so a fresh 7 is needed to show that failure writes 0.
    Count = 7;
    EXPECT_FALSE(Parties().GetNumAvailableBeaconLocations(Count));
    EXPECT_EQ(Count, 0);
    std::vector<FSteamPartyBeaconLocation> List;
    EXPECT_FALSE(Parties().GetAvailableBeaconLocations(List, 4));
    EXPECT_TRUE(List.empty());
    // The owner, location and text all start away from their defaults, which makes the reset on
    // failure visible.
    FSteamID Owner = Ash;
    FSteamPartyBeaconLocation Location = Raid;
    FString Text = "stale";
    EXPECT_FALSE(Parties().GetBeaconDetails(AshsBeacon, Owner, Location, Text));
    EXPECT_EQ(Owner, FSteamID());
    EXPECT_EQ(Location, FSteamPartyBeaconLocation());
    EXPECT_EQ(Text, "");
    FString Data;
    EXPECT_FALSE(Parties().GetBeaconLocationData(Hall, ESteamPartiesBeaconLocationData::Name, Data));
    EXPECT_EQ(Data, "");

    TScriptRecorder<const FJoinPartyData&, bool> Heard;
    Parties().JoinParty(Heard.Bind<FOnJoinPartyCallback>(), AshsBeacon);
    // A few frames give a queued task the chance to run. The recorder must stay empty: without the
    // interface the callback is not called at all, not even to report failure.
    TickFrames(3);
    EXPECT_TRUE(Heard.Heard.empty()) << "nothing is queued without the interface";
    EXPECT_TRUE(Sim.GetCalls().empty());
}

TEST_F(FSteamPartiesTest, LocationIdsKeepEveryDigitBothWays)
{
    std::vector<FSteamPartyBeaconLocation> List;
    EXPECT_TRUE(Parties().GetAvailableBeaconLocations(List, 3));
    // Steam has two locations and the buffer has room for three, so the list keeps a third entry
    // with an invalid type and the id "0". A caller can't take the list's size as the number of
    // locations.
    EXPECT_EQ(List, (std::vector<FSteamPartyBeaconLocation>{Hall, Raid, {EType::Invalid, "0"}}))
        << "every entry of the buffer, filled or not";
    EXPECT_EQ(OnlyCallArguments("ISteamParties::GetAvailableBeaconLocations"), "ptr, 3");

    struct FCase
    {
        FSteamPartyBeaconLocation Location;
        // The location as the call log prints it: the type's number, then the id Steam received.
        const char* Sent;
        const char* Name;  // empty when Steam knows no such location
    };
    // Text that is no decimal number becomes id 0 and is still sent. In the hexadecimal row the
    // space is skipped and reading stops at the x, leaving 0. An id of 2^63 needs unsigned
    // parsing, and the type Max goes out as 2 without being rejected.
    const FCase Cases[] = {
        {Hall, "{1 9007199254740993}", "Guild Hall"},
        {Raid, "{1 9223372036854775808}", "Night Raid"},
        {{EType::ChatGroup, "abc"}, "{1 0}", ""},
        {{EType::ChatGroup, " 0x9007199254740993"}, "{1 0}", ""},  // decimal only
        {{EType::Max, "9007199254740993"}, "{2 9007199254740993}", ""},
    };
    for (const FCase& Case : Cases)
    {
        Sim.ClearCalls();
        // A failed lookup leaves the caller's text alone, so "kept" must survive. GetBeaconDetails
        // differs: it clears its outputs when Steam doesn't know the beacon.
        FString Name = "kept";
        // An empty expected name doubles as the expectation that the call returns false.
        EXPECT_EQ(Parties().GetBeaconLocationData(Case.Location, ESteamPartiesBeaconLocationData::Name, Name),
                  *Case.Name != 0);
        EXPECT_EQ(Name, *Case.Name ? FString(Case.Name) : FString("kept")) << Case.Sent;
        EXPECT_EQ(OnlyCallArguments("ISteamParties::GetBeaconLocationData"), FString(Case.Sent) + ", 1, ptr, 4096");
    }
    FString Icon;
    // List[1] came from Steam as Raid, so this sends an id through text and back, with its top bit
    // set.
    EXPECT_TRUE(Parties().GetBeaconLocationData(List[1], ESteamPartiesBeaconLocationData::IconURLLarge, Icon));
    EXPECT_EQ(Icon, "https://cdn.example/raid_l.png") << "a location read from Steam goes back unchanged";
}

TEST_F(FSteamPartiesTest, LocationReadsAreBoundedAndKeepTheLow8BitsOfTheType)
{
    std::vector<FSteamPartyBeaconLocation> List;
    // Zero and negative sizes must all arrive as a null buffer with length 0. A negative length
    // turned unsigned would claim an enormous buffer.
    for (const int32 None : {0, -1, INT_MIN})
    {
        Sim.ClearCalls();
        EXPECT_TRUE(Parties().GetAvailableBeaconLocations(List, None)) << "Steam's answer for no room";
        EXPECT_TRUE(List.empty());
        EXPECT_EQ(OnlyCallArguments("ISteamParties::GetAvailableBeaconLocations"), "null, 0");
    }
    Sim.ClearCalls();
    EXPECT_TRUE(Parties().GetAvailableBeaconLocations(List, INT_MAX));
    // The request is cut to MaxElements, 1048576 entries, so a caller's number can't set the size
    // of the allocation. The list keeps that full size although Steam fills just two entries.
    EXPECT_EQ(List.size(), static_cast<size_t>(QuillonBuffers::MaxElements));
    EXPECT_EQ(OnlyCallArguments("ISteamParties::GetAvailableBeaconLocations"), "ptr, 1048576");

    // 0x301 has the low byte 0x01, which is ChatGroup. Only that byte may reach the script enum,
    // so the location must still equal Hall.
    Sim.EditState([](FSteamSimState& State) {
        State.Parties.Locations[0].Location.Type = static_cast<ESteamPartyBeaconLocationType>(0x301);
    });
    List.clear();
    EXPECT_TRUE(Parties().GetAvailableBeaconLocations(List, 1));
    EXPECT_EQ(List, (std::vector<FSteamPartyBeaconLocation>{Hall}));
}

TEST_F(FSteamPartiesTest, BeaconDetailsAreSetOnlyForABeaconSteamKnows)
{
    FSteamID Owner;
    FSteamPartyBeaconLocation Location;
    FString Metadata;
    EXPECT_TRUE(Parties().GetBeaconDetails(AshsBeacon, Owner, Location, Metadata));
    EXPECT_EQ(Owner, Ash);
    EXPECT_EQ(Location, Hall);
    EXPECT_EQ(Metadata, "mode=coop");
    EXPECT_EQ(OnlyCallArguments("ISteamParties::GetBeaconDetails"), "1001, ptr, ptr, ptr, 4096");

    // The outputs still hold Ash's beacon from the successful read, so the defaults checked next
    // prove they were cleared.
    EXPECT_FALSE(Parties().GetBeaconDetails(FPartyBeaconID(999), Owner, Location, Metadata));
    EXPECT_EQ(Owner, FSteamID());
    EXPECT_EQ(Location, FSteamPartyBeaconLocation());
    EXPECT_EQ(Metadata, "");
}

TEST_F(FSteamPartiesTest, AJoinReachesTheNodeAndTheEvent)
{
    TScriptRecorder<const FJoinPartyData&> Event;
    // Listening starts before the join, because Steam also posts the completion as a callback and
    // the event would otherwise be missed.
    Event.Listen(Parties().JoinPartyDelegate);
    const auto [Data, bOk] = RunNode<UQuillonSteamPartiesAsyncActionJoinParty>([](UObject* World) {
        return UQuillonSteamPartiesAsyncActionJoinParty::JoinPartyAsync(World, AshsBeacon, 5);
    });
    EXPECT_TRUE(bOk);
    EXPECT_EQ(Data.Result, ESteamResult::OK);
    EXPECT_EQ(Data.BeaconID, AshsBeacon);
    EXPECT_EQ(Data.SteamIDBeaconOwner, Ash);
    EXPECT_EQ(Data.ConnectString, "+connect 10.0.0.7:27015");
    EXPECT_EQ(OnlyCallArguments("ISteamParties::JoinParty"), "1001");

    // The pump takes the posted callback from Steam and the frame afterwards lets the game thread
    // deliver it, so the order matters.
    PumpSteamCallbacks();
    TickFrames(1);
    // This must stop the test on failure, since the next lines index the first record.
    ASSERT_EQ(Event.Heard.size(), 1u) << "Steam posts the same completion as a callback";
    EXPECT_EQ(Event.Heard[0].Thread, "GameThread");
    EXPECT_EQ(Event.LastData().ConnectString, Data.ConnectString);
    EXPECT_EQ(Event.LastData().BeaconID, AshsBeacon);

    // A refusal by Steam still reaches the callback: joining the user's own beacon ends with
    // InvalidParam and a false success flag.
    const auto [Refused, bRefusedOk] = RunCallback<FJoinPartyData>(
        [&](const FOnJoinPartyCallback& Callback) { Parties().JoinParty(Callback, OwnBeacon); });
    EXPECT_FALSE(bRefusedOk);
    EXPECT_EQ(Refused.Result, ESteamResult::InvalidParam);
}

TEST_F(FSteamPartiesTest, ABeaconIsCreatedAtItsLocationAndItsSlotsChanged)
{
    // The metadata holds a two-byte UTF-8 character, which must reach Steam with its bytes
    // unchanged.
    const auto [Made, bMade] = RunCallback<FCreateBeaconData>([&](const FOnCreateBeaconCallback& Callback) {
        Parties().CreateBeacon(Callback, 3, Raid, "+connect 127.0.0.1:7777", "caf\xC3\xA9");
    });
    EXPECT_TRUE(bMade);
    EXPECT_EQ(Made.Result, ESteamResult::OK);
    EXPECT_EQ(Made.BeaconID, FPartyBeaconID(1003));
    EXPECT_EQ(OnlyCallArguments("ISteamParties::CreateBeacon"),
              "3, [{1 9223372036854775808}], \"+connect 127.0.0.1:7777\", \"caf\xC3\xA9\"");
    // Raid's id is exactly bit 63. Reading the stored number shows that the text was parsed in
    // full and not merely logged well.
    EXPECT_EQ(Sim.GetState().Parties.Beacons.back().Location.LocationID, 1ull << 63);

    // Cleared so that the arguments checked below belong to the second creation and not the first.
    Sim.ClearCalls();
    // The unreadable id becomes 0 and the request is still sent. It is Steam that answers
    // InvalidParam, not a check in the wrapper.
    const auto [Nowhere, bNowhere] = RunNode<UQuillonSteamPartiesAsyncActionCreateBeacon>([](UObject* World) {
        return UQuillonSteamPartiesAsyncActionCreateBeacon::CreateBeaconAsync(
            World, 1, {EType::ChatGroup, "abc"}, "", "", 5);
    });
    EXPECT_FALSE(bNowhere);
    EXPECT_EQ(Nowhere.Result, ESteamResult::InvalidParam);
    EXPECT_EQ(OnlyCallArguments("ISteamParties::CreateBeacon"), "1, [{1 0}], \"\", \"\"");

    // The lambda captures the structured binding Made, which the language allows from C++20 on.
    const auto [Changed, bChanged] = RunNode<UQuillonSteamPartiesAsyncActionChangeNumOpenSlots>([&](UObject* World) {
        return UQuillonSteamPartiesAsyncActionChangeNumOpenSlots::ChangeNumOpenSlotsAsync(World, Made.BeaconID, 5, 5);
    });
    EXPECT_TRUE(bChanged);
    EXPECT_EQ(Changed.Result, ESteamResult::OK);
    // The beacon was made with 3 slots and now has 5, so the number passed replaces the old one
    // and isn't added to it. It is still last in the list because the refused creation added none.
    EXPECT_EQ(Sim.GetState().Parties.Beacons.back().OpenSlots, 5u);
    // Changing Ash's beacon is answered with AccessDenied, a different code from the InvalidParam
    // of the refused creation.
    const auto [Foreign, bForeign] = RunCallback<FChangeNumOpenSlotsData>(
        [&](const FOnChangeNumOpenSlotsCallback& Callback) { Parties().ChangeNumOpenSlots(Callback, AshsBeacon, 1); });
    EXPECT_FALSE(bForeign);
    EXPECT_EQ(Foreign.Result, ESteamResult::AccessDenied);
}

TEST_F(FSteamPartiesTest, TasksReportTheirNamesAndFailWithoutSteamsUtilities)
{
    // The names are compared as full text, so a changed call name or prefix shows up here.
    EXPECT_EQ(QuillonTaskNameOf<SteamPartiesCalls::JoinParty>(), "FOnlineAsyncTaskQuillonPartiesJoinParty");
    EXPECT_EQ(QuillonTaskNameOf<SteamPartiesCalls::CreateBeacon>(), "FOnlineAsyncTaskQuillonPartiesCreateBeacon");
    EXPECT_EQ(QuillonTaskNameOf<SteamPartiesCalls::ChangeNumOpenSlots>(),
              "FOnlineAsyncTaskQuillonPartiesChangeNumOpenSlots");

    // Only the utilities go and the parties interface stays. The join is then not sent to Steam,
    // yet the node still finishes with a failure, unlike the case without the parties interface,
    // where the callback isn't called.
    Sim.SetInterfaceEnabled(ESteamSimInterface::Utils, false);
    const auto [Data, bOk] = RunNode<UQuillonSteamPartiesAsyncActionJoinParty>([](UObject* World) {
        return UQuillonSteamPartiesAsyncActionJoinParty::JoinPartyAsync(World, AshsBeacon, 5);
    });
    EXPECT_FALSE(bOk);
    EXPECT_EQ(Data.Result, ESteamResult::None) << "the zero-filled record";
    EXPECT_TRUE(Sim.GetCalls("ISteamParties::JoinParty").empty());
}

TEST_F(FSteamPartiesTest, EventsRegisterInTheirOrderAndCarryTheirRecords)
{
    // The exact order is compared, not just the set of ids.
    EXPECT_EQ(RegisteredOnInitialize(Parties()),
              (std::vector<FString>{"5301", "5302", "5303", "5304", "5305", "5306"}));

    // An id with all 64 bits set would expose narrowing anywhere between Steam's record and the
    // script one.
    const auto Created =
        Deliver<FCreateBeaconData>(Parties().CreateBeaconDelegate, CreateBeaconCallback_t{k_EResultOK, ~0ull});
    EXPECT_EQ(Created.Result, ESteamResult::OK);
    EXPECT_EQ(Created.BeaconID, FPartyBeaconID(~0ull));
    const auto Reserved = Deliver<FReservationNotificationData>(
        Parties().ReservationNotificationDelegate, ReservationNotificationCallback_t{1002, Cedar.ToCSteamID()});
    EXPECT_EQ(Reserved.BeaconId, OwnBeacon);
    EXPECT_EQ(Reserved.SteamIDJoiner, Cedar);
    EXPECT_EQ(Deliver<FChangeNumOpenSlotsData>(Parties().ChangeNumOpenSlotsDelegate,
                                               ChangeNumOpenSlotsCallback_t{k_EResultAccessDenied})
                  .Result,
              ESteamResult::AccessDenied);

    // These two events carry no data, so counting is all that can be checked. One call in each
    // recorder also shows that neither event sets off the other.
    TScriptRecorder<> Locations;
    TScriptRecorder<> Beacons;
    Locations.Listen(Parties().AvailableBeaconLocationsDelegate);
    Beacons.Listen(Parties().ActiveBeaconsDelegate);
    Sim.PostCallback(AvailableBeaconLocationsUpdated_t{});
    Sim.PostCallback(ActiveBeaconsUpdated_t{});
    PumpSteamCallbacks();
    TickFrames(1);
    EXPECT_EQ(Locations.Heard.size(), 1u);
    EXPECT_EQ(Beacons.Heard.size(), 1u);
}

TEST_F(FSteamPartiesTest, ASubsystemInitialisedWithoutSteamStaysSilentAfterSteamReturns)
{
    // The instance is stopped, Steam is taken away and the instance started again, in that order,
    // so that the subsystem's initialisation runs while Steam is absent.
    Stop();
    Sim.SetAvailable(false);
    Sim.ClearCalls();
    ASSERT_TRUE(Start());
    // Searching backwards from position 0 matches only a prefix. Ids outside the 53 range may be
    // registered by others and don't count here.
    for (const FString& Id : ArgumentsOf("SteamAPI_RegisterCallback"))
        EXPECT_TRUE(Id.rfind("53", 0) != 0) << "registered " << Id;
    EXPECT_TRUE(StillRegistered().empty());

    // Steam returns without a restart of the instance, so nothing gives the subsystem a second
    // initialisation in which to register.
    Sim.SetAvailable(true);
    TScriptRecorder<const FJoinPartyData&> Joins;
    TScriptRecorder<const FReservationNotificationData&> Reservations;
    TScriptRecorder<> Beacons;
    Joins.Listen(Parties().JoinPartyDelegate);
    Reservations.Listen(Parties().ReservationNotificationDelegate);
    Beacons.Listen(Parties().ActiveBeaconsDelegate);
    // Zero-filled first, so the fields other than the result are defined when the record is
    // posted.
    JoinPartyCallback_t Joined{};
    Joined.Result = k_EResultOK;
    Sim.PostCallback(Joined);
    Sim.PostCallback(CreateBeaconCallback_t{k_EResultOK, 7});
    Sim.PostCallback(ReservationNotificationCallback_t{1002, Cedar.ToCSteamID()});
    Sim.PostCallback(ChangeNumOpenSlotsCallback_t{k_EResultOK});
    Sim.PostCallback(AvailableBeaconLocationsUpdated_t{});
    Sim.PostCallback(ActiveBeaconsUpdated_t{});
    PumpSteamCallbacks();
    TickFrames(2);
    EXPECT_TRUE(Joins.Heard.empty());
    EXPECT_TRUE(Reservations.Heard.empty());
    EXPECT_TRUE(Beacons.Heard.empty());
    // The functions look for the interface when they are called, while registration belongs to
    // initialisation. That is why one recovers and the other doesn't.
    EXPECT_EQ(Parties().GetNumActiveBeacons(), 1) << "its functions reach Steam again";
}

TEST_F(FSteamPartiesTest, DeinitialisedAfterTheInterfaceVanishedNothingStaysRegistered)
{
    // The starting point must be six live registrations, or the empty list further down would
    // prove nothing.
    EXPECT_EQ(StillRegistered(), (std::vector<int32>{5301, 5302, 5303, 5304, 5305, 5306}));
    // The interface vanishes before Deinitialize, so unregistering may not depend on its still
    // being there.
    Sim.SetInterfaceEnabled(ESteamSimInterface::Parties, false);
    Sim.ClearCalls();
    Parties().Deinitialize();
    EXPECT_TRUE(StillRegistered().empty());
    // They are released in the order in which they were registered, each exactly once.
    EXPECT_EQ(ArgumentsOf("SteamAPI_UnregisterCallback"),
              (std::vector<FString>{"5301", "5302", "5303", "5304", "5305", "5306"}));

    TScriptRecorder<const FChangeNumOpenSlotsData&> Heard;
    Heard.Listen(Parties().ChangeNumOpenSlotsDelegate);
    // Posted after the release: a registration that Steam still held would bring this to the
    // listener.
    Sim.PostCallback(ChangeNumOpenSlotsCallback_t{k_EResultOK});
    PumpSteamCallbacks();
    TickFrames(1);
    EXPECT_TRUE(Heard.Heard.empty());
}
}  // namespace
