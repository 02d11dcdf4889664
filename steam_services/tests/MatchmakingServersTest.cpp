// The server browser's callback-delegate forms: server lists as Steam answers them, ping and rules
// of one server, the filters handed to Steam, and what happens without Steam's interface.
#include "MatchmakingServersTestFixture.h"
#include "QuillonText.h"
#include "core/PlatformTime.h"
#include "object/GarbageCollection.h"

namespace
{
// The ping serves as the end-of-list signal: its callback can come only after the list ahead of it
// has finished, so no wait on the list's 1000 s time-out is needed. One full item is then checked
// field by field.
TEST_F(FMatchmakingServersTest, AListPassesOnTheAppsServersOnTheGameThreadAndEndsAtItsRefresh)
{
    FServerHeard Heard;
    FPingHeard Pinged;
    Servers().RequestInternetServerList(Heard.Bind<FOnGameServerItemCallback>(), 480, 1000.0f, 50, false, nullptr);
    // Queued behind the list, the ping runs once the list is done, long before the list's time-out.
    Servers().PingServer(Pinged.Bind<FOnPingServerCallback>(), "10.0.0.5", 27016);
    ASSERT_TRUE(PumpUntil([&] { return !Pinged.Heard.empty(); }));
    EXPECT_TRUE(Released());
    // This list runs to its own end, and one cancel is still expected beside its release.
    EXPECT_EQ(Sim.GetCalls("CancelQuery").size(), 1u);

    // The other app's server is neither passed on nor counted; the one that did not answer is.
    EXPECT_EQ(Names(Heard), (std::vector<FString>{"Velmor Arena", "Velmor Duel", "Velmor Quiet"}));
    for (const auto& Each : Heard.Heard)
        EXPECT_EQ(Each.Thread, "GameThread");
    const FGameServerItem& Arena = std::get<0>(Heard.Heard[0].Args);
    EXPECT_EQ(Arena.MapName, "arena");
    EXPECT_EQ(Arena.GameDescription, "Velmor");
    EXPECT_EQ(Arena.GameTags, "ctf,eu");
    EXPECT_EQ(Arena.SteamServerAddr.IP, "10.0.0.5");
    EXPECT_EQ(Arena.SteamServerAddr.Port, 27015);
    EXPECT_EQ(Arena.SteamServerAddr.QueryPort, 27016);
    EXPECT_EQ(Arena.SteamServerAddr.ConnectionAddressString, "10.0.0.5:27015");
    const CSteamID ArenaID(400101, 0, k_EAccountTypeGameServer, k_EUniversePublic);
    // The peer-to-peer address is the server's 64-bit Steam ID written as text; the SteamID field
    // checked below carries the same number unconverted.
    EXPECT_EQ(Arena.SteamServerAddr.SteamP2PAddr, QuillonText::FromUInt64(ArenaID.ToUint64()));
    EXPECT_EQ(Arena.Ping, 40);
    EXPECT_EQ(Arena.Players, 5);
    EXPECT_EQ(Arena.MaxPlayers, 16);
    EXPECT_EQ(Arena.BotPlayers, 1);
    EXPECT_EQ(Arena.ServerVersion, 102);
    EXPECT_FALSE(Arena.bPassword);
    EXPECT_TRUE(Arena.bSecure);
    EXPECT_EQ(Arena.SteamID, ArenaID.ToUint64());
    EXPECT_EQ(Arena.AppID, 480u);
    EXPECT_EQ(Arena.NetAdr.IP, 0x0A000005u);
    EXPECT_TRUE(Arena.bHadSuccessfulResponse);
    EXPECT_FALSE(std::get<0>(Heard.Heard[2].Args).bHadSuccessfulResponse);
}

TEST_F(FMatchmakingServersTest, MaxResultsAndNonResponsiveServersBoundWhatIsPassedOn)
{
    struct FCase
    {
        int32 MaxResults;
        bool bIgnoreNonResponsive;
        std::vector<FString> Expected;
    };
    // With a limit of 1 the list stops after Arena although more servers match. In the last row
    // the limit of 3 leaves room for Velmor Quiet, so it is the flag that drops it.
    const FCase Cases[] = {
        // Done at the first tick; the request is ended before any server is passed on.
        {0, false, {}},
        {1, false, {"Velmor Arena"}},
        {3, true, {"Velmor Arena", "Velmor Duel"}},
    };
    // A running total is needed because the call log is not cleared between rows: the third row
    // must wait for a third release, or it would be satisfied by the first two.
    size_t Requests = 0;
    for (const FCase& Case : Cases)
    {
        FServerHeard Heard;
        Servers().RequestInternetServerList(Heard.Bind<FOnGameServerItemCallback>(), 480, 1000.0f, Case.MaxResults,
                                            Case.bIgnoreNonResponsive, nullptr);
        ++Requests;
        ASSERT_TRUE(PumpUntil([&] { return Released(Requests); })) << Case.MaxResults;
        // Late servers get a few frames to show up before the names are compared; without them the
        // empty first row would pass before anything could arrive.
        PumpFrames();
        EXPECT_EQ(Names(Heard), Case.Expected) << Case.MaxResults << " " << Case.bIgnoreNonResponsive;
    }
}

TEST_F(FMatchmakingServersTest, AServerWithoutANameIsPassedOnAsItsAddressAndLANListsTakeNoFilters)
{
    UServerFilter* Filter = MakeFilter();
    Filter->AddFilterMap("lan_party");
    FServerHeard Heard;
    Servers().RequestLANServerList(Heard.Bind<FOnGameServerItemCallback>(), 480, 1000.0f, 10, false, Filter);
    ASSERT_TRUE(PumpUntil([&] { return Released(); }));
    EXPECT_EQ(Names(Heard), (std::vector<FString>{"192.168.1.20:27015"}));
    // Steam's LAN call is logged with just the app and one pointer, so the "lan_party" filter has
    // no argument to travel in.
    EXPECT_EQ(Sim.GetCalls("RequestLANServerList").at(0).Arguments, "480, ptr");
    EXPECT_FALSE(Filter->IsRooted()) << "a request was issued with it";
}

TEST_F(FMatchmakingServersTest, SteamIsHandedACopyOfTheFiltersAsTheRequestLeavesTheQueue)
{
    UServerFilter* Filter = MakeFilter();
    Filter->AddFilterMap("arena");
    Filter->AddFilterSecure();
    FServerHeard Heard;
    Servers().RequestFavoritesServerList(Heard.Bind<FOnGameServerItemCallback>(), 480, 1000.0f, 10, false, Filter);
    ASSERT_TRUE(PumpUntil([&] { return Released(); }));
    EXPECT_FALSE(Filter->IsRooted());
    // The simulated Steam's own record of the request is compared by content, which a logged "ptr"
    // could not show. The filters must keep the order in which they were added.
    const std::vector<FSteamSimServerListRequest> Made = Sim.GetState().MatchmakingServers.Requests;
    ASSERT_EQ(Made.size(), 1u);
    EXPECT_EQ(Made[0].List, ESteamSimServerList::Favorites);
    EXPECT_EQ(Made[0].Filters, (std::vector<FSteamSimServerRule>{{"map", "arena"}, {"secure", ""}}));
    EXPECT_EQ(Names(Heard), (std::vector<FString>{"Velmor Arena"}));
}

TEST_F(FMatchmakingServersTest, AFilterCollectedBeforeTheRequestLeavesTheQueueGivesAnUnfilteredRequest)
{
    // A weak pointer is held so that the test itself does not keep the filter alive, and so that
    // its collection can be observed.
    TWeakObjectPtr<UServerFilter> Filter = MakeFilter();
    Filter->AddFilterMap("arena");
    FServerHeard Heard;
    Servers().RequestHistoryServerList(Heard.Bind<FOnGameServerItemCallback>(), 480, 1000.0f, 10, false, Filter.Get());
    // MakeFilter roots the object; while it stays rooted, garbage collection would not take it.
    Filter->RemoveFromRoot();
    CollectGarbage();
    // The rest proves nothing unless the filter is really gone, so the test stops here if it is
    // not.
    ASSERT_FALSE(Filter.IsValid());
    ASSERT_TRUE(PumpUntil([&] { return Released(); }));
    EXPECT_EQ(Sim.GetCalls("RequestHistoryServerList").at(0).Arguments, "480, null, 0, ptr");
    EXPECT_EQ(Names(Heard), (std::vector<FString>{"Velmor Duel"}));
}

TEST_F(FMatchmakingServersTest, PingsAServerAtTheAddressItsTextNames)
{
    struct FCase
    {
        const char* Ip;
        const char* Logged;
        bool bAnswered;
        const char* Name;
    };
    const FCase Cases[] = {
        {"10.0.0.6", "167772166, 27016, ptr", true, "Velmor Duel"},
        {"10.0.0.7", "167772167, 27016, ptr", false, ""},  // does not answer
        {"300.1.1.1", "0, 27016, ptr", false, ""},         // a part above 255: address 0
    };
    for (const FCase& Case : Cases)
    {
        // Clearing per row makes at(0) this row's ping and keeps an earlier row's cancel from
        // satisfying the wait at the end of the loop.
        Sim.ClearCalls();
        FPingHeard Heard;
        Servers().PingServer(Heard.Bind<FOnPingServerCallback>(), Case.Ip, 27016);
        ASSERT_TRUE(PumpUntil([&] { return !Heard.Heard.empty(); })) << Case.Ip;
        EXPECT_EQ(Sim.GetCalls("PingServer").at(0).Arguments, Case.Logged);
        EXPECT_EQ(std::get<1>(Heard.Heard[0].Args), Case.bAnswered) << Case.Ip;
        EXPECT_EQ(std::get<0>(Heard.Heard[0].Args).ServerName, Case.Name) << Case.Ip;
        EXPECT_EQ(Heard.Heard[0].Thread, "GameThread");
        // The query may be cancelled after the callback has run, so the cancel is waited for
        // instead of being read at once.
        EXPECT_TRUE(WaitUntil([&] { return !Sim.GetCalls("CancelServerQuery").empty(); })) << "ended with its task";
    }
}

TEST_F(FMatchmakingServersTest, RulesArriveOneByOneAndArePassedOnTogether)
{
    FRulesHeard Heard;
    Servers().ServerRules(Heard.Bind<FOnServerRulesCallback>(), "10.0.0.5", 27016);
    ASSERT_TRUE(PumpUntil([&] { return !Heard.Heard.empty(); }));
    EXPECT_TRUE(std::get<1>(Heard.Heard[0].Args));
    // Both rules are in the first callback's vector, which shows they were gathered until Steam
    // said it was done.
    EXPECT_EQ(std::get<0>(Heard.Heard[0].Args),
              (std::vector<FGameServerRule>{{"mp_timelimit", "20"}, {"sv_gravity", "800"}}));
}

TEST_F(FMatchmakingServersTest, WithoutTheInterfaceNothingIsQueuedOrCalledBack)
{
    Sim.SetInterfaceEnabled(ESteamSimInterface::MatchmakingServers, false);
    // Calls made while the fixture was set up are dropped, so the loop at the end judges the three
    // requests alone.
    Sim.ClearCalls();
    FServerHeard Listed;
    FPingHeard Pinged;
    FRulesHeard Ruled;
    Servers().RequestInternetServerList(Listed.Bind<FOnGameServerItemCallback>(), 480, 10.0f, 10, false, nullptr);
    Servers().PingServer(Pinged.Bind<FOnPingServerCallback>(), "10.0.0.5", 27016);
    Servers().ServerRules(Ruled.Bind<FOnServerRulesCallback>(), "10.0.0.5", 27016);
    PumpFrames();
    EXPECT_TRUE(Listed.Heard.empty());
    EXPECT_TRUE(Pinged.Heard.empty());
    EXPECT_TRUE(Ruled.Heard.empty());
    EXPECT_EQ(Servers().CurrentServerListTask, nullptr);
    for (const FSteamSimCall& Call : Sim.GetCalls())
        EXPECT_NE(Call.Interface, "ISteamMatchmakingServers") << Call.Method;
}

// The clock is the test's, so the rules query times out exactly when the test says.
class FMatchmakingServersClockTest : public FMatchmakingServersTest
{
protected:
    void SetUp() override
    {
        // The manual clock starts before the base set-up, so times read there and in the test come
        // from one clock; TearDown undoes the two in reverse order.
        FPlatformTime::UseManualClock(1000.0);
        FMatchmakingServersTest::SetUp();
    }
    void TearDown() override
    {
        FMatchmakingServersTest::TearDown();
        FPlatformTime::UseRealClock();
    }
};

TEST_F(FMatchmakingServersClockTest, RulesOfAServerThatDoesNotAnswerEndByTheTimeOutUnreported)
{
    FRulesHeard Heard;
    Servers().ServerRules(Heard.Bind<FOnServerRulesCallback>(), "10.0.0.7", 27016);
    // Both conditions are needed: before the queue has sent the query there are no pending answers
    // either, and the clock would be advanced too early.
    ASSERT_TRUE(PumpUntil([&] { return Sim.GetPendingServerAnswers() == 0 && Issued("ServerRules"); }));
    FPlatformTime::AdvanceManualSeconds(10.0);
    PumpFrames();
    EXPECT_TRUE(Sim.GetCalls("CancelServerQuery").empty()) << "10 s is not past the 10 s time-out";

    // 10.5 s have now passed in total. The comparison is strict, so this step and not the previous
    // one ends the query.
    FPlatformTime::AdvanceManualSeconds(0.5);
    ASSERT_TRUE(PumpUntil([&] { return !Sim.GetCalls("CancelServerQuery").empty(); }));
    PumpFrames();
    // Unlike a ping without an answer, which calls back with false, the timed-out rules query
    // never reaches the script.
    EXPECT_TRUE(Heard.Heard.empty());
}
}  // namespace
