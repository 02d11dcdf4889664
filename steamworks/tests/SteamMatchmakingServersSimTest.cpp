// The simulated server browser: requests answered from the client's pump (never inside the
// request), held and stepped delivery, and requests ended while answers are due or in progress.
#include "ISteamMatchmakingServers.h"
#include "SteamApi.h"
#include "SteamTestFixture.h"
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Writes down every answer as text.
class FHeardAnswers final : public ISteamMatchmakingServerListResponse,
                            public ISteamMatchmakingPingResponse,
                            public ISteamMatchmakingRulesResponse
{
public:
    void ServerResponded(HServerListRequest, int Server) override { Add("server " + std::to_string(Server)); }
    void ServerFailedToRespond(HServerListRequest, int Server) override { Add("failed " + std::to_string(Server)); }
    void RefreshComplete(HServerListRequest, EMatchMakingServerResponse) override { Add("complete"); }
    // Shares its name with the list's answer and is told apart by its parameters alone, so one
    // object can listen to lists, pings and rules at once.
    void ServerResponded(gameserveritem_t& Server) override { Add(std::string("ping ") + Server.ServerName); }
    void ServerFailedToRespond() override { Add("ping failed"); }
    void RulesResponded(const char* Rule, const char* Value) override { Add(std::string(Rule) + "=" + Value); }
    void RulesFailedToRespond() override { Add("rules failed"); }
    void RulesRefreshComplete() override { Add("rules complete"); }

    std::function<void()> OnServer;  // runs inside ServerResponded of a list
    std::vector<std::string> Heard;
    // Read by the cancelling thread while the pump may be adding to Heard. The vector itself has
    // no lock, so another thread must use this count and not Heard.size().
    std::atomic<int> Count{0};

private:
    void Add(std::string Text)
    {
        // The answer is stored and counted before the hook runs, so whoever the hook wakes already
        // finds it counted. rfind from position 0 is a prefix test: "server 0" runs the hook,
        // "failed 2" and "complete" do not.
        Heard.push_back(std::move(Text));
        ++Count;
        if (OnServer && Heard.back().rfind("server", 0) == 0)
            OnServer();
    }
};

class SteamMatchmakingServersSimTest : public FSteamTest
{
protected:
    MatchMakingKeyValuePair_t Pair(const char* Key, const char* Value)
    {
        // Zeroed first and copied to one byte short of the end, so even a text that fills the
        // field stays terminated.
        MatchMakingKeyValuePair_t Made{};
        std::strncpy(Made.Key, Key, sizeof(Made.Key) - 1);
        std::strncpy(Made.Value, Value, sizeof(Made.Value) - 1);
        return Made;
    }

    ISteamMatchmakingServers& Browser = *SteamMatchmakingServers();
    FHeardAnswers Heard;
};

TEST_F(SteamMatchmakingServersSimTest, AListIsAnsweredFromThePumpWithTheFiltersItWasHanded)
{
    MatchMakingKeyValuePair_t Pairs[] = {Pair("map", "arena"), Pair("secure", "")};
    // The request takes the address of a pointer to the pairs, which lie one after another, so one
    // pointer serves for both.
    MatchMakingKeyValuePair_t* Block = Pairs;
    HServerListRequest Request = Browser.RequestInternetServerList(480, &Block, 2, &Heard);
    ASSERT_NE(Request, nullptr);
    std::strcpy(Pairs[0].Value, "changed");  // Steam read the pairs during the call
    EXPECT_TRUE(Heard.Heard.empty()) << "never inside the request";

    SteamAPI_RunCallbacks();
    // A server that fails keeps its index, so the next one is 3, and the completion comes after
    // all of them.
    EXPECT_EQ(Heard.Heard, (std::vector<std::string>{"server 0", "server 1", "failed 2", "server 3", "complete"}));
    const gameserveritem_t* Arena = Browser.GetServerDetails(Request, 0);
    ASSERT_NE(Arena, nullptr);
    EXPECT_STREQ(Arena->ServerName, "Velmor Arena");
    EXPECT_EQ(Arena->NetAdr.IP, 0x0A000005u);
    // The four servers take 0 to 3, which makes 4 the first index past the end.
    EXPECT_EQ(Browser.GetServerDetails(Request, 4), nullptr);

    const FSteamSimServerListRequest Made = Sim.GetState().MatchmakingServers.Requests.at(0);
    EXPECT_EQ(Made.AppID, 480u);
    // Still "arena", although the caller's pair was overwritten after the request: the filters
    // were copied during the call.
    EXPECT_EQ(Made.Filters, (std::vector<FSteamSimServerRule>{{"map", "arena"}, {"secure", ""}}));
    EXPECT_EQ(Sim.GetCalls("RequestInternetServerList").at(0).Arguments, "480, [map=arena secure=], 2, ptr");
    Browser.ReleaseRequest(Request);
    EXPECT_EQ(Browser.GetServerDetails(Request, 0), nullptr);
}

