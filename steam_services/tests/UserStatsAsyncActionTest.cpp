// The user-stats latent nodes and callback-delegate forms: what each delivers from the simulated
// Steam, their success rules and task names.
#include "QuillonTestFixture.h"
#include "UserStats.h"
#include "UserStatsAsyncActions.h"
#include "core/PlatformTime.h"
#include "framework/GameInstance.h"
#include "framework/World.h"

namespace
{
using namespace QuillonTestIDs;

// These handles have to match the simulator's boards: looking up "High Score" by name gives handle
// 2, which the tests compare with HighScore.
const FSteamLeaderboard FastestRun(1);
const FSteamLeaderboard HighScore(2);

class UserStatsAsyncActionTest : public FQuillonTest
{
protected:
    UUserStats& Stats() const { return *GameInstance->GetSubsystem<UUserStats>(); }

    // Runs the upload node to its answer on the high-score board and returns the data alone. The
    // success flag is dropped, so a test that needs it must run the node itself or look at the
    // data's own success field.
    FLeaderboardScoreUploaded Upload(ESteamLeaderboardUploadScoreMethod Method, int32 Score,
                                     const std::vector<int32>& Details = {})
    {
        return RunNode<UQuillonUserStatsAsyncActionUploadLeaderboardScore>([&](UObject* W) {
                   return UQuillonUserStatsAsyncActionUploadLeaderboardScore::UploadLeaderboardScoreAsync(
                       W, HighScore, Method, Score, Details, 30.0f);
               })
            .first;
    }
};

TEST_F(UserStatsAsyncActionTest, RequestUserStatsMakesThatUsersStatsReadable)
{
    const auto [Data, bOk] = RunNode<UQuillonUserStatsAsyncActionRequestUserStats>(
        [](UObject* W) { return UQuillonUserStatsAsyncActionRequestUserStats::RequestUserStatsAsync(W, Ash, 30.0f); });
    // The extra parentheses keep the macro from splitting the braced value at its commas.
    EXPECT_EQ(Data, (FRequestUserStatsData{FSteamGameID(480), ESteamResult::OK, Ash}));
    EXPECT_TRUE(bOk);
    // Starts at 0, so the 250 read below can only have come from the call. It is read after the
    // request has completed, because the request is what makes another user's stats readable.
    int32 Steps = 0;
    EXPECT_TRUE(Stats().GetUserStatInteger(Ash, "Steps", Steps));
    EXPECT_EQ(Steps, 250);

    // A failed request still names the game and the user asked about, so a handler can tell whose
    // request it was.
    const auto [Unknown, bUnknownOk] = RunNode<UQuillonUserStatsAsyncActionRequestUserStats>([](UObject* W) {
        return UQuillonUserStatsAsyncActionRequestUserStats::RequestUserStatsAsync(W, Stranger, 30.0f);
    });
    EXPECT_EQ(Unknown, (FRequestUserStatsData{FSteamGameID(480), ESteamResult::Fail, Stranger}));
    EXPECT_FALSE(bUnknownOk);
}

TEST_F(UserStatsAsyncActionTest, FindLeaderboardNeedsTheFoundFlagAndAHandle)
{
    const auto [Found, bFoundOk] = RunNode<UQuillonUserStatsAsyncActionFindLeaderboard>([](UObject* W) {
        return UQuillonUserStatsAsyncActionFindLeaderboard::FindLeaderboardAsync(W, "High Score", 30.0f);
    });
    EXPECT_EQ(Found, (FLeaderboardFindResult{HighScore, true}));
    EXPECT_TRUE(bFoundOk);

    // An unknown name gives a record equal to a default one, with no handle and no found flag.
    const auto [Missing, bMissingOk] = RunNode<UQuillonUserStatsAsyncActionFindLeaderboard>([](UObject* W) {
        return UQuillonUserStatsAsyncActionFindLeaderboard::FindLeaderboardAsync(W, "No Such Board", 30.0f);
    });
    EXPECT_EQ(Missing, FLeaderboardFindResult());
    EXPECT_FALSE(bMissingOk);

    // A found flag without a handle is no leaderboard.
    Sim.Script("FindLeaderboard", {FSteamSimValue::Record(LeaderboardFindResult_t{0, 1})});
    EXPECT_FALSE((RunNode<UQuillonUserStatsAsyncActionFindLeaderboard>([](UObject* W) {
                      return UQuillonUserStatsAsyncActionFindLeaderboard::FindLeaderboardAsync(W, "High Score", 30.0f);
                  }).second));
}

TEST_F(UserStatsAsyncActionTest, FindOrCreateLeaderboardMakesANewOne)
{
    const auto [Data, bOk] = RunNode<UQuillonUserStatsAsyncActionFindOrCreateLeaderboard>([](UObject* W) {
        return UQuillonUserStatsAsyncActionFindOrCreateLeaderboard::FindOrCreateLeaderboardAsync(
            W, "Longest Jump", ESteamLeaderboardSortMethod::Descending, ESteamLeaderboardDisplayType::Numeric, 30.0f);
    });
    EXPECT_TRUE(bOk);
    EXPECT_TRUE(Data.bLeaderboardFound);
    // The log shows what Steam receives for the two enums: 2 for descending order and 1 for the
    // numeric display.
    EXPECT_EQ(Sim.GetCalls("FindOrCreateLeaderboard").at(0).Arguments, "\"Longest Jump\", 2, 1");
    // The handle of a new board is not fixed, so the test proves it usable by reading the board's
    // name back through it.
    EXPECT_EQ(Stats().GetLeaderboardName(Data.SteamLeaderboard), "Longest Jump");
}

TEST_F(UserStatsAsyncActionTest, ACallSteamNeverCompletesFailsOnceItsTimeoutHasPassed)
{
    // Calls made from here on stay unfinished, so only the timeout can end the node.
    Sim.HoldNewCalls(true);
    // The manual clock has to be set before the node is made, so that its five seconds are counted
    // from 100 and run out at 105.
    FPlatformTime::UseManualClock(100.0);
    TScriptRecorder<const FFindOrCreateLeaderboardData&, bool> Heard;
    Heard.Listen(UQuillonUserStatsAsyncActionFindOrCreateLeaderboard::FindOrCreateLeaderboardAsync(
                     World, "High Score", ESteamLeaderboardSortMethod::Descending,
                     ESteamLeaderboardDisplayType::Numeric, 5.0f)
                     ->OnCallback);
    // Two polls show that the task is running and has gone round at least once with the call
    // unfinished. Moving the clock earlier could shift the moment its wait begins.
    const bool bPolled = WaitUntil([&] { return Sim.GetCalls("IsAPICallCompleted").size() >= 2; });
    FPlatformTime::SetManualSeconds(104.9);
    // Counts the polls made so far and waits for one more, so that the task has surely run with
    // the clock at 104.9, which is 4.9 seconds in, before the test notes that nothing was heard.
    const size_t Polls = Sim.GetCalls("IsAPICallCompleted").size();
    const bool bPolledAgain = WaitUntil([&] { return Sim.GetCalls("IsAPICallCompleted").size() > Polls; });
    const bool bWaiting = Heard.Heard.empty();
    // Now 5.1 seconds have passed, just over the limit, and the node has to give up.
    FPlatformTime::SetManualSeconds(105.1);
    const bool bHeard = WaitUntil([&] { return !Heard.Heard.empty(); });
    // The real clock comes back before the first assertion, because a failed ASSERT leaves the
    // function at once and would leave the manual clock running for later tests. This is why the
    // waits above are kept in variables and not asserted on the spot.
    FPlatformTime::UseRealClock();
    ASSERT_TRUE(bPolled && bPolledAgain && bHeard);
    EXPECT_TRUE(bWaiting) << "still waiting before five seconds have passed";
    EXPECT_FALSE(std::get<1>(Heard.Heard[0].Args));
    EXPECT_EQ(Heard.LastData(), FFindOrCreateLeaderboardData());
}

TEST_F(UserStatsAsyncActionTest, UploadedScoresRankAndEmptyDetailsPassACountOfZero)
{
    using M = ESteamLeaderboardUploadScoreMethod;
    // The three uploads build on one another, so their order matters. This is the user's first
    // score on the board: it changes the entry, takes rank 2 and reports a previous rank of 0.
    EXPECT_EQ(Upload(M::KeepBest, 6000, {1, 2}), (FLeaderboardScoreUploaded{true, HighScore, 6000, true, 2, 0}));
    // In order: board handle 2, method 1 for keeping the best score, the score, the two details
    // and their count.
    EXPECT_EQ(Sim.GetCalls("UploadLeaderboardScore").at(0).Arguments, "2, 1, 6000, [1 2], 2");
    // 100 does not beat 6000, so the entry stays as it is and the rank goes from 2 to 2. The
    // record still carries the score that was sent, not the one the board keeps.
    EXPECT_EQ(Upload(M::KeepBest, 100), (FLeaderboardScoreUploaded{true, HighScore, 100, false, 2, 2}));
    // With no details Steam gets a null pointer and a count of 0, and not the address of an empty
    // vector.
    EXPECT_EQ(Sim.GetCalls("UploadLeaderboardScore").at(1).Arguments, "2, 1, 100, null, 0");
    // Forcing the update replaces 6000 by 100 although it is worse, so the user falls from rank 2
    // to rank 3.
    EXPECT_EQ(Upload(M::ForceUpdate, 100), (FLeaderboardScoreUploaded{true, HighScore, 100, true, 3, 2}));
}

TEST_F(UserStatsAsyncActionTest, DownloadedEntriesAreReadOneByOne)
{
    const auto [Data, bOk] = RunNode<UQuillonUserStatsAsyncActionDownloadLeaderboardEntries>([](UObject* W) {
        return UQuillonUserStatsAsyncActionDownloadLeaderboardEntries::DownloadLeaderboardEntriesAsync(
            W, FastestRun, ESteamLeaderboardDataRequest::Global, 1, 10, 30.0f);
    });
    EXPECT_TRUE(bOk);
    // Ranks 1 to 10 were asked for, but the board has three entries, so EntryCount and not the
    // requested range has to bound the loop.
    ASSERT_EQ(Data.EntryCount, 3);
    std::vector<FSteamID> Ranked;
    for (int32 Index = 0; Index < Data.EntryCount; ++Index)
    {
        FSteamLeaderboardEntry Entry;
        std::vector<int32> Details;
        EXPECT_TRUE(Stats().GetDownloadedLeaderboardEntry(Data.SteamLeaderboardEntries, Index, Entry, {}, Details));
        // The index counts from 0 and the rank from 1, so index 0 holds rank 1.
        EXPECT_EQ(Entry.GlobalRank, Index + 1);
        Ranked.push_back(Entry.SteamID);
    }
    EXPECT_EQ(Ranked, (std::vector<FSteamID>{Ash, Birch, Cedar}));

    const auto [Unknown, bUnknownOk] = RunNode<UQuillonUserStatsAsyncActionDownloadLeaderboardEntries>([](UObject* W) {
        return UQuillonUserStatsAsyncActionDownloadLeaderboardEntries::DownloadLeaderboardEntriesAsync(
            W, FSteamLeaderboard(99), ESteamLeaderboardDataRequest::Global, 1, 10, 30.0f);
    });
    EXPECT_FALSE(bUnknownOk) << "no leaderboard named in the answer";
}

TEST_F(UserStatsAsyncActionTest, DownloadForUsersPassesTheIDsAndTheirCount)
{
    // Two users are asked for and one entry comes back, as the stranger is not on the board. The
    // count passed to Steam is the number of ids, 2, not the number of entries found.
    const auto [Data, bOk] = RunNode<UQuillonUserStatsAsyncActionDownloadLeaderboardEntriesForUsers>([](UObject* W) {
        return UQuillonUserStatsAsyncActionDownloadLeaderboardEntriesForUsers::DownloadLeaderboardEntriesForUsersAsync(
            W, FastestRun, {Cedar, Stranger}, 30.0f);
    });
    EXPECT_TRUE(bOk);
    EXPECT_EQ(Data.EntryCount, 1);
    EXPECT_EQ(Sim.GetCalls("DownloadLeaderboardEntriesForUsers").at(0).Arguments,
              "1, [" + Logged(Cedar) + " " + Logged(Stranger) + "], 2");

    // An empty list of users is still sent, as a null pointer with a count of 0. It succeeds with
    // no entries, so success does not mean that there is something to read.
    const auto [None, bNoneOk] = RunNode<UQuillonUserStatsAsyncActionDownloadLeaderboardEntriesForUsers>([](UObject* W) {
        return UQuillonUserStatsAsyncActionDownloadLeaderboardEntriesForUsers::DownloadLeaderboardEntriesForUsersAsync(
            W, FastestRun, {}, 30.0f);
    });
    EXPECT_TRUE(bNoneOk);
    EXPECT_EQ(None.EntryCount, 0);
    EXPECT_EQ(Sim.GetCalls("DownloadLeaderboardEntriesForUsers").at(1).Arguments, "1, null, 0");
}

TEST_F(UserStatsAsyncActionTest, ARefusedAttachReportsFailure)
{
    // The user has no entry on the high-score board yet: Steam refuses, naming the leaderboard.
    const auto [Refused, bRefusedOk] = RunNode<UQuillonUserStatsAsyncActionAttachLeaderboardUGC>([](UObject* W) {
        return UQuillonUserStatsAsyncActionAttachLeaderboardUGC::AttachLeaderboardUGCAsync(W, HighScore,
                                                                                           FSteamUGCHandle(77), 30.0f);
    });
    EXPECT_EQ(Refused, (FAttachLeaderboardUGCData{HighScore, ESteamResult::Fail}));
    EXPECT_FALSE(bRefusedOk);

    // The upload gives the user an entry, and that is all that changes between the refused attach
    // and the one below, which passes the same board and handle.
    Upload(ESteamLeaderboardUploadScoreMethod::KeepBest, 10);
    const auto [Attached, bAttachedOk] = RunNode<UQuillonUserStatsAsyncActionAttachLeaderboardUGC>([](UObject* W) {
        return UQuillonUserStatsAsyncActionAttachLeaderboardUGC::AttachLeaderboardUGCAsync(W, HighScore,
                                                                                           FSteamUGCHandle(77), 30.0f);
    });
    EXPECT_EQ(Attached, (FAttachLeaderboardUGCData{HighScore, ESteamResult::OK}));
    EXPECT_TRUE(bAttachedOk);
}

TEST_F(UserStatsAsyncActionTest, GlobalRequestsSucceedOnTheirResultCode)
{
    // The name Stats hides the fixture's method from here on, which is why the later read has to
    // go through this->Stats().
    const auto [Stats, bStatsOk] = RunNode<UQuillonUserStatsAsyncActionDownloadRequestGlobalStats>([](UObject* W) {
        return UQuillonUserStatsAsyncActionDownloadRequestGlobalStats::RequestGlobalStatsAsync(W, 60, 30.0f);
    });
    EXPECT_EQ(Stats, (FGlobalStatsReceived{FSteamGameID(480), ESteamResult::OK}));
    EXPECT_TRUE(bStatsOk);
    std::vector<int32> Steps;
    // The request covers 60 days of history, so a read of 7 days can be filled completely.
    EXPECT_EQ(this->Stats().GetGlobalStatHistoryInt("Steps", 7, Steps), 7);

    // The scripted record arrives complete but carries a refusal. The node must deliver its game
    // and result code and still report failure, so the arrival of an answer is not enough for
    // success.
    Sim.Script("RequestGlobalAchievementPercentages",
               {FSteamSimValue::Record(GlobalAchievementPercentagesReady_t{480, k_EResultAccessDenied})});
    const auto [Percentages, bPercentagesOk] =
        RunNode<UQuillonUserStatsAsyncActionRequestGlobalAchievementPercentages>([](UObject* W) {
            return UQuillonUserStatsAsyncActionRequestGlobalAchievementPercentages::
                RequestGlobalAchievementPercentagesAsync(W, 30.0f);
        });
    EXPECT_EQ(Percentages, (FGlobalAchievementPercentagesReady{FSteamGameID(480), ESteamResult::AccessDenied}));
    EXPECT_FALSE(bPercentagesOk);
}

TEST_F(UserStatsAsyncActionTest, CurrentPlayersSucceedOnTheSuccessFlag)
{
    const auto [Players, bOk] = RunNode<UQuillonUserStatsAsyncActionGetNumberOfCurrentPlayers>([](UObject* W) {
        return UQuillonUserStatsAsyncActionGetNumberOfCurrentPlayers::GetNumberOfCurrentPlayersAsync(W, 30.0f);
    });
    EXPECT_EQ(Players, (FNumberOfCurrentPlayers{true, 1234}));
    EXPECT_TRUE(bOk);

    // The record claims 77 players with its success flag at 0. The number is passed on, but the
    // node fails, so the flag decides and not the count.
    Sim.Script("GetNumberOfCurrentPlayers", {FSteamSimValue::Record(NumberOfCurrentPlayers_t{0, 77})});
    const auto [Refused, bRefusedOk] = RunNode<UQuillonUserStatsAsyncActionGetNumberOfCurrentPlayers>([](UObject* W) {
        return UQuillonUserStatsAsyncActionGetNumberOfCurrentPlayers::GetNumberOfCurrentPlayersAsync(W, 30.0f);
    });
    EXPECT_EQ(Refused, (FNumberOfCurrentPlayers{false, 77}));
    EXPECT_FALSE(bRefusedOk);
}

TEST_F(UserStatsAsyncActionTest, CallbackFormsDeliverToTheirDelegateAndNeedTheInterface)
{
    TScriptRecorder<const FLeaderboardScoreUploaded&, bool> Uploaded;
    // The board has no score from the user yet, so 9000 enters at rank 1 with a previous rank of
    // 0, where 6000 reached only rank 2 in the upload test.
    Stats().UploadLeaderboardScore(Uploaded.Bind<FOnLeaderboardScoreUploadedCallback>(), HighScore,
                                   ESteamLeaderboardUploadScoreMethod::KeepBest, 9000, {});
    EXPECT_EQ(FirstHeard(Uploaded), std::make_pair(FLeaderboardScoreUploaded{true, HighScore, 9000, true, 1, 0}, true));

    // Switched off only after the first upload has been heard, so the same test shows the callback
    // form working and then staying silent.
    Sim.SetInterfaceEnabled(ESteamSimInterface::UserStats, false);
    TScriptRecorder<const FGlobalStatsReceived&, bool> Global;
    Stats().RequestGlobalStats(Global.Bind<FOnGlobalStatsReceivedCallback>(), 7);
    TickFrames(3);
    EXPECT_TRUE(Global.Heard.empty()) << "nothing is queued without the interface";
}

// Unlike the callback form, which stays silent, a node without the interface still fires, with
// default data and false.
TEST_F(UserStatsAsyncActionTest, NodesFailAtTheirFirstTickWithoutTheInterface)
{
    Sim.SetInterfaceEnabled(ESteamSimInterface::UserStats, false);
    const auto [Data, bOk] = RunNode<UQuillonUserStatsAsyncActionRequestUserStats>(
        [](UObject* W) { return UQuillonUserStatsAsyncActionRequestUserStats::RequestUserStatsAsync(W, Ash, 30.0f); });
    EXPECT_EQ(Data, FRequestUserStatsData());
    EXPECT_FALSE(bOk);
}

TEST_F(UserStatsAsyncActionTest, LosingTheInterfaceWhilePollingFailsTheTask)
{
    Sim.HoldNewCalls(true);
    // The task is built directly and not queued, so the test decides when each tick happens and
    // can change the simulator between two of them.
    TOnlineAsyncTaskQuillonCall<UserStatsCalls::GetNumberOfCurrentPlayers> Task(GetQuillon(), 30.0f, nullptr, {}, {});
    // The first tick starts the call, which is held back, so the task has to go on waiting.
    Task.Tick();
    EXPECT_FALSE(Task.IsDone());
    Sim.SetInterfaceEnabled(ESteamSimInterface::UserStats, false);
    // The call is completed after the interface has gone. The next tick therefore cannot end in
    // failure merely because the answer was still pending; the lost interface has to be the cause.
    Sim.CompleteCall(Sim.GetLastCall());
    Task.Tick();
    EXPECT_TRUE(Task.IsDone());
    EXPECT_FALSE(Task.WasSuccessful());
    // The task has to stop before it fetches the result, even though one is ready by then.
    EXPECT_TRUE(Sim.GetCalls("GetAPICallResult").empty());
}

template <const auto& Row>
FString TaskNameOf()
{
    // A null subsystem is enough, since the task is asked for its name and then dropped without a
    // tick.
    return TOnlineAsyncTaskQuillonCall<Row>(nullptr, 1.0f, nullptr, {}, {}).GetTaskName();
}

TEST(UserStatsTaskNames, AreTheReportedNames)
{
    using namespace UserStatsCalls;
    // Each name is this prefix followed by the name of its row, so renaming a row or changing the
    // prefix has to be matched here.
    const FString Prefix = "FOnlineAsyncTaskQuillonUserStats";
    EXPECT_EQ(TaskNameOf<RequestUserStats>(), Prefix + "RequestUserStats");
    EXPECT_EQ(TaskNameOf<FindLeaderboard>(), Prefix + "FindLeaderboard");
    EXPECT_EQ(TaskNameOf<FindOrCreateLeaderboard>(), Prefix + "FindOrCreateLeaderboard");
    EXPECT_EQ(TaskNameOf<DownloadLeaderboardEntries>(), Prefix + "DownloadLeaderboardEntries");
    EXPECT_EQ(TaskNameOf<DownloadLeaderboardEntriesForUsers>(), Prefix + "DownloadLeaderboardEntriesForUsers");
    EXPECT_EQ(TaskNameOf<UploadLeaderboardScore>(), Prefix + "UploadLeaderboardScore");
    EXPECT_EQ(TaskNameOf<AttachLeaderboardUGC>(), Prefix + "AttachLeaderboardUGC");
    EXPECT_EQ(TaskNameOf<RequestGlobalStats>(), Prefix + "RequestGlobalStats");
    EXPECT_EQ(TaskNameOf<RequestGlobalAchievementPercentages>(), Prefix + "RequestGlobalAchievementPercentages");
    EXPECT_EQ(TaskNameOf<GetNumberOfCurrentPlayers>(), Prefix + "GetNumberOfCurrentPlayers");
}
}  // namespace
