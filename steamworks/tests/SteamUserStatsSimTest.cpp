/*
 * Exercises stats, achievements and leaderboards through ISteamUserStats against the simulator.
 * Calls that answer at once are checked directly, calls that finish later go through Result, and
 * broadcast callbacks are gathered by a TCollector created before SteamAPI_RunCallbacks. Many
 * expected numbers, such as Ash's 250 steps or the scores already on the boards, come from data
 * the simulator starts with, so changing that data means changing these tests. Within a test the
 * steps build on each other and cannot be reordered freely.
 */
#include "SteamApi.h"
#include "SteamTestFixture.h"
#include <cstring>
#include <vector>

namespace
{
class SteamUserStatsSimTest : public FSteamTest
{
protected:
    // The other leaderboard calls take a handle instead of a name, so each leaderboard test starts
    // here.
    SteamLeaderboard_t Find(const char* Name)
    {
        return Result<LeaderboardFindResult_t>(Stats.FindLeaderboard(Name)).SteamLeaderboard;
    }

    // Bound while the fixture is constructed, after FSteamTest's constructor and before googletest
    // calls SetUp, so the interface must exist by then.
    ISteamUserStats& Stats = *SteamUserStats();
    const CSteamID User{100001, 1, k_EAccountTypeIndividual, k_EUniversePublic};
    const CSteamID Ash{100002, 1, k_EAccountTypeIndividual, k_EUniversePublic};
    const CSteamID Birch{100003, 1, k_EAccountTypeIndividual, k_EUniversePublic};
};
}

TEST_F(SteamUserStatsSimTest, StatsKeepTheirTypeAndStoringAnnouncesNewUnlocks)
{
    std::int32_t Steps = 0;
    float Distance = 0.0f;
    // The argument's type picks the overload: 41 goes in as an integer, 1.5f as a float. The
    // refused float leaves 41 in place, as the read below shows.
    EXPECT_TRUE(Stats.SetStat("Steps", 41));
    EXPECT_FALSE(Stats.SetStat("Steps", 1.5f));
    EXPECT_TRUE(Stats.GetStat("Steps", &Steps));
    EXPECT_FALSE(Stats.GetStat("Steps", &Distance));
    EXPECT_EQ(Steps, 41);

    TCollector<UserStatsStored_t> Stored;
    TCollector<UserAchievementStored_t> Unlocked;
    EXPECT_TRUE(Stats.SetAchievement("FIRST_STEPS"));
    EXPECT_FALSE(Stats.SetAchievement("NO_SUCH_ACHIEVEMENT"));
    EXPECT_TRUE(Stats.StoreStats());
    // A store with nothing new still succeeds and sends its own UserStatsStored_t, hence two of
    // those but one unlock.
    EXPECT_TRUE(Stats.StoreStats());
    SteamAPI_RunCallbacks();
    ASSERT_EQ(Stored.Seen.size(), 2u);
    EXPECT_EQ(Stored.Seen[0].Result, k_EResultOK);
    ASSERT_EQ(Unlocked.Seen.size(), 1u) << "only the first store has a new unlock";
    EXPECT_STREQ(Unlocked.Seen[0].AchievementName, "FIRST_STEPS");
    EXPECT_EQ(Unlocked.Seen[0].GameID, 480u);
}

TEST_F(SteamUserStatsSimTest, AnIconNotFetchedYetArrivesLater)
{
    TCollector<UserAchievementIconFetched_t> Fetched;
    // 0 means there is no icon yet. The same call starts the fetch, and the callback brings the
    // handle that later calls return directly.
    EXPECT_EQ(Stats.GetAchievementIcon("TREASURE_HUNTER"), 0);
    SteamAPI_RunCallbacks();
    ASSERT_EQ(Fetched.Seen.size(), 1u);
    EXPECT_STREQ(Fetched.Seen[0].AchievementName, "TREASURE_HUNTER");
    EXPECT_NE(Fetched.Seen[0].IconHandle, 0);
    EXPECT_EQ(Stats.GetAchievementIcon("TREASURE_HUNTER"), Fetched.Seen[0].IconHandle);
}

