// The game server and its stats, made by hand (the engine never creates them) against a simulated
// Steam that runs a game server: forwarding, the guarded and adapted functions, tickets, events on
// the game server's pump, and the call results, which poll the game server's own utilities.
#include "GameServerStats.h"
#include "QuillonTestFixture.h"
#include "SteamGameServer.h"
#include "core/Log.h"
#include "framework/GameInstance.h"
#include <functional>

namespace
{
using namespace QuillonTestIDs;

// Just bools need this here, since ids go through Logged and the setters return an empty text.
FString Say(bool bValue) { return bValue ? "true" : "false"; }

// The fixture does by hand what the engine does for its other subsystems: create, keep alive,
// initialise and shut down. Tests use Server and Stats directly, because the game instance does
// not know about them.
class GameServerTest : public FQuillonTest
{
protected:
    void SetUp() override
    {
        FQuillonTest::SetUp();
        // The simulated game server is started before the two subsystems are made, so that they
        // initialise while its interfaces are available.
        Sim.SetGameServer(true);
        Server = Make<USteamGameServer>();
        Stats = Make<UGameServerStats>();
    }

    void TearDown() override
    {
        // The casts give both pointers the common base type, which a braced list needs in order to
        // be looped over.
        for (UQuillonSubsystem* Each : {static_cast<UQuillonSubsystem*>(Server), static_cast<UQuillonSubsystem*>(Stats)})
        {
            // Nothing else shuts these objects down. It happens before the base TearDown, while
            // the simulated Steam and the game instance are still there, and the object leaves the
            // root afterwards so that it can be collected.
            Each->Deinitialize();
            Each->RemoveFromRoot();
        }
        FQuillonTest::TearDown();
    }

    template <typename T>
    T* Make()
    {
        T* Made = NewObject<T>(GameInstance);
        // The fixture holds plain pointers that the garbage collector does not see. Without the
        // root entry, a collection during a test could free the object.
        Made->AddToRoot();
        FSubsystemCollectionBase Unused;
        Made->Initialize(Unused);
        return Made;
    }

    // This returns a copy, so a value taken earlier does not follow later changes; call it again
    // after each step.
    FSteamSimGameServer State() const { return Sim.GetState().GameServer; }

