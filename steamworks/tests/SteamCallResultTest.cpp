/*
 * Exercises the life of an asynchronous call: started in the simulation, polled through
 * IsAPICallCompleted, then fetched through GetAPICallResult. The simulation decides after how many
 * polls a call completes, whether it is held back and which failure flags it carries. A result can
 * be fetched only after completion, and a successful fetch uses it up, so the order of polls and
 * fetches matters in these tests.
 */
#include "SteamApi.h"
#include "SteamTestFixture.h"

namespace
{
// A record of eight bytes with an id of its own, so that calls can be tested apart from a real
// interface's answers.
struct FTestResult
{
    static constexpr int k_iCallback = 9901;
    EResult Result;
    std::int32_t Value;
};

class SteamCallResultTest : public FSteamTest
{
protected:
    // Polls until complete; answers the number of polls it took (0 when it never completed).
    int PollsUntilComplete(SteamAPICall_t Call, int MaxPolls = 10)
    {
        // Counting starts at 1, so a call that is complete when first asked gives 1 and 0 stays
        // free for "never".
        for (int Poll = 1; Poll <= MaxPolls; ++Poll)
        {
            // Set to true before each poll, so an incomplete call has to clear the flag itself to
            // pass the check below.
            bool bFailed = true;
            if (SteamUtils()->IsAPICallCompleted(Call, &bFailed))
                return Poll;
            EXPECT_FALSE(bFailed);
        }
        return 0;
    }

    // Size and id default to the matching ones; the mismatch test passes others.
    bool Fetch(SteamAPICall_t Call, FTestResult& Out, bool& bFailed, int Size = sizeof(FTestResult),
               int Id = FTestResult::k_iCallback)
    {
        return SteamUtils()->GetAPICallResult(Call, &Out, Size, Id, &bFailed);
    }
};
}

TEST_F(SteamCallResultTest, CompletesAtTheConfiguredPoll)
{
    for (int Polls : {1, 3})
    {
        // Applies to calls started from here on.
        Sim.SetDefaultPolls(Polls);
        const SteamAPICall_t Call = Sim.StartCall(FTestResult{k_EResultOK, 7});
        EXPECT_NE(Call, k_uAPICallInvalid);
        EXPECT_EQ(PollsUntilComplete(Call), Polls);
        FTestResult Out{};
        bool bFailed = true;
        EXPECT_TRUE(Fetch(Call, Out, bFailed));
        EXPECT_FALSE(bFailed);
        EXPECT_EQ(Out.Value, 7);
    }
    Sim.SetDefaultPolls(1);
    const SteamAPICall_t Call = Sim.StartCall(FTestResult{k_EResultOK, 1});
    // Changes the one call that is already started, over the default of 1.
    ASSERT_TRUE(Sim.SetPolls(Call, 2));
    EXPECT_EQ(PollsUntilComplete(Call), 2);
}

TEST_F(SteamCallResultTest, HeldCallsWaitForTheTest)
{
    Sim.HoldNewCalls(true);
    const SteamAPICall_t Call = Sim.StartCall(FTestResult{k_EResultOK, 1});
    EXPECT_EQ(Sim.GetLastCall(), Call);
    // Polling does not wear a held call down, however few polls the default asks for.
    EXPECT_EQ(PollsUntilComplete(Call, 5), 0);
    FTestResult Out{};
    bool bFailed = true;
    EXPECT_FALSE(Fetch(Call, Out, bFailed));  // not complete: no result, no failure
    EXPECT_FALSE(bFailed);
    // The record can still be replaced while the call is held. The fetch below gives 42, not the 1
    // it was started with.
    ASSERT_TRUE(Sim.SetCallRecord(Call, FTestResult{k_EResultFail, 42}));
    ASSERT_TRUE(Sim.CompleteCall(Call));
    EXPECT_EQ(PollsUntilComplete(Call), 1);
    EXPECT_TRUE(Fetch(Call, Out, bFailed));
    EXPECT_EQ(Out.Result, k_EResultFail);
    EXPECT_EQ(Out.Value, 42);
}

