/*
 * Builds the default user-stats state of the simulation: definitions, the local user's values,
 * other users' values, two leaderboards and global totals. MakeDefaultSimUserStats passes one
 * FSteamSimUserStatsState through the Add helpers and returns it. Only the achievement icons go
 * elsewhere: AddImage registers them in the passed FSteamSimState, and the definitions keep the
 * returned handles. Stat and achievement names tie the parts together as plain strings, so a
 * rename has to be made in each helper that uses the name.
 */
#include "SimUserStats.h"

namespace
{
constexpr CSteamID Individual(std::uint32_t Account)
{
    return CSteamID(Account, CSteamID::InstanceDesktop, k_EAccountTypeIndividual, k_EUniversePublic);
}

constexpr CSteamID AshID = Individual(100002);
constexpr CSteamID BirchID = Individual(100003);
constexpr CSteamID CedarID = Individual(100004);
constexpr int HistoryDays = 60;

void AddDefinitions(FSteamSimState& State, FSteamSimUserStatsState& Stats)
{
    Stats.Stats = {{"Steps", ESteamSimStatType::Int},
                   {"Distance", ESteamSimStatType::Float},
                   {"AverageSpeed", ESteamSimStatType::AvgRate}};
    // The treasure hunter's icon is not fetched yet.
    Stats.Achievements = {
        {"FIRST_STEPS", "First Steps", "Walk a hundred steps", false, State.AddImage(64, 64), 0, 100, 75.5f},
        {"TREASURE_HUNTER", "Treasure Hunter", "Open ten chests", false, -1, 0, 10, 12.25f},
        {"SPEED_RUNNER", "Speed Runner", "Finish a run in under a minute", true, State.AddImage(64, 64), 0, 0, 3.0f},
    };
    // Forty steps fall short of the hundred FIRST_STEPS asks for, so no unlock is entered here;
    // Ash, with 250, gets one.
    Stats.Local.Ints = {{"Steps", 40}};
    Stats.Local.Floats = {{"Distance", 12.5f}};
}

void AddOtherUsers(FSteamSimUserStatsState& Stats)
{
    FSteamSimUserStatsValues& Ash = Stats.Others[AshID.ToUint64()];
    Ash.Ints = {{"Steps", 250}};
    Ash.Floats = {{"Distance", 90.0f}};
    Ash.Unlocked = {{"FIRST_STEPS", 1700000000u}};
    // Birch has a single stat and Cedar no record at all, though both appear on a leaderboard.
    Stats.Others[BirchID.ToUint64()].Ints = {{"Steps", 10}};
}

void AddLeaderboards(FSteamSimUserStatsState& Stats)
{
    FSteamSimLeaderboard Fastest;
    // Handles come from the counter that FindOrCreateLeaderboard also uses, so boards created
    // later get different ones.
    Fastest.Handle = Stats.NextLeaderboard++;
    Fastest.Name = "Fastest Run";
    Fastest.SortMethod = k_ELeaderboardSortMethodAscending;
    Fastest.DisplayType = k_ELeaderboardDisplayTypeTimeSeconds;
    // Entries need not be sorted, as ranks are worked out on reading. Ascending order puts Ash
    // (95) first, Birch (120) second and Cedar (150) third.
    Fastest.Entries = {{BirchID, 120, {}}, {AshID, 95, {3, 1, 4}}, {CedarID, 150, {}}};
    Stats.Leaderboards.push_back(Fastest);

    FSteamSimLeaderboard HighScore;
    HighScore.Handle = Stats.NextLeaderboard++;
    HighScore.Name = "High Score";
    HighScore.SortMethod = k_ELeaderboardSortMethodDescending;
    HighScore.DisplayType = k_ELeaderboardDisplayTypeNumeric;
    HighScore.Entries = {{AshID, 5000, {}}, {BirchID, 7000, {}}};
    Stats.Leaderboards.push_back(HighScore);
}

// Today's value first, each earlier day a little less.
void AddGlobalStats(FSteamSimUserStatsState& Stats)
{
    FSteamSimGlobalStat Steps;
    Steps.Name = "Steps";
    Steps.Int = 123456789012;
    FSteamSimGlobalStat Distance;
    Distance.Name = "Distance";
    Distance.bFloat = true;
    Distance.Float = 4567.25;
    for (int Day = 0; Day < HistoryDays; ++Day)
    {
        // Steps run from 5000 down to 4410 on day 59, Distance from 250.5 down to 191.5.
        Steps.IntHistory.push_back(5000 - 10 * Day);
        Distance.FloatHistory.push_back(250.5 - Day);
    }
    Stats.GlobalStats = {Steps, Distance};
    Stats.CurrentPlayers = 1234;
}
}

FSteamSimUserStatsState MakeDefaultSimUserStats(FSteamSimState& State)
{
    FSteamSimUserStatsState Stats;
    AddDefinitions(State, Stats);
    AddOtherUsers(Stats);
    AddLeaderboards(Stats);
    AddGlobalStats(Stats);
    return Stats;
}