TEST_F(SteamUserStatsSimTest, OtherUsersAreReadableOnceRequested)
{
    // Starts at -1 to show that a refused read leaves the output untouched.
    std::int32_t Steps = -1;
    EXPECT_FALSE(Stats.GetUserStat(Ash, "Steps", &Steps));
    EXPECT_EQ(Steps, -1);
    const UserStatsReceived_t Received = Result<UserStatsReceived_t>(Stats.RequestUserStats(Ash));
    EXPECT_EQ(Received.Result, k_EResultOK);
    EXPECT_EQ(Received.SteamIDUser, Ash);
    EXPECT_TRUE(Stats.GetUserStat(Ash, "Steps", &Steps));
    EXPECT_EQ(Steps, 250);
    bool bAchieved = false;
    std::uint32_t UnlockTime = 0;
    EXPECT_TRUE(Stats.GetUserAchievementAndUnlockTime(Ash, "FIRST_STEPS", &bAchieved, &UnlockTime));
    EXPECT_TRUE(bAchieved);
    EXPECT_EQ(UnlockTime, 1700000000u);

    // An account the simulator has no stats for: the request still completes, but with a failure
    // result.
    const CSteamID Stranger{100999, 1, k_EAccountTypeIndividual, k_EUniversePublic};
    EXPECT_EQ(Result<UserStatsReceived_t>(Stats.RequestUserStats(Stranger)).Result, k_EResultFail);
}

TEST_F(SteamUserStatsSimTest, KeepBestLeavesAWorseScoreWhileForceUpdateReplacesIt)
{
    const SteamLeaderboard_t HighScore = Find("High Score");
    struct FCase
    {
        ELeaderboardUploadScoreMethod Method;
        std::int32_t Score;
        bool bChanged;
        std::int32_t RankNew;
        std::int32_t RankPrevious;
    };
    // Birch 7000, Ash 5000 are there before the user.
    const FCase Cases[] = {
        {k_ELeaderboardUploadScoreMethodKeepBest, 6000, true, 2, 0},
        {k_ELeaderboardUploadScoreMethodKeepBest, 4000, false, 2, 2},
        {k_ELeaderboardUploadScoreMethodForceUpdate, 4000, true, 3, 2},
        {k_ELeaderboardUploadScoreMethodKeepBest, 8000, true, 1, 3},
    };
    // The cases share one board and each starts from the score the last one left. 6000 falls
    // between 7000 and 5000, so rank 2, with previous rank 0 because there was no entry. 4000 is
    // worse and 6000 stays. Forcing 4000 drops the user below Ash to rank 3. 8000 then beats
    // Birch's 7000 for rank 1.
    for (const FCase& Case : Cases)
    {
        const LeaderboardScoreUploaded_t Uploaded =
            Result<LeaderboardScoreUploaded_t>(Stats.UploadLeaderboardScore(HighScore, Case.Method, Case.Score, nullptr, 0));
        EXPECT_EQ(Uploaded.bSuccess, 1);
        EXPECT_EQ(Uploaded.bScoreChanged != 0, Case.bChanged) << Case.Score;
        EXPECT_EQ(Uploaded.GlobalRankNew, Case.RankNew) << Case.Score;
        EXPECT_EQ(Uploaded.GlobalRankPrevious, Case.RankPrevious) << Case.Score;
    }
    // One detail over the limit fails the whole upload; the call still completes, with bSuccess 0.
    const std::int32_t TooMany[k_cLeaderboardDetailsMax + 1] = {};
    EXPECT_EQ(Result<LeaderboardScoreUploaded_t>(Stats.UploadLeaderboardScore(
                  HighScore, k_ELeaderboardUploadScoreMethodForceUpdate, 1, TooMany, k_cLeaderboardDetailsMax + 1))
                  .bSuccess,
              0);
}

TEST_F(SteamUserStatsSimTest, ADownloadIsASnapshotInRankOrderWithDetails)
{
    const SteamLeaderboard_t Fastest = Find("Fastest Run");
    // The range is inclusive and counts from 1, so 1 to 2 gives two entries.
    const LeaderboardScoresDownloaded_t Downloaded = Result<LeaderboardScoresDownloaded_t>(
        Stats.DownloadLeaderboardEntries(Fastest, k_ELeaderboardDataRequestGlobal, 1, 2));
    EXPECT_EQ(Downloaded.SteamLeaderboard, Fastest);
    ASSERT_EQ(Downloaded.EntryCount, 2);
    // Ascending: Ash's 95 ranks above Birch's 120. A later upload leaves the download as it was.
    Result<LeaderboardScoreUploaded_t>(
        Stats.UploadLeaderboardScore(Fastest, k_ELeaderboardUploadScoreMethodForceUpdate, 1, nullptr, 0));
    LeaderboardEntry_t Entry{};
    std::int32_t Details[2] = {-1, -1};
    // Entry indices count from 0 while ranks count from 1. Entry.Details is how many details are
    // stored, 3 here, and the last argument limits how many are copied, so only the first two
    // values, 3 and 1, arrive.
    ASSERT_TRUE(Stats.GetDownloadedLeaderboardEntry(Downloaded.SteamLeaderboardEntries, 0, &Entry, Details, 2));
    EXPECT_EQ(Entry.SteamIDUser, Ash);
    EXPECT_EQ(Entry.GlobalRank, 1);
    EXPECT_EQ(Entry.Score, 95);
    EXPECT_EQ(Entry.Details, 3);
    EXPECT_EQ(Details[0], 3);
    EXPECT_EQ(Details[1], 1);
    // Index 2 is past the two downloaded entries, although the board itself now has three.
    EXPECT_FALSE(Stats.GetDownloadedLeaderboardEntry(Downloaded.SteamLeaderboardEntries, 2, &Entry, nullptr, 0));

    CSteamID Users[] = {Birch};
    const LeaderboardScoresDownloaded_t ForBirch = Result<LeaderboardScoresDownloaded_t>(
        Stats.DownloadLeaderboardEntriesForUsers(Fastest, Users, 1));
    ASSERT_EQ(ForBirch.EntryCount, 1);
    ASSERT_TRUE(Stats.GetDownloadedLeaderboardEntry(ForBirch.SteamLeaderboardEntries, 0, &Entry, nullptr, 0));
    EXPECT_EQ(Entry.SteamIDUser, Birch);
    // A fresh download does see the upload: the user's 1 ranks ahead of 95 and 120, which moves
    // Birch from 2 to 3.
    EXPECT_EQ(Entry.GlobalRank, 3);
}

