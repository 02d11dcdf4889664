// The user-stats functions: those that forward to Steam, checked against the simulated Steam's
// call log, and those that convert, guard or build.
#include "QuillonTestFixture.h"
#include "UserStats.h"
#include "framework/GameInstance.h"
#include "media/Texture2D.h"
#include <algorithm>
#include <functional>

namespace
{
using namespace QuillonTestIDs;

// Checks the user-stats functions by running each against the simulated Steam and comparing its
// answer, its output parameters and the arguments in the call log. Plain forwarding calls are rows
// of a table that is run twice, once with the interface present and once with it disabled; the Say
// overloads turn results into text so that rows of different types compare alike. Behaviour beyond
// forwarding, such as buffer sizes, narrowing and icon textures, has its own tests. These prepare
// Steam's side with EditState or Script before the call, and clear the log where earlier calls
// would disturb a count.
FString Say(bool bValue) { return bValue ? "true" : "false"; }
FString Say(int32 Value) { return std::to_string(Value); }
// The %g format drops trailing zeros, so 12.5 reads "12.5" and 0.0f reads "0", the same as an
// integer zero.
FString Say(float Value) { return Printf("%g", Value); }
// The quotes make an empty string visible as ''. Pass an FString: a bare string literal would
// convert to bool and pick the first overload.
FString Say(const FString& Text) { return "'" + Text + "'"; }

// One row of the forwarding table. A function with output parameters packs its return value and
// outputs into one string, separated by spaces.
struct FForward
{
    // The name without the interface prefix. Two rows may share it, as the int and float forms of
    // GetStat do, because the log is cleared between rows.
    const char* Method;  // Steam's
    std::function<FString(UUserStats&)> Call;
    FString Arguments;  // as the call log shows them
    FString Answer;     // with the default simulated Steam
    FString Zero;       // without the user-stats interface
};

// Handle 1 is what the leaderboard rows expect in the log as the argument "1".
const FSteamLeaderboard FastestRun(1);

// Rows that change Steam's state come last, so the rows before them see the defaults.
std::vector<FForward> Forwards()
{
    // The user's id in the call log's own format, for rows whose expected arguments begin with it.
    const FString U = Logged(User);
    return {
        {"GetAchievement",
         [](UUserStats& S) {
             // Outputs start at a value the function should not leave behind. Here true must
             // become false, so an output that was never written shows up as a mismatch.
             bool bAchieved = true;
             const bool bKnown = S.GetAchievement("FIRST_STEPS", bAchieved);
             return Say(bKnown) + " " + Say(bAchieved);
         },
         "\"FIRST_STEPS\"", "true false", "false false"},
        {"GetAchievementAndUnlockTime",
         [](UUserStats& S) {
             bool bAchieved = true;
             // Starting at -1 separates a time that was written as 0 from one that was left
             // untouched.
             int32 Time = -1;
             const bool bKnown = S.GetAchievementAndUnlockTime("FIRST_STEPS", bAchieved, Time);
             return Say(bKnown) + " " + Say(bAchieved) + " " + Say(Time);
         },
         "\"FIRST_STEPS\"", "true false 0", "false false 0"},
        {"GetAchievementProgressLimits",
         [](UUserStats& S) {
             int32 Min = -1, Max = -1;
             const bool bKnown = S.GetAchievementProgressLimits("FIRST_STEPS", Min, Max);
             return Say(bKnown) + " " + Say(Min) + " " + Say(Max);
         },
         "\"FIRST_STEPS\", ptr, ptr", "true 0 100", "false 0 0"},
        {"GetAchievementProgressLimits",
         [](UUserStats& S) {
             // The float form is logged under the same Steam method name as the int form, so the
             // row is told apart by its achievement and its limits of 0 to 10.
             float Min = -1, Max = -1;
             const bool bKnown = S.GetAchievementProgressLimitsFloat("TREASURE_HUNTER", Min, Max);
             return Say(bKnown) + " " + Say(Min) + " " + Say(Max);
         },
         "\"TREASURE_HUNTER\", ptr, ptr", "true 0 10", "false 0 0"},
        {"GetNumAchievements", [](UUserStats& S) { return Say(S.GetNumAchievements()); }, "", "3", "0"},
        {"GetStat",
         [](UUserStats& S) {
             float Data = -1;
             const bool bKnown = S.GetStatFloat("Distance", Data);
             return Say(bKnown) + " " + Say(Data);
         },
         "\"Distance\"", "true 12.5", "false 0"},
        {"GetStat",
         [](UUserStats& S) {
             int32 Data = -1;
             const bool bKnown = S.GetStatInt("Steps", Data);
             return Say(bKnown) + " " + Say(Data);
         },
         "\"Steps\"", "true 40", "false 0"},
        {"GetUserAchievement",
         [](UUserStats& S) {
             bool bAchieved = true;
             const bool bKnown = S.GetUserAchievement(User, "SPEED_RUNNER", bAchieved);
             return Say(bKnown) + " " + Say(bAchieved);
         },
         U + ", \"SPEED_RUNNER\"", "true false", "false false"},
        {"GetUserAchievementAndUnlockTime",
         [](UUserStats& S) {
             bool bAchieved = true;
             int32 Time = -1;
             const bool bKnown = S.GetUserAchievementAndUnlockTime(User, "SPEED_RUNNER", bAchieved, Time);
             return Say(bKnown) + " " + Say(bAchieved) + " " + Say(Time);
         },
         U + ", \"SPEED_RUNNER\"", "true false 0", "false false 0"},
        {"GetUserStat",
         [](UUserStats& S) {
             float Data = -1;
             const bool bKnown = S.GetUserStatFloat(User, "Distance", Data);
             return Say(bKnown) + " " + Say(Data);
         },
         U + ", \"Distance\"", "true 12.5", "false 0"},
        {"GetUserStat",
         [](UUserStats& S) {
             int32 Data = -1;
             const bool bKnown = S.GetUserStatInteger(User, "Steps", Data);
             return Say(bKnown) + " " + Say(Data);
         },
         U + ", \"Steps\"", "true 40", "false 0"},
        {"GetAchievementName", [](UUserStats& S) { return Say(S.GetAchievementName(1)); }, "1", "'TREASURE_HUNTER'",
         "''"},
        {"GetLeaderboardEntryCount", [](UUserStats& S) { return Say(S.GetLeaderboardEntryCount(FastestRun)); }, "1",
         "3", "0"},
        {"GetLeaderboardSortMethod",
         [](UUserStats& S) { return Say(int32(S.GetLeaderboardSortMethod(FastestRun))); }, "1", "1", "0"},
        {"GetLeaderboardDisplayType",
         [](UUserStats& S) { return Say(int32(S.GetLeaderboardDisplayType(FastestRun))); }, "1", "2", "0"},
        {"GetLeaderboardName", [](UUserStats& S) { return Say(S.GetLeaderboardName(FastestRun)); }, "1",
         "'Fastest Run'", "''"},
        {"GetAchievementAchievedPercent",
         [](UUserStats& S) {
             // By default the percentages have not been received, so Steam itself answers false
             // here and both expected strings are "false 0".
             float Percent = -1;
             const bool bKnown = S.GetAchievementAchievedPercent("FIRST_STEPS", Percent);
             return Say(bKnown) + " " + Say(Percent);
         },
         "\"FIRST_STEPS\", ptr", "false 0", "false 0"},
        {"GetAchievementDisplayAttribute",
         [](UUserStats& S) { return Say(S.GetAchievementDisplayAttribute("FIRST_STEPS", "name")); },
         "\"FIRST_STEPS\", \"name\"", "'First Steps'", "''"},
        {"RequestCurrentStats", [](UUserStats& S) { return Say(S.RequestCurrentStats()); }, "", "true", "false"},
        {"IndicateAchievementProgress",
         [](UUserStats& S) { return Say(S.IndicateAchievementProgress("TREASURE_HUNTER", 3, 10)); },
         "\"TREASURE_HUNTER\", 3, 10", "true", "false"},
        {"SetAchievement", [](UUserStats& S) { return Say(S.SetAchievement("FIRST_STEPS")); }, "\"FIRST_STEPS\"",
         "true", "false"},
        {"ClearAchievement", [](UUserStats& S) { return Say(S.ClearAchievement("FIRST_STEPS")); }, "\"FIRST_STEPS\"",
         "true", "false"},
        {"SetStat", [](UUserStats& S) { return Say(S.SetStatFloat("Distance", 2.5f)); }, "\"Distance\", 2.5", "true",
         "false"},
        {"SetStat", [](UUserStats& S) { return Say(S.SetStatInt("Steps", 41)); }, "\"Steps\", 41", "true", "false"},
        // The session length reaches Steam as the double nearest the float, not as the float's text.
        {"UpdateAvgRateStat", [](UUserStats& S) { return Say(S.UpdateAvgRateStat("AverageSpeed", 3.0f, 0.1f)); },
         "\"AverageSpeed\", 3, 0.10000000149011612", "true", "false"},
        {"StoreStats", [](UUserStats& S) { return Say(S.StoreStats()); }, "", "true", "false"},
        {"ResetAllStats", [](UUserStats& S) { return Say(S.ResetAllStats(true)); }, "true", "true", "false"},
    };
}

class UserStatsTest : public FQuillonTest
{
protected:
    UUserStats& Stats() const { return *GameInstance->GetSubsystem<UUserStats>(); }

