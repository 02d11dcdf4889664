/*
 * Checks how the simulation chooses an answer and what it records, by setting it up through Sim
 * and then calling the ordinary Steam accessors as a game would. A call takes a queued script if
 * one fits its return type, and otherwise is answered from the simulated state. Either way it is
 * logged with its interface, method, arguments and thread, and the tests read that log back in
 * call order. Scripts, state and log belong to one shared simulation, so the fixture resets it
 * around each test. The last test uses all of them from four threads at once.
 */
#include "SteamApi.h"
#include "SteamTestFixture.h"
#include <thread>

using SteamSimulationTest = FSteamTest;

TEST_F(SteamSimulationTest, ScriptedAnswersComeFirstThenTheState)
{
    ISteamFriends* Friends = SteamFriends();
    // Asked before any script is queued, so the test needs no fixed default count. This call is
    // also entry 0 of the log, which is why four calls are expected below.
    const int FromState = Friends->GetFriendCount(k_EFriendFlagImmediate);
    // The 0 is a real scripted answer and must not be taken for an empty queue.
    Sim.Script("GetFriendCount", {7, 0});
    EXPECT_EQ(Friends->GetFriendCount(k_EFriendFlagImmediate), 7);
    EXPECT_EQ(Friends->GetFriendCount(k_EFriendFlagImmediate), 0);
    EXPECT_EQ(Friends->GetFriendCount(k_EFriendFlagImmediate), FromState);
    const std::vector<FSteamSimCall> Calls = Sim.GetCalls("GetFriendCount");
    ASSERT_EQ(Calls.size(), 4u);
    EXPECT_FALSE(Calls[0].bScripted);
    EXPECT_TRUE(Calls[1].bScripted);
    EXPECT_TRUE(Calls[2].bScripted);
    EXPECT_FALSE(Calls[3].bScripted);
}

TEST_F(SteamSimulationTest, ScriptsFitTheAnswerType)
{
    ISteamFriends* Friends = SteamFriends();
    const CSteamID Someone(99, 1, k_EAccountTypeIndividual, k_EUniversePublic);
    // A null pointer does fit a text answer and is returned as it is.
    Sim.Script("GetPersonaName", {"Scripted", nullptr, 12});  // the number does not fit a text
    EXPECT_STREQ(Friends->GetPersonaName(), "Scripted");
    EXPECT_EQ(Friends->GetPersonaName(), nullptr);
    EXPECT_STREQ(Friends->GetPersonaName(), "Velmor Player");
    EXPECT_FALSE(Sim.GetCalls("GetPersonaName").back().bScripted);
    Sim.Script("GetClanOwner", {Someone});
    Sim.Script("GetFriendRelationship", {k_EFriendRelationshipBlocked});
    // A call handle can be scripted as a plain number; 0 equals k_uAPICallInvalid, so the method
    // looks as if it failed to start a call.
    Sim.Script("SetPersonaName", {0});
    EXPECT_EQ(Friends->GetClanOwner(CSteamID()), Someone);
    EXPECT_EQ(Friends->GetFriendRelationship(Someone), k_EFriendRelationshipBlocked);
    EXPECT_EQ(Friends->SetPersonaName("Nobody"), k_uAPICallInvalid);
    EXPECT_STREQ(Friends->GetPersonaName(), "Velmor Player");  // a scripted answer changes no state
}

TEST_F(SteamSimulationTest, QualifiedScriptsAnswerOnlyTheirInterface)
{
    Sim.SetGameServer(true);
    // Both interfaces have a GetImageSize method, so the prefix decides which one the script
    // reaches. The state has no image 9999, so the unscripted interface answers false.
    Sim.Script("ISteamGameServerUtils::GetImageSize", {true});
    std::uint32_t Width = 0, Height = 0;
    EXPECT_FALSE(SteamUtils()->GetImageSize(9999, &Width, &Height));
    EXPECT_TRUE(SteamGameServerUtils()->GetImageSize(9999, &Width, &Height));
    EXPECT_EQ(Sim.GetCalls("ISteamUtils::GetImageSize").size(), 1u);
    // A bare method name gathers calls from both interfaces, while the qualified name above gives
    // one.
    EXPECT_EQ(Sim.GetCalls("GetImageSize").size(), 2u);
}