TEST_F(SteamUserStatsSimTest, AttachingNeedsTheUsersEntry)
{
    const SteamLeaderboard_t HighScore = Find("High Score");
    const LeaderboardUGCSet_t Refused = Result<LeaderboardUGCSet_t>(Stats.AttachLeaderboardUGC(HighScore, 77));
    EXPECT_EQ(Refused.Result, k_EResultFail);
    EXPECT_EQ(Refused.SteamLeaderboard, HighScore);
    // Any score will do, as even 10, below both others on the board, creates the entry that the
    // attachment needs.
    Result<LeaderboardScoreUploaded_t>(
        Stats.UploadLeaderboardScore(HighScore, k_ELeaderboardUploadScoreMethodKeepBest, 10, nullptr, 0));
    EXPECT_EQ(Result<LeaderboardUGCSet_t>(Stats.AttachLeaderboardUGC(HighScore, 77)).Result, k_EResultOK);
}

TEST_F(SteamUserStatsSimTest, GlobalHistoryGivesTheDaysRequestedAndTheBufferHolds)
{
    std::int64_t Days[10] = {};
    EXPECT_EQ(Stats.GetGlobalStatHistory("Steps", Days, sizeof(Days)), 0) << "nothing before the request";
    Result<GlobalStatsReceived_t>(Stats.RequestGlobalStats(7));
    // The size is given in bytes and the result is in days. There is room for ten, but seven were
    // requested, so Days[7] keeps its 0.
    EXPECT_EQ(Stats.GetGlobalStatHistory("Steps", Days, sizeof(Days)), 7);
    EXPECT_EQ(Days[0], 5000);
    EXPECT_EQ(Days[6], 4940);
    EXPECT_EQ(Days[7], 0);
    Result<GlobalStatsReceived_t>(Stats.RequestGlobalStats(60));
    // Now the buffer is the limit: 60 days were requested, and 24 bytes hold three.
    EXPECT_EQ(Stats.GetGlobalStatHistory("Steps", Days, 3 * sizeof(std::int64_t)), 3);
    double Float[2] = {};
    EXPECT_EQ(Stats.GetGlobalStatHistory("Steps", Float, sizeof(Float)), 0) << "an integer stat";
}

TEST_F(SteamUserStatsSimTest, PercentagesWalkFromMostToLeastAchieved)
{
    char Name[k_cchStatNameMax] = {};
    float Percent = 0.0f;
    bool bAchieved = true;
    // -1 is both the answer before the percentages arrive and the end mark of the walk below.
    EXPECT_EQ(Stats.GetMostAchievedAchievementInfo(Name, sizeof(Name), &Percent, &bAchieved), -1);
    Result<GlobalAchievementPercentagesReady_t>(Stats.RequestGlobalAchievementPercentages());
    std::vector<std::string> Walked;
    // Each returned iterator is passed to the next call. The last call returns -1 and leaves
    // Percent alone, so the 3.0 checked afterwards belongs to SPEED_RUNNER.
    for (int It = Stats.GetMostAchievedAchievementInfo(Name, sizeof(Name), &Percent, &bAchieved); It != -1;
         It = Stats.GetNextMostAchievedAchievementInfo(It, Name, sizeof(Name), &Percent, &bAchieved))
        Walked.push_back(Name);
    EXPECT_EQ(Walked, (std::vector<std::string>{"FIRST_STEPS", "TREASURE_HUNTER", "SPEED_RUNNER"}));
    EXPECT_FLOAT_EQ(Percent, 3.0f);
}