    // Steam's answers as they stand after a successful global-stats and percentages request.
    void ReceiveGlobals()
    {
        // Sets the flags directly instead of making the requests. History covers 60 days, which is
        // the most a history call can return in these tests.
        Sim.EditState([](FSteamSimState& State) {
            State.UserStats.bGlobalStatsReceived = true;
            State.UserStats.GlobalHistoryDays = 60;
            State.UserStats.bGlobalPercentagesReceived = true;
        });
    }
};

TEST_F(UserStatsTest, ForwardingFunctionsCallSteamOnceAndAnswerItsAnswer)
{
    // A missing subsystem must stop the test here, because Stats() dereferences the pointer
    // without checking it.
    ASSERT_NE(GameInstance->GetSubsystem<UUserStats>(), nullptr);
    EXPECT_EQ(Stats().GetSubsystemType(), ESteamSubsystem::UserStats);
    for (const FForward& Row : Forwards())
    {
        // Each row must see just its own call, so that the count of one below is meaningful even
        // where two rows share a method name.
        Sim.ClearCalls();
        EXPECT_EQ(Row.Call(Stats()), Row.Answer) << Row.Method;
        const std::vector<FSteamSimCall> Calls = Sim.GetCalls(FString("ISteamUserStats::") + Row.Method);
        // The count is asserted because the next line indexes the first call. It also catches a
        // function that asks Steam twice for one answer.
        ASSERT_EQ(Calls.size(), 1u) << Row.Method;
        EXPECT_EQ(Calls[0].Arguments, Row.Arguments) << Row.Method;
    }
}

TEST_F(UserStatsTest, EveryFunctionAnswersItsZeroValueWithoutTheInterface)
{
    // Only the user-stats interface is taken away; other interfaces stay up, which is why the log
    // check at the end filters by interface name.
    Sim.SetInterfaceEnabled(ESteamSimInterface::UserStats, false);
    for (const FForward& Row : Forwards())
        EXPECT_EQ(Row.Call(Stats()), Row.Zero) << Row.Method;

    // These functions fill arrays or several outputs and do not fit the table. Each output starts
    // with stale content that must be cleared even though Steam is never asked.
    FSteamLeaderboardEntry Entry;
    std::vector<int32> Details = {7};
    EXPECT_FALSE(Stats().GetDownloadedLeaderboardEntry(FSteamLeaderboardEntries(1), 0, Entry, {1, 2}, Details));
    EXPECT_TRUE(Details.empty());
    std::vector<float> History = {1.0f};
    EXPECT_EQ(Stats().GetGlobalStatHistoryFloat("Distance", 7, History), 0);
    EXPECT_TRUE(History.empty());
    FString Name = "stale";
    float Percent = 5.0f;
    bool bAchieved = true;
    EXPECT_EQ(Stats().GetMostAchievedAchievementInfo(Name, Percent, bAchieved), 0);
    EXPECT_EQ(Name, "");
    EXPECT_EQ(Percent, 0.0f);
    EXPECT_FALSE(bAchieved);
    EXPECT_EQ(Stats().GetAchievementIcon("FIRST_STEPS"), nullptr);
    // Calls on other interfaces are allowed, but no stats call and no image read may have
    // happened. GetAchievementIcon therefore has to stop before it reaches for pixels.
    for (const FSteamSimCall& Call : Sim.GetCalls())
        EXPECT_TRUE(Call.Interface != "ISteamUserStats" && !Call.Method.starts_with("GetImage")) << Call.Method;
}

TEST_F(UserStatsTest, AnUnrequestedUsersStatsAreSteamsFalseWithZeroOutputs)
{
    bool bAchieved = true;
    int32 UnlockTime = -1;
    // Ash's stats have not been requested, so Steam answers false, and the outputs preset to true
    // and -1 must come back as false and 0.
    EXPECT_FALSE(Stats().GetUserAchievementAndUnlockTime(Ash, "FIRST_STEPS", bAchieved, UnlockTime));
    EXPECT_FALSE(bAchieved);
    EXPECT_EQ(UnlockTime, 0);

    // Listing Ash as requested is the only change, so the different answers below come from Steam
    // and not from a cached failure.
    Sim.EditState([](FSteamSimState& State) { State.UserStats.Requested.push_back(Ash.Value); });
    EXPECT_TRUE(Stats().GetUserAchievementAndUnlockTime(Ash, "FIRST_STEPS", bAchieved, UnlockTime));
    EXPECT_TRUE(bAchieved);
    EXPECT_EQ(UnlockTime, 1700000000);
}

TEST_F(UserStatsTest, DisplayAttributeNeedsANameAndAKey)
{
    // An empty key or an empty name is answered locally with an empty string; the log check below
    // proves that neither call reached Steam.
    EXPECT_EQ(Stats().GetAchievementDisplayAttribute("FIRST_STEPS", ""), "");
    EXPECT_EQ(Stats().GetAchievementDisplayAttribute("", "name"), "");
    EXPECT_TRUE(Sim.GetCalls("GetAchievementDisplayAttribute").empty());
    // Scripts one null answer, which the next call must turn into an empty string. It is used up
    // there, so the "hidden" query after it gets the simulator's normal reply.
    Sim.Script("GetAchievementDisplayAttribute", {nullptr});
    EXPECT_EQ(Stats().GetAchievementDisplayAttribute("FIRST_STEPS", "desc"), "");
    EXPECT_EQ(Stats().GetAchievementDisplayAttribute("SPEED_RUNNER", "hidden"), "1");
}

TEST_F(UserStatsTest, AchievementIconIsATextureOfSteamsPixels)
{
    UTexture2D* Icon = Stats().GetAchievementIcon("FIRST_STEPS");
    ASSERT_NE(Icon, nullptr);
    EXPECT_EQ(Icon->GetSizeX(), 64);
    EXPECT_EQ(Icon->GetSizeY(), 64);
    const FSteamSimState State = Sim.GetState();
    const std::vector<uint8>& Pixels = State.Images.at(State.UserStats.Achievements[0].Icon).RGBA;
    // 64 by 64 pixels at four bytes each make 16384 bytes.
    EXPECT_EQ(Pixels.size(), 16384u);
    EXPECT_EQ(Icon->GetResourcePixels(), Pixels);
    EXPECT_EQ(Stats().GetAchievementIcon("NO_SUCH_ACHIEVEMENT"), nullptr);

    // The pixels are read through the utils interface, so without it there is no icon even though
    // the stats interface still works.
    Sim.SetInterfaceEnabled(ESteamSimInterface::Utils, false);
    EXPECT_EQ(Stats().GetAchievementIcon("FIRST_STEPS"), nullptr);
}

TEST_F(UserStatsTest, AnIconWhoseImageReadFailsIsAllZeros)
{
    // Makes the next pixel read report failure after the image has been found.
    Sim.Script("GetImageRGBA", {false});
    UTexture2D* Icon = Stats().GetAchievementIcon("SPEED_RUNNER");
    // A failed read still yields a texture of full size, and its buffer must hold zeros, not
    // leftover memory.
    ASSERT_NE(Icon, nullptr);
    const std::vector<uint8>& Pixels = Icon->GetResourcePixels();
    EXPECT_EQ(Pixels.size(), 16384u);
    EXPECT_TRUE(std::all_of(Pixels.begin(), Pixels.end(), [](uint8 Byte) { return Byte == 0; }));
}

TEST_F(UserStatsTest, DownloadedEntryDetailsAreSizedByTheInputArray)
{
    // A download of the fastest run: Ash with the details 3, 1, 4.
    const FSteamLeaderboardEntries Download(77);
    // The entry holds rank 1, score 95, three details and content handle 55. It is the sole entry
    // of download 77, so index 1 lies past the end.
    Sim.EditState([](FSteamSimState& State) {
        LeaderboardEntry_t Entry{Ash.ToCSteamID(), 1, 95, 3, 55};
        State.UserStats.Downloads[77] = {{Entry}, {{3, 1, 4}}};
    });
    struct FCase
    {
        int32 Index;
        // Only the length of the input array matters. It sets how many details Steam is asked for
        // and how long the output becomes.
        size_t DetailsGiven;
        bool bRead;
        std::vector<int32> Details;
        // Compared as the end of the logged text. The row with no details therefore checks just
        // the final count of 0 and leaves open how the empty buffer's pointer is logged.
        const char* Asked;  // the index and the details Steam is asked for, as logged
    };
    // Asking for 5 of 3 details gives 3, 1, 4, 0, 0. The failed read at index 1 still sizes the
    // output to the 2 asked for, filled with zeros.
    const FCase Cases[] = {
        {0, 3, true, {3, 1, 4}, "77, 0, ptr, ptr, 3"},
        {0, 5, true, {3, 1, 4, 0, 0}, "77, 0, ptr, ptr, 5"},
        {0, 0, true, {}, ", 0"},
        {1, 2, false, {0, 0}, "77, 1, ptr, ptr, 2"},
    };
    for (const FCase& Case : Cases)
    {
        Sim.ClearCalls();
        FSteamLeaderboardEntry Entry;
        // Six stale values, more than any case expects, show that the output is resized and not
        // just overwritten from the front.
        std::vector<int32> Details = {9, 9, 9, 9, 9, 9};
        // The input is filled with -7 so that it would be noticed if its contents leaked into the
        // output; unfilled details must read 0 instead.
        const std::vector<int32> Given(Case.DetailsGiven, -7);
        EXPECT_EQ(Stats().GetDownloadedLeaderboardEntry(Download, Case.Index, Entry, Given, Details), Case.bRead);
        EXPECT_EQ(Details, Case.Details) << Case.Asked;
        EXPECT_TRUE(Sim.GetCalls("GetDownloadedLeaderboardEntry").at(0).Arguments.ends_with(Case.Asked)) << Case.Asked;
        EXPECT_EQ(Entry, Case.bRead ? (FSteamLeaderboardEntry{Ash, 1, 95, 3, FSteamUGCHandle(55)})
                                    : FSteamLeaderboardEntry());
    }
}

TEST_F(UserStatsTest, GlobalIntegersKeepTheirLow32BitsAndDoublesBecomeTheNearestFloat)
{
    struct FCase
    {
        int64 Steam;
        int32 Script;
    };
    // 2^32 + 5 loses its high half and leaves 5. 0x180000000 leaves 0x80000000, the lowest int32.
    // -1 has all bits set and stays -1.
    const FCase Cases[] = {{(int64(1) << 32) + 5, 5}, {int64(0x180000000), INT32_MIN}, {-1, -1}};
    for (const FCase& Case : Cases)
    {
        Sim.EditState([&](FSteamSimState& State) {
            State.UserStats.bGlobalStatsReceived = true;
            State.UserStats.GlobalStats[0].Int = Case.Steam;
            State.UserStats.GlobalStats[1].Float = 0.1;
        });
        int32 Data = 0;
        EXPECT_TRUE(Stats().GetGlobalStatInt("Steps", Data));
        EXPECT_EQ(Data, Case.Script) << Case.Steam;
    }
    float Distance = 0.0f;
    EXPECT_TRUE(Stats().GetGlobalStatFloat("Distance", Distance));
    // The double 0.1 has no exact float, so the result must equal the literal 0.1f, which is
    // rounded the same way.
    EXPECT_EQ(Distance, 0.1f);
    int32 Data = 7;
    // Distance is kept as a float, so asking for an integer fails, and the stale 7 must be reset
    // to 0.
    EXPECT_FALSE(Stats().GetGlobalStatInt("Distance", Data)) << "a float stat";
    EXPECT_EQ(Data, 0);
}

TEST_F(UserStatsTest, HistoryHoldsTheDaysAskedForInSteamsOrder)
{
    ReceiveGlobals();
    std::vector<int32> Steps;
    // The returned number is how many days Steam filled, which can be less than the length of the
    // array.
    EXPECT_EQ(Stats().GetGlobalStatHistoryInt("Steps", 7, Steps), 7);
    EXPECT_EQ(Steps, (std::vector<int32>{5000, 4990, 4980, 4970, 4960, 4950, 4940}));
    // Steam takes the buffer size in bytes: 7 days of 8 bytes each are 56, although the script
    // array holds 4-byte integers.
    EXPECT_EQ(Sim.GetCalls("GetGlobalStatHistory").at(0).Arguments, "\"Steps\", ptr, 56");

    std::vector<float> Distance;
    // 62 days are asked for but only 60 exist. The answer is 60 while the array keeps 62 elements,
    // so callers must use the return value to tell real days from padding.
    EXPECT_EQ(Stats().GetGlobalStatHistoryFloat("Distance", 62, Distance), 60);
    ASSERT_EQ(Distance.size(), 62u);
    EXPECT_EQ(Distance[0], 250.5f);
    // The values fall by 1 a day, so index 59, the last one filled, holds 250.5 - 59 = 191.5.
    EXPECT_EQ(Distance[59], 191.5f);
    EXPECT_EQ(Distance[61], 0.0f) << "days Steam did not fill stay 0";
}

TEST_F(UserStatsTest, HistoryOfNoDaysAsksNothingAndAHugeOneIsBounded)
{
    ReceiveGlobals();
    // Zero and negative counts must be caught before they become an array size. INT32_MIN is
    // included because negating it overflows.
    for (int32 Days : {0, -3, INT32_MIN})
    {
        std::vector<float> Data = {1.0f};
        EXPECT_EQ(Stats().GetGlobalStatHistoryFloat("Distance", Days, Data), 0) << Days;
        EXPECT_TRUE(Data.empty()) << Days;
    }
    EXPECT_TRUE(Sim.GetCalls("GetGlobalStatHistory").empty());

    std::vector<int32> Steps;
    // The count is capped at 1048576 days before the buffer is allocated. At 8 bytes a day Steam
    // is told 8388608 bytes; INT32_MAX days would not fit a 32-bit byte count.
    EXPECT_EQ(Stats().GetGlobalStatHistoryInt("Steps", INT32_MAX, Steps), 60);
    EXPECT_EQ(Steps.size(), 1048576u);
    EXPECT_EQ(Sim.GetCalls("GetGlobalStatHistory").at(0).Arguments, "\"Steps\", ptr, 8388608");
}

TEST_F(UserStatsTest, PercentagesAreWalkedFromMostToLeastAchieved)
{
    ReceiveGlobals();
    FString Name;
    float Percent = 0.0f;
    bool bAchieved = true;
    std::vector<FString> Walked;
    // Each call returns an iterator to hand to the next, and -1 marks the end. The first valid
    // iterator is 0, so testing for a nonzero value would skip the whole list.
    for (int32 It = Stats().GetMostAchievedAchievementInfo(Name, Percent, bAchieved); It != -1;
         It = Stats().GetNextMostAchievedAchievementInfo(It, Name, Percent, bAchieved))
        Walked.push_back(Name + " " + Say(Percent) + " " + Say(bAchieved));
    EXPECT_EQ(Walked, (std::vector<FString>{"FIRST_STEPS 75.5 false", "TREASURE_HUNTER 12.25 false",
                                            "SPEED_RUNNER 3 false"}));
    EXPECT_EQ(Name, "") << "the call past the last one leaves the name empty";
    // The name buffer is 128 bytes long, including the terminating zero.
    EXPECT_EQ(Sim.GetCalls("GetMostAchievedAchievementInfo").at(0).Arguments, "0, ptr, 128, ptr, ptr");
}

TEST_F(UserStatsTest, AchievementNamesAreCutTo127Bytes)
{
    ReceiveGlobals();
    const std::string Long(200, 'A');
    // The 200-byte name is longer than the 128-byte buffer. It goes into the first achievement,
    // which is also the most achieved one and so comes back from the first call.
    Sim.EditState([&](FSteamSimState& State) { State.UserStats.Achievements[0].Name = Long; });
    FString Name;
    float Percent = 0.0f;
    bool bAchieved = false;
    EXPECT_EQ(Stats().GetMostAchievedAchievementInfo(Name, Percent, bAchieved), 0);
    // The last byte of the buffer goes to the terminator, which leaves 127. A cut name is still
    // reported as a success, with iterator 0.
    EXPECT_EQ(Name, Long.substr(0, 127));
}
}  // namespace