TEST_F(SteamSimulationTest, CallLogNamesMethodArgumentsAndThread)
{
    const CSteamID Friend(100002, 1, k_EAccountTypeIndividual, k_EUniversePublic);
    std::thread::id Worker;
    std::thread Thread([&] {
        // The name belongs to the calling thread, so it is set inside the worker. The main thread
        // never sets one and is logged with an empty name.
        FSteamSimulation::SetThreadName("Quillon");
        Worker = std::this_thread::get_id();
        SteamFriends()->GetFriendRichPresence(Friend, "status");
        SteamFriends()->SetRichPresence("status", nullptr);
        bool bFailed = false;
        // Call 5 was never started; what matters is how the arguments are logged, with an output
        // pointer shown as "ptr" and not as an address that changes from run to run.
        SteamUtils()->IsAPICallCompleted(5, &bFailed);
    });
    // Joining here puts the worker's three calls ahead of the main thread's in the log, and makes
    // Worker readable without a race.
    Thread.join();
    SteamFriends()->ActivateGameOverlayToWebPage("https://example.invalid/", k_EActivateGameOverlayToWebPageMode_Modal);
    const std::vector<FSteamSimCall> Calls = Sim.GetCalls();
    ASSERT_EQ(Calls.size(), 4u);
    const std::string FriendText = std::to_string(Friend.ToUint64());
    EXPECT_EQ(Calls[0].Interface, "ISteamFriends");
    EXPECT_EQ(Calls[0].Method, "GetFriendRichPresence");
    EXPECT_EQ(Calls[0].Arguments, FriendText + ", \"status\"");
    EXPECT_EQ(Calls[0].ThreadName, "Quillon");
    EXPECT_EQ(Calls[0].ThreadId, Worker);
    EXPECT_EQ(Calls[1].Arguments, "\"status\", null");
    EXPECT_EQ(Calls[2].Interface, "ISteamUtils");
    EXPECT_EQ(Calls[2].Arguments, "5, ptr");
    // Enums are logged by their number, here 1 for the modal mode.
    EXPECT_EQ(Calls[3].Arguments, "\"https://example.invalid/\", 1");
    EXPECT_EQ(Calls[3].ThreadName, "");
    EXPECT_EQ(Calls[3].ThreadId, std::this_thread::get_id());
    Sim.ClearCalls();
    EXPECT_TRUE(Sim.GetCalls().empty());
}

TEST_F(SteamSimulationTest, StateEditsAreWhatSteamAnswers)
{
    Sim.EditState([](FSteamSimState& State) {
        State.User.State = k_EPersonaStateBusy;
        State.Friends.UserRestrictions = k_nUserRestrictionAnyChat | k_nUserRestrictionVoiceChat;
    });
    EXPECT_EQ(SteamFriends()->GetPersonaState(), k_EPersonaStateBusy);
    // The two flags combine into 0x6, so both bits reach the caller.
    EXPECT_EQ(SteamFriends()->GetUserRestrictions(), 0x6u);
    Sim.Reset();
    EXPECT_EQ(SteamFriends()->GetPersonaState(), k_EPersonaStateOnline);
}

// Steam is used from several threads at once; run under ThreadSanitizer this shows the locking.
TEST_F(SteamSimulationTest, ConcurrentUseFromSeveralThreads)
{
    std::vector<std::thread> Threads;
    for (int Index = 0; Index < 4; ++Index)
        Threads.emplace_back([this, Index] {
            FSteamSimulation::SetThreadName("Worker" + std::to_string(Index));
            for (int Round = 0; Round < 100; ++Round)
            {
                SteamFriends()->SetPersonaName("Racer");
                bool bFailed = false;
                // Another thread may have started a call in between, so this handle need not be
                // this thread's own and its outcome is not checked.
                const SteamAPICall_t Call = Sim.GetLastCall();
                SteamUtils()->IsAPICallCompleted(Call, &bFailed);
                // A script queued here can be taken by another thread's GetFriendCount, so the
                // answer below is not checked either.
                Sim.Script("GetFriendCount", {Round});
                SteamFriends()->GetFriendCount(k_EFriendFlagAll);
                SteamAPI_RunCallbacks();
            }
        });
    for (std::thread& Thread : Threads)
        Thread.join();
    // Four threads of 100 rounds give 400; a lost log entry would show as a smaller count. The
    // final name is certain because all threads set the same one.
    EXPECT_EQ(Sim.GetCalls("SetPersonaName").size(), 400u);
    EXPECT_STREQ(SteamFriends()->GetPersonaName(), "Racer");
}