TEST_F(SteamCallResultTest, FailureFlagsReachTheirCall)
{
    struct FCase
    {
        FSteamSimCallFailure Failure;
    };
    // Completion alone, result alone, then both, so a mix-up of the two flags would show.
    for (const FCase& Case : {FCase{{true, false}}, FCase{{false, true}}, FCase{{true, true}}})
    {
        const SteamAPICall_t Call = Sim.StartCall(FTestResult{k_EResultOK, 3});
        ASSERT_TRUE(Sim.SetCallFailure(Call, Case.Failure));
        bool bCompletionFailed = false;
        EXPECT_TRUE(SteamUtils()->IsAPICallCompleted(Call, &bCompletionFailed));
        EXPECT_EQ(bCompletionFailed, Case.Failure.bCompletion);
        FTestResult Out{};
        bool bResultFailed = false;
        // A failure flag does not stop the fetch: it answers true and still copies the record.
        EXPECT_TRUE(Fetch(Call, Out, bResultFailed));
        EXPECT_EQ(bResultFailed, Case.Failure.bResult);
        EXPECT_EQ(Out.Value, 3);
    }
}

TEST_F(SteamCallResultTest, MismatchOrUnknownHandleFailsCleanly)
{
    const SteamAPICall_t Call = Sim.StartCall(FTestResult{k_EResultOK, 5});
    bool bFailed = false;
    // Completed first, so that the mismatches below are the one reason for a refusal.
    ASSERT_TRUE(SteamUtils()->IsAPICallCompleted(Call, &bFailed));
    struct FCase
    {
        int Size;
        int Id;
    };
    // With a record of eight bytes these are 7 bytes, 12 bytes, and the right size under id 9902.
    for (const FCase& Case : {FCase{sizeof(FTestResult) - 1, FTestResult::k_iCallback},
                              FCase{sizeof(FTestResult) + 4, FTestResult::k_iCallback},
                              FCase{sizeof(FTestResult), FTestResult::k_iCallback + 1}})
    {
        FTestResult Out{k_EResultNone, -1};
        bFailed = false;
        EXPECT_FALSE(Fetch(Call, Out, bFailed, Case.Size, Case.Id));
        EXPECT_TRUE(bFailed);
        EXPECT_EQ(Out.Value, -1);  // nothing copied
    }
    FTestResult Out{};
    EXPECT_TRUE(Fetch(Call, Out, bFailed));  // a mismatch does not use the result up
    bFailed = false;
    EXPECT_FALSE(Fetch(Call, Out, bFailed));  // handed out once
    EXPECT_TRUE(bFailed);
    // The invalid handle, and one well past those given out.
    for (SteamAPICall_t Unknown : {k_uAPICallInvalid, Call + 1000})
    {
        bFailed = false;
        EXPECT_FALSE(SteamUtils()->IsAPICallCompleted(Unknown, &bFailed));
        EXPECT_TRUE(bFailed);
        EXPECT_FALSE(Sim.CompleteCall(Unknown));
    }
    // The fetch above used the call up, so it is unknown by now.
    EXPECT_FALSE(SteamUtils()->IsAPICallCompleted(Call, nullptr));  // a null flag is allowed
}

TEST_F(SteamCallResultTest, ResetForgetsCallsAndNeverReusesHandles)
{
    const SteamAPICall_t Before = Sim.StartCall(FTestResult{k_EResultOK, 1});
    Sim.Reset();
    bool bFailed = false;
    EXPECT_FALSE(SteamUtils()->IsAPICallCompleted(Before, &bFailed));
    EXPECT_TRUE(bFailed);
    EXPECT_EQ(Sim.GetLastCall(), k_uAPICallInvalid);
    // Handles keep rising across Reset, so one kept from before cannot name a new call.
    EXPECT_GT(Sim.StartCall(FTestResult{k_EResultOK, 1}), Before);
}