    // Both pointers are set in SetUp and stay valid until TearDown takes the objects out of the
    // root.
    USteamGameServer* Server = nullptr;
    UGameServerStats* Stats = nullptr;
};

// The lookups must stay null even though the fixture has made one of each, since creating the
// objects by hand does not add them to the game instance.
TEST_F(GameServerTest, TheEngineCreatesNeitherSubsystem)
{
    EXPECT_EQ(GameInstance->GetSubsystem<USteamGameServer>(), nullptr);
    EXPECT_EQ(GameInstance->GetSubsystem<UGameServerStats>(), nullptr);
    EXPECT_EQ(Server->GetSubsystemType(), ESteamSubsystem::GameServer);
    EXPECT_EQ(Stats->GetSubsystemType(), ESteamSubsystem::GameServerStats);
}

struct FForward
{
    // Several wrappers may lead to one Steam method: EnableHeartbeats appears as
    // SetAdvertiseServerActive, and both ways of asking for the server's id appear as GetSteamID.
    const char* Method;  // Steam's, on ISteamGameServer
    std::function<FString(USteamGameServer&)> Call;
    FString Arguments;   // as the call log shows them
    FString Answer;      // with the default simulated game server
    // This is "0" for ids, "false" for bools and empty for functions without an answer.
    FString Zero;        // without the game server's interface
};

// Some rows show how script integers narrow: a score of -1 is logged as 4294967295, its unsigned
// 32-bit form, and port 65537 as 1. The rows run in order on one simulated server that is not
// reset between them.
std::vector<FForward> Forwards()
{
    // Act wraps a function without an answer so that it fits the table. Do is copied into the
    // inner lambda, which lives on in the returned rows.
    auto Act = [](std::function<void(USteamGameServer&)> Do) {
        return [Do](USteamGameServer& S) {
            Do(S);
            return FString();
        };
    };
    return {
        {"BLoggedOn", [](USteamGameServer& S) { return Say(S.BLoggedOn()); }, "", "false", "false"},
        {"BSecure", [](USteamGameServer& S) { return Say(S.BSecure()); }, "", "false", "false"},
        {"WasRestartRequested", [](USteamGameServer& S) { return Say(S.WasRestartRequested()); }, "", "false",
         "false"},
        {"GetSteamID", [](USteamGameServer& S) { return Logged(S.GetServerSteamID()); }, "",
         std::to_string(FSteamSimGameServer().SteamID.ToUint64()), "0"},
        {"GetSteamID", [](USteamGameServer& S) { return Logged(S.GetServerSteamID_PureCompact()); }, "",
         std::to_string(FSteamSimGameServer().SteamID.ToUint64()), "0"},
        {"CreateUnauthenticatedUserConnection",
         [](USteamGameServer& S) { return Logged(S.CreateUnauthenticatedUserConnection()); }, "",
         std::to_string(CSteamID(1, 0, k_EAccountTypeAnonUser, k_EUniversePublic).ToUint64()), "0"},
        {"RequestUserGroupStatus", [](USteamGameServer& S) { return Say(S.RequestUserGroupStatus(Ash, Guild)); },
         Logged(Ash) + ", " + Logged(Guild), "true", "false"},
        {"BUpdateUserData", [](USteamGameServer& S) { return Say(S.BUpdateUserData(Ash, "Ash", -1)); },
         Logged(Ash) + ", \"Ash\", 4294967295", "true", "false"},
        {"SetProduct", Act([](USteamGameServer& S) { S.SetProduct("velmor"); }), "\"velmor\"", "", ""},
        {"SetGameDescription", Act([](USteamGameServer& S) { S.SetGameDescription("Velmor"); }), "\"Velmor\"", "", ""},
        {"SetModDir", Act([](USteamGameServer& S) { S.SetModDir(""); }), "\"\"", "", ""},
        {"SetDedicatedServer", Act([](USteamGameServer& S) { S.SetDedicatedServer(true); }), "true", "", ""},
        {"SetMaxPlayerCount", Act([](USteamGameServer& S) { S.SetMaxPlayerCount(16); }), "16", "", ""},
        {"SetBotPlayerCount", Act([](USteamGameServer& S) { S.SetBotPlayerCount(2); }), "2", "", ""},
        {"SetServerName", Act([](USteamGameServer& S) { S.SetServerName("Arena"); }), "\"Arena\"", "", ""},
        {"SetMapName", Act([](USteamGameServer& S) { S.SetMapName("caves"); }), "\"caves\"", "", ""},
        {"SetPasswordProtected", Act([](USteamGameServer& S) { S.SetPasswordProtected(true); }), "true", "", ""},
        {"SetSpectatorPort", Act([](USteamGameServer& S) { S.SetSpectatorPort(65537); }), "1", "", ""},
        {"SetSpectatorServerName", Act([](USteamGameServer& S) { S.SetSpectatorServerName("TV"); }), "\"TV\"", "", ""},
        {"SetGameTags", Act([](USteamGameServer& S) { S.SetGameTags("ctf,eu"); }), "\"ctf,eu\"", "", ""},
        {"SetGameData", Act([](USteamGameServer& S) { S.SetGameData("d"); }), "\"d\"", "", ""},
        {"SetRegion", Act([](USteamGameServer& S) { S.SetRegion("eu"); }), "\"eu\"", "", ""},
        {"SetAdvertiseServerActive", Act([](USteamGameServer& S) { S.SetAdvertiseServerActive(true); }), "true", "",
         ""},
        {"SetAdvertiseServerActive", Act([](USteamGameServer& S) { S.EnableHeartbeats(false); }), "false", "", ""},
        {"EndAuthSession", Act([](USteamGameServer& S) { S.EndAuthSession(Ash); }), Logged(Ash), "", ""},
        {"CancelAuthTicket", Act([](USteamGameServer& S) { S.CancelAuthTicket(FSteamTicketHandle(9)); }), "9", "",
         ""},
        {"ClearAllKeyValues", Act([](USteamGameServer& S) { S.ClearAllKeyValues(); }), "", "", ""},
        {"LogOnAnonymous", Act([](USteamGameServer& S) { S.LogOnAnonymous(); }), "", "", ""},
        {"LogOff", Act([](USteamGameServer& S) { S.LogOff(); }), "", "", ""},
    };
}

TEST_F(GameServerTest, FunctionsForwardToTheGameServerAndAnswerZeroWithoutIt)
{
    for (const FForward& Row : Forwards())
    {
        Sim.ClearCalls();
        EXPECT_EQ(Row.Call(*Server), Row.Answer) << Row.Method;
        // ArgumentsOf gives one entry per call, so comparing with a one-element list checks the
        // arguments and also that Steam was called exactly once.
        EXPECT_EQ(ArgumentsOf(FString("ISteamGameServer::") + Row.Method), std::vector<FString>{Row.Arguments})
            << Row.Method;
    }
    // The port is 16 bits wide, so 65537 - 65536 = 1 is what the server keeps, not just what the
    // log shows.
    EXPECT_EQ(State().SpectatorPort, 1);

    // The subsystems stay alive while the server goes away, so the wrappers have to look for the
    // interface on each call.
    Sim.SetGameServer(false);
    Sim.ClearCalls();
    for (const FForward& Row : Forwards())
        EXPECT_EQ(Row.Call(*Server), Row.Zero) << Row.Method;
    // The ticket starts with one byte so that the check below shows it being emptied, not merely
    // left alone.
    std::vector<uint8> Ticket = {1};
    EXPECT_EQ(Server->GetAuthSessionTicket(Ticket).Value, 0u);
    EXPECT_TRUE(Ticket.empty());
    // The fallback is InvalidTicket because zero in this enum means OK. A plain zero value would
    // admit a player when no server is there to check the ticket.
    EXPECT_EQ(Server->BeginAuthSession({1, 2}, Ash), ESteamBeginAuthSessionResult::InvalidTicket);
    EXPECT_EQ(Server->GetServerPublicIP(), "INVALID");
    Server->SetKeyValue("mode", "ctf");
    Server->LogOn("token");
    // SetKeyValue and LogOn return nothing, so the empty log is what shows that they stopped
    // early. It also covers the second run of the table.
    EXPECT_TRUE(Sim.GetCalls().empty());
}

TEST_F(GameServerTest, KeyValuesNeedBothAKeyAndAValueAndHeartbeatsNeverTouchSteam)
{
    Sim.ClearCalls();
    // Either half being empty is enough to skip the call, so each is tried alone.
    Server->SetKeyValue("mode", "");
    Server->SetKeyValue("", "ctf");
    // The two heartbeat functions are still callable but send nothing to Steam, unlike
    // EnableHeartbeats, which does forward.
    Server->ForceHeartbeat();
    Server->SetHeartbeatInterval(60);
    EXPECT_TRUE(Sim.GetCalls().empty());
    Server->SetKeyValue("mode", "ctf");
    // The whole map is compared, so a rule left over from the two rejected calls would fail the
    // test too.
    EXPECT_EQ(State().Rules, (std::map<std::string, std::string>{{"mode", "ctf"}}));
}

TEST_F(GameServerTest, PublicIPIsItsIPv4PartAsDottedText)
{
    struct FCase
    {
        SteamIPAddress_t Address;
        FString Text;
    };
    const FCase Cases[] = {{{{}, k_ESteamIPTypeIPv4, 0x0A000001}, "10.0.0.1"},
                           {{{}, k_ESteamIPTypeIPv4, 0xFFFFFFFF}, "255.255.255.255"},
                           {{{0x20, 0x01}, k_ESteamIPTypeIPv6, 0}, "0.0.0.0"}};
    for (const FCase& Case : Cases)
    {
        Sim.EditState([&](FSteamSimState& S) { S.GameServer.PublicIP = Case.Address; });
        EXPECT_EQ(Server->GetServerPublicIP(), Case.Text);
        // The two pure variants must give the same text as the plain function for each address.
        EXPECT_EQ(Server->GetServerPublicIP_Pure(), Case.Text);
        EXPECT_EQ(Server->GetServerPublicIP_PureCompact(), Case.Text);
    }
}

TEST_F(GameServerTest, TicketsAreKeptToTheirBufferAndValidatedOnTheServersPump)
{
    // The simulated Steam claims a ticket of 9000 bytes, more than the wrapper's buffer holds.
    // Trusting that size would read past the buffer, so the ticket is expected to stop at 8192.
    Sim.EditState([](FSteamSimState& S) { S.UserAuth.TicketSize = 9000; });
    std::vector<uint8> Ticket;
    EXPECT_NE(Server->GetAuthSessionTicket(Ticket).Value, 0u);
    EXPECT_EQ(Ticket.size(), 8192u);

    // A player's ticket, made by the user, validated by the server.
    Sim.EditState([](FSteamSimState& S) { S.UserAuth.TicketSize = 234; });
    std::vector<uint8> Players;
    std::vector<uint8> Unused;
    TScriptRecorder<const FValidateAuthTicketResponse&> Heard;
    Heard.Listen(Server->GSValidateAuthTicketResponse);
    {
        // The ticket comes straight from the user's interface, not from a wrapper, so this test
        // depends on the server's side alone.
        ISteamUser* Client = SteamUser();
        Players.assign(234, 0);
        uint32 Size = 0;
        Client->GetAuthSessionTicket(Players.data(), 234, &Size, nullptr);
    }
    // OK means only that the check has begun. The verdict comes later as an event, which is why
    // the test pumps and ticks before it looks at the recorder.
    EXPECT_EQ(Server->BeginAuthSession(Players, User), ESteamBeginAuthSessionResult::OK);
    PumpSteamCallbacks();
    TickFrames(1);
    ASSERT_EQ(Heard.Heard.size(), 1u);
    // The user appears twice because the last id is the owner of the licence, here the player in
    // person.
    EXPECT_EQ(Heard.LastData(), (FValidateAuthTicketResponse{User, ESteamAuthSessionResponse::OK, User}));
}

TEST_F(GameServerTest, EventsArriveFromTheGameServersPumpInTheirOrder)
{
    // The byte 3 must read as true, as any non-zero flag does.
    EXPECT_EQ(DeliverToGameServer<FGSPolicyResponse>(Server->GSPolicyResponse, GSPolicyResponse_t{3}),
              (FGSPolicyResponse{true}));
    EXPECT_EQ(DeliverToGameServer<FGSClientGroupStatus>(Server->GSClientGroupStatus,
                                                    GSClientGroupStatus_t{Ash.ToCSteamID(), Guild.ToCSteamID(), 1, 0}),
              (FGSClientGroupStatus{Ash, Guild, true, false}));
    EXPECT_EQ(DeliverToGameServer<FGSClientApprove>(Server->GSClientApprove,
                                                GSClientApprove_t{Ash.ToCSteamID(), Birch.ToCSteamID()}),
              (FGSClientApprove{Ash, Birch}));
    // The struct is zeroed first, so the optional text is empty unless a test fills it, and the
    // converted event must carry an empty string.
    GSClientDeny_t Deny{};
    Deny.SteamID = Ash.ToCSteamID();
    Deny.DenyReason = k_EDenyNoLicense;
    EXPECT_EQ(DeliverToGameServer<FGSClientDeny>(Server->GSClientDeny, Deny),
              (FGSClientDeny{Ash, ESteamDenyReason::NoLicense, ""}));
    // This event belongs to the stats subsystem, yet it is delivered by the same game server pump.
    EXPECT_EQ(DeliverToGameServer<FGSStatsUnloaded>(Stats->GSStatsUnloaded, GSStatsUnloaded_t{Ash.ToCSteamID()}),
              (FGSStatsUnloaded{Ash}));

    // The lists are compared in order, so 208 coming before 143 is part of what is expected.
    // Moving a registration in the subsystem means changing this line too.
    EXPECT_EQ(RegisteredOnInitialize(*Server), (std::vector<FString>{"115", "208", "143", "201", "202"}));
    EXPECT_EQ(RegisteredOnInitialize(*Stats), (std::vector<FString>{"1108"}));
}

TEST_F(GameServerTest, LogOnIsAnsweredWithThePolicyAndItsTokenNeverReachesTheLog)
{
    // The capture starts before LogOn so that anything logged during the call or while the answer
    // is handled is searched as well.
    FLogCapture Log;
    TScriptRecorder<const FGSPolicyResponse&> Heard;
    Heard.Listen(Server->GSPolicyResponse);
    Server->LogOn("GSLT-4f2c88a1");
    // LogOn returns nothing; the outcome arrives as a policy event on the game server's pump.
    // BLoggedOn and BSecure are therefore checked after the tick.
    PumpSteamCallbacks();
    TickFrames(1);
    ASSERT_EQ(Heard.Heard.size(), 1u);
    EXPECT_TRUE(Heard.LastData().bSecure);
    EXPECT_TRUE(Server->BLoggedOn());
    EXPECT_TRUE(Server->BSecure());
    EXPECT_FALSE(Log.Contains("GSLT-4f2c88a1"));
}

TEST_F(GameServerTest, CallResultsPollTheGameServersUtilities)
{
    // The client's utilities are turned off, so the call can finish only if its task polls the
    // game server's. The two log checks below confirm which one was asked.
    Sim.SetInterfaceEnabled(ESteamSimInterface::Utils, false);
    const auto [Clan, bClanOk] = RunCallback<FAssociateWithClanResult>(
        [&](const FOnAssociateWithClan& Callback) { Server->AssociateWithClan(Callback, Guild); });
    EXPECT_EQ(Clan.Result, ESteamResult::OK);
    EXPECT_TRUE(bClanOk);
    EXPECT_FALSE(Sim.GetCalls("ISteamGameServerUtils::IsAPICallCompleted").empty());
    EXPECT_TRUE(Sim.GetCalls("ISteamUtils::IsAPICallCompleted").empty());

    Sim.SetInterfaceEnabled(ESteamSimInterface::Utils, true);
    // Now the roles are reversed: the client's utilities are available but must not be used as a
    // substitute.
    Sim.SetInterfaceEnabled(ESteamSimInterface::GameServerUtils, false);
    const auto [Player, bPlayerOk] = RunCallback<FComputeNewPlayerCompatibilityResult>(
        [&](const FOnComputeNewPlayerCompatibility& Callback) { Server->ComputeNewPlayerCompatibility(Callback, Ash); });
    EXPECT_FALSE(bPlayerOk) << "without the game server's utilities nothing polls the call";
    // The wrapper is expected to give up before it calls Steam, because a call started without a
    // way to poll it would never report back.
    EXPECT_TRUE(Sim.GetCalls("ComputeNewPlayerCompatibility").empty());
}

TEST_F(GameServerTest, AsynchronousResultsAndTheirTaskNames)
{
    // Steam does answer here, but with Fail. The result struct is still delivered, and the flag is
    // false because the result was not OK.
    const auto [Unknown, bUnknownOk] = RunCallback<FAssociateWithClanResult>(
        [&](const FOnAssociateWithClan& Callback) { Server->AssociateWithClan(Callback, Stranger); });
    EXPECT_EQ(Unknown.Result, ESteamResult::Fail);
    EXPECT_FALSE(bUnknownOk);
    const auto [Player, bPlayerOk] = RunCallback<FComputeNewPlayerCompatibilityResult>(
        [&](const FOnComputeNewPlayerCompatibility& Callback) { Server->ComputeNewPlayerCompatibility(Callback, Ash); });
    // The three zeros are the counts of players who do not get along with the candidate, and Ash
    // is the candidate passed in.
    EXPECT_EQ(Player, (FComputeNewPlayerCompatibilityResult{ESteamResult::OK, 0, 0, 0, Ash}));
    EXPECT_TRUE(bPlayerOk);

    EXPECT_EQ(QuillonTaskNameOf<GameServerCalls::AssociateWithClan>(),
              "FOnlineAsyncTaskQuillonGameServerAssociateWithClan");
    EXPECT_EQ(QuillonTaskNameOf<GameServerCalls::ComputeNewPlayerCompatibility>(),
              "FOnlineAsyncTaskQuillonGameServerComputeNewPlayerCompatibility");
    // The last part of this name differs from the type's own name, so the task name cannot be
    // built from the type and has to be kept as it is.
    EXPECT_EQ(QuillonTaskNameOf<GameServerCalls::RequestUserStats>(),
              "FOnlineAsyncTaskQuillonGameServerStatsUserStatsGS");
    EXPECT_EQ(QuillonTaskNameOf<GameServerCalls::StoreUserStats>(),
              "FOnlineAsyncTaskQuillonGameServerStatsStoreUserStats");
}

TEST_F(GameServerTest, APlayersStatsAreReadableOnceRequestedAndStoredBack)
{
    int32 Steps = -1;
    // A player's stats must be requested before they can be read. A failed read also overwrites
    // the -1 with 0, so the return value is the one way to tell "not available" from a real zero.
    EXPECT_FALSE(Stats->GetUserStatInt(Ash, "Steps", Steps)) << "not requested yet";
    EXPECT_EQ(Steps, 0);

    // Once this request has completed, the same read that failed above succeeds and gives 250, the
    // simulated player's starting value.
    const auto [Received, bReceivedOk] = RunCallback<FGSStatsReceived>(
        [&](const FOnServerRequestUserStats& Callback) { Stats->ServerRequestUserStats(Callback, Ash); });
    EXPECT_EQ(Received, (FGSStatsReceived{ESteamResult::OK, Ash}));
    EXPECT_TRUE(bReceivedOk);
    EXPECT_TRUE(Stats->GetUserStatInt(Ash, "Steps", Steps));
    EXPECT_EQ(Steps, 250);
    EXPECT_TRUE(Stats->SetUserStatInt(Ash, "Steps", 300));
    EXPECT_TRUE(Stats->SetUserStatFloat(Ash, "Distance", 2.5f));
    float Distance = -1;
    EXPECT_TRUE(Stats->GetUserStatFloat(Ash, "Distance", Distance));
    EXPECT_EQ(Distance, 2.5f);
    EXPECT_TRUE(Stats->SetUserAchievement(Ash, "SPEED_RUNNER"));
    bool bAchieved = false;
    EXPECT_TRUE(Stats->GetUserAchievement(Ash, "SPEED_RUNNER", bAchieved));
    EXPECT_TRUE(bAchieved);
    EXPECT_TRUE(Stats->ClearUserAchievement(Ash, "SPEED_RUNNER"));
    // The int and float setters both appear as SetUserStat, so the log holds two entries. The
    // first is the int one because it was called first.
    EXPECT_EQ(ArgumentsOf("ISteamGameServerStats::SetUserStat").front(), Logged(Ash) + ", \"Steps\", 300");

    // Setting a value changes the server's working copy; this call asks Steam to store it, and its
    // result arrives through the callback.
    const auto [Stored, bStoredOk] = RunCallback<FGSStatsStored>(
        [&](const FOnServerStoreUserStats& Callback) { Stats->ServerStoreUserStats(Callback, Ash); });
    EXPECT_EQ(Stored, (FGSStatsStored{ESteamResult::OK, Ash}));
    EXPECT_TRUE(bStoredOk);
    // Ash is not the local user, so the stats are kept under Others by raw id. The expected 300 is
    // the value set above in place of 250.
    EXPECT_EQ(Sim.GetState().UserStats.Others.at(Ash.Value).Ints.at("Steps"), 300);
}

TEST_F(GameServerTest, WithoutTheStatsInterfaceAnswersAreFalseAndNoTaskIsMade)
{
    Sim.SetGameServer(false);
    Sim.ClearCalls();
    // The outputs start at values other than zero and false, so the comparison below shows that
    // failed reads reset them.
    int32 Steps = -1;
    float Distance = -1;
    bool bAchieved = true;
    EXPECT_FALSE(Stats->GetUserStatInt(Ash, "Steps", Steps));
    EXPECT_FALSE(Stats->GetUserStatFloat(Ash, "Distance", Distance));
    EXPECT_FALSE(Stats->GetUserAchievement(Ash, "SPEED_RUNNER", bAchieved));
    EXPECT_EQ(std::make_tuple(Steps, Distance, bAchieved), std::make_tuple(0, 0.0f, false));
    EXPECT_FALSE(Stats->SetUserStatInt(Ash, "Steps", 1));
    EXPECT_FALSE(Stats->SetUserStatFloat(Ash, "Distance", 1));
    EXPECT_FALSE(Stats->UpdateUserAvgRateStat(Ash, "AverageSpeed", 1, 2));
    EXPECT_FALSE(Stats->SetUserAchievement(Ash, "SPEED_RUNNER"));
    EXPECT_FALSE(Stats->ClearUserAchievement(Ash, "SPEED_RUNNER"));

    TScriptRecorder<const FGSStatsReceived&, bool> Received;
    // The callbacks are bound to recorders because the expectation is silence: without the
    // interface no task is made, so they never fire, and a script waiting for one would wait
    // forever.
    Stats->ServerRequestUserStats(Received.Bind<FOnServerRequestUserStats>(), Ash);
    TScriptRecorder<const FAssociateWithClanResult&, bool> Clan;
    Server->AssociateWithClan(Clan.Bind<FOnAssociateWithClan>(), Guild);
    // A few frames pass so that a task made by mistake would have time to finish and be heard.
    TickFrames(3);
    EXPECT_TRUE(Received.Heard.empty());
    EXPECT_TRUE(Clan.Heard.empty());
    EXPECT_TRUE(Sim.GetCalls().empty());
}
}  // namespace