TEST_F(SteamMatchmakingServersSimTest, HeldAnswersGoOnlyAsTheyAreLetThrough)
{
    Sim.HoldServerAnswers(true);
    Browser.RequestLANServerList(480, &Heard);
    SteamAPI_RunCallbacks();
    EXPECT_TRUE(Heard.Heard.empty());
    // The completion counts as an answer of its own, so one LAN server makes two.
    EXPECT_EQ(Sim.GetPendingServerAnswers(), 2);

    Sim.LetServerAnswersThrough(1);
    SteamAPI_RunCallbacks();
    // The second pump shows that letting one answer through is a single allowance, not one per
    // pump.
    SteamAPI_RunCallbacks();
    EXPECT_EQ(Heard.Heard, (std::vector<std::string>{"server 0"}));
    Sim.HoldServerAnswers(false);
    SteamAPI_RunCallbacks();
    EXPECT_EQ(Heard.Heard, (std::vector<std::string>{"server 0", "complete"}));
}

TEST_F(SteamMatchmakingServersSimTest, AnEndedRequestOrQueryHearsNothingMore)
{
    Sim.HoldServerAnswers(true);
    HServerListRequest Request = Browser.RequestInternetServerList(480, nullptr, 0, &Heard);
    // This query is never cancelled. It shows that ending its neighbours leaves it alone.
    Browser.ServerRules(0x0A000005, 27016, &Heard);
    const HServerQuery Ping = Browser.PingServer(0x0A000005, 27016, &Heard);
    // The one allowance goes to the oldest request, so the list has delivered server 0 before it
    // is cancelled.
    Sim.LetServerAnswersThrough(1);
    SteamAPI_RunCallbacks();
    Browser.CancelQuery(Request);
    Browser.CancelServerQuery(Ping);
    Sim.HoldServerAnswers(false);
    SteamAPI_RunCallbacks();
    // After server 0 only the rules arrive. The cancelled list does not even get its "complete",
    // and the ping gets neither answer nor failure.
    EXPECT_EQ(Heard.Heard, (std::vector<std::string>{"server 0", "mp_timelimit=20", "sv_gravity=800",
                                                     "rules complete"}));
    EXPECT_NE(Browser.GetServerDetails(Request, 0), nullptr) << "cancelled, not yet released";
    EXPECT_TRUE(Sim.GetState().MatchmakingServers.Requests.at(0).bCancelled);
}

TEST_F(SteamMatchmakingServersSimTest, PingAndRulesOfServersThatDoNotAnswerFail)
{
    Browser.PingServer(0x0A000006, 27016, &Heard);  // the duel server
    Browser.PingServer(0x0A000007, 27016, &Heard);  // does not answer
    Browser.PingServer(0, 27016, &Heard);           // nobody there
    Browser.ServerRules(0x0A000007, 27016, &Heard);
    SteamAPI_RunCallbacks();
    // Queries are answered in the order they were made. A server that stays silent and an address
    // with no server both end as a failure, so the caller is not left waiting.
    EXPECT_EQ(Heard.Heard,
              (std::vector<std::string>{"ping Velmor Duel", "ping failed", "ping failed", "rules failed"}));
}

TEST_F(SteamMatchmakingServersSimTest, EndingARequestWaitsForAnAnswerInProgress)
{
    HServerListRequest Request = Browser.RequestLANServerList(480, &Heard);
    std::atomic<bool> bInside{false}, bAnswerDone{false}, bDoneWhenCancelReturned{false};
    std::atomic<int> HeardWhenCancelReturned{-1};
    // Keeps the answer open for 50 ms after signalling, so that the cancel arrives while it is
    // still running.
    Heard.OnServer = [&] {
        bInside.store(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        bAnswerDone.store(true);
    };
    std::thread Canceller([&] {
        // Cancelling before the answer had begun would test nothing, so the thread waits for the
        // signal.
        while (!bInside.load())
            std::this_thread::yield();
        Browser.CancelQuery(Request);
        // Read straight after the cancel returns: true only if the cancel waited for the running
        // answer to finish.
        bDoneWhenCancelReturned.store(bAnswerDone.load());
        HeardWhenCancelReturned.store(Heard.Count.load());
    });
    SteamAPI_RunCallbacks();
    Canceller.join();
    // Gives anything still queued a chance to arrive wrongly after the cancel.
    SteamAPI_RunCallbacks();
    EXPECT_TRUE(bDoneWhenCancelReturned.load());
    // Compared with the count at the cancel's return rather than a fixed number, so it holds
    // whether or not "complete" got in first.
    EXPECT_EQ(Heard.Count.load(), HeardWhenCancelReturned.load()) << "nothing starts after the cancel returned";
    EXPECT_EQ(Heard.Heard.front(), "server 0");
}
}  // namespace
