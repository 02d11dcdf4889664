// The "ISteamApps" Web API as the hosts see it, and the app list read from its reply.
#include "QuillonWebTestFixture.h"
#include "WebApps.h"
#include "core/PlatformTime.h"
#include "framework/GameInstance.h"
#include "framework/World.h"

using FWebAppsTest = FQuillonWebTest;

TEST_F(FWebAppsTest, EachEndpointSendsItsRequestFromTheFunctionAndTheNode)
{
    UWebApps* A = GameInstance->GetSubsystem<UWebApps>();
    ASSERT_NE(A, nullptr);
    // The flag after the two calls picks the host, and just the two GetServersAtAddress cases use
    // the public one. Empty strings are left out of the query, and when nothing remains the "?"
    // goes too. Other values are sent even when they look like defaults, such as includebans=false
    // and reportidmin=-1. Text is percent-encoded, so a backslash becomes %5C and a space %20.
    // SetAppBuildLive is a GET with an empty body like the rest.
    const FEndpointCase Cases[] = {
        {"GetAppBetas", [A](auto& C) { A->GetAppBetas(C, "K", 480); },
         [](UObject* W) { return UQuillonAppsAsyncActionGetAppBetas::GetAppBetasAsync(W, "K", 480); }, false,
         "GET /ISteamApps/GetAppBetas/v1/?key=K&appid=480", ""},
        {"GetAppBuilds", [A](auto& C) { A->GetAppBuilds(C, "K", 480, 10); },
         [](UObject* W) { return UQuillonAppsAsyncActionGetAppBuilds::GetAppBuildsAsync(W, "K", 480, 10); }, false,
         "GET /ISteamApps/GetAppBuilds/v1/?key=K&appid=480&count=10", ""},
        {"GetAppDepotVersions", [A](auto& C) { A->GetAppDepotVersions(C, "K", 480); },
         [](UObject* W) { return UQuillonAppsAsyncActionGetAppDepotVersions::GetAppDepotVersionsAsync(W, "K", 480); }, false,
         "GET /ISteamApps/GetAppDepotVersions/v1/?key=K&appid=480", ""},
        {"GetCheatingReports", [A](auto& C) { A->GetCheatingReports(C, "K", 480, 100, 200, true, false, -1); },
         [](UObject* W) {
             // The node takes its arguments in the function's order. The two times differ and so
             // do the two flags, so a swap within either pair would change the query.
             return UQuillonAppsAsyncActionGetCheatingReports::GetCheatingReportsAsync(W, "K", 480, 100, 200, true, false, -1);
         },
         false, "GET /ISteamApps/GetCheatingReports/v1/?key=K&appid=480&timebegin=100&timeend=200&includereports=true&includebans=false&reportidmin=-1", ""},
        {"GetPlayersBanned", [A](auto& C) { A->GetPlayersBanned(C, "K", 480); },
         [](UObject* W) { return UQuillonAppsAsyncActionGetPlayersBanned::GetPlayersBannedAsync(W, "K", 480); }, false,
         "GET /ISteamApps/GetPlayersBanned/v1/?key=K&appid=480", ""},
        {"GetServerList", [A](auto& C) { A->GetServerList(C, "K", "\\appid\\480", 5); },
         [](UObject* W) { return UQuillonAppsAsyncActionGetServerList::GetServerListAsync(W, "K", "\\appid\\480", 5); }, false,
         "GET /ISteamApps/GetServerList/v1/?key=K&filter=%5Cappid%5C480&limit=5", ""},
        {"GetServersAtAddress", [A](auto& C) { A->GetServersAtAddress(C, "10.0.0.1:27015"); },
         [](UObject* W) { return UQuillonAppsAsyncActionGetServersAtAddress::GetServersAtAddressAsync(W, "10.0.0.1:27015"); },
         true, "GET /ISteamApps/GetServersAtAddress/v1/?addr=10.0.0.1%3A27015", ""},
        {"GetServersAtAddress without an address", [A](auto& C) { A->GetServersAtAddress(C, ""); },
         [](UObject* W) { return UQuillonAppsAsyncActionGetServersAtAddress::GetServersAtAddressAsync(W, ""); }, true,
         "GET /ISteamApps/GetServersAtAddress/v1/", ""},
        {"SetAppBuildLive", [A](auto& C) { A->SetAppBuildLive(C, "K", 480, 9, "beta", "a note"); },
         [](UObject* W) { return UQuillonAppsAsyncActionSetAppBuildLive::SetAppBuildLiveAsync(W, "K", 480, 9, "beta", "a note"); },
         false, "GET /ISteamApps/SetAppBuildLive/v1/?key=K&appid=480&buildid=9&betaKey=beta&description=a%20note", ""},
        {"SetAppBuildLive without beta or description", [A](auto& C) { A->SetAppBuildLive(C, "K", 480, 9, "", ""); },
         [](UObject* W) { return UQuillonAppsAsyncActionSetAppBuildLive::SetAppBuildLiveAsync(W, "K", 480, 9, "", ""); }, false,
         "GET /ISteamApps/SetAppBuildLive/v1/?key=K&appid=480&buildid=9", ""},
        {"UpToDateCheck", [A](auto& C) { A->UpToDateCheck(C, 480, 3); },
         [](UObject* W) { return UQuillonAppsAsyncActionUpToDateCheck::UpToDateCheckAsync(W, 480, 3); }, false,
         "GET /ISteamApps/UpToDateCheck/v1/?appid=480&version=3", ""},
    };
    // Each case here has a node, so each must bring two identical requests to its host and none to
    // the other.
    ExpectEndpoints(Cases);
}

TEST_F(FWebAppsTest, TheAppListFunctionSendsItsKeyAndTheNodeNone)
{
    // One appid is a number and the other a string; both must end up as plain text in the list.
    Public.SetReply(200, R"({"applist":{"apps":[{"appid":10,"name":"Counter"},{"appid":"20","name":"Second"}]}})");
    GameInstance->GetSubsystem<UWebApps>()->GetAppList(AppListCallback(), "K");
    // The factory takes no key, so its request has no query at all, unlike the function's.
    UQuillonAppsAsyncActionGetAppList* Node = UQuillonAppsAsyncActionGetAppList::GetAppListAsync(World);
    ASSERT_NE(Node, nullptr);
    // Must be bound before the wait below, as a report made with nothing bound would reach no one.
    Node->OnCallback.AddUFunction(Listener, FName("OnAppList"));
    ASSERT_TRUE(WaitForReplies(2));

    const std::vector<FSeenWebRequest> Seen = Public.Seen();
    ASSERT_EQ(Seen.size(), 2u);
    // These two checks count on the requests arriving in the order they were sent, the function's
    // first.
    EXPECT_EQ(Seen[0].Method + " " + Seen[0].Target, "GET /ISteamApps/GetAppList/v2/?key=K");
    EXPECT_EQ(Seen[1].Method + " " + Seen[1].Target, "GET /ISteamApps/GetAppList/v2/");
    // The numeric id reads "10" here, without the six decimals that ParseJson gives a number.
    const std::vector<FWebAppsGetAppList> Expected{{"10", "Counter"}, {"20", "Second"}};
    // Both replies carry the same list, so it does not matter which of the two was reported first.
    for (size_t I = 0; I < 2; ++I)
    {
        EXPECT_EQ(Listener->AppLists[I], Expected);
        EXPECT_TRUE(Listener->AppListFlags[I]);
    }
}

TEST_F(FWebAppsTest, AnAppListThatTimesOutIsEmptyAndFailed)
{
    // The clock is frozen before the send, so the request's start falls at 100 and the jump to 115
    // makes it 15 seconds old. That has to reach the default timeout that SetUp puts back; a
    // longer default needs a larger jump.
    FPlatformTime::UseManualClock(100.0);
    GameInstance->GetSubsystem<UWebApps>()->GetAppList(AppListCallback(), "K");
    FPlatformTime::SetManualSeconds(115.0);
    ASSERT_TRUE(WaitForReplies(1));
    // A timeout still calls back, with no apps and the flag false, so a script waiting for the
    // list is not left hanging.
    EXPECT_TRUE(Listener->AppLists[0].empty());
    EXPECT_FALSE(Listener->AppListFlags[0]);
}

// Reading the body is a static function, so these cases need neither the engine nor a server.
TEST(WebAppsGetAppList, ReadsEveryArrayOfTheAppList)
{
    struct FCase
    {
        const char* Name;
        const char* Body;
        std::vector<FWebAppsGetAppList> Expected;
    };
    // Under "applist" the arrays are read in turn and joined, and members that are not arrays,
    // like "n", are skipped. An object with a field missing or of the wrong kind still gives an
    // entry with that field empty: {"appid":7,"name":true} becomes "7" and no name.
    const FCase Cases[] = {
        {"apps in reply order", R"({"applist":{"apps":[{"appid":10,"name":"A"},{"appid":20,"name":"B"}]}})",
         {{"10", "A"}, {"20", "B"}}},
        {"every array, whatever its name", R"({"applist":{"x":[{"appid":1}],"n":3,"y":[{"name":"N"}]}})",
         {{"1", ""}, {"", "N"}}},
        {"elements that are not objects are passed over", R"({"applist":{"apps":[5,"s",null,{"appid":7,"name":true}]}})",
         {{"7", ""}}},
        {"a 64-bit app id keeps its digits", R"({"applist":{"apps":[{"appid":76561197960287930}]}})",
         {{"76561197960287930", ""}}},
        {"not JSON", "<html>", {}},
        {"no applist", R"({"apps":[{"appid":1}]})", {}},
        {"applist is not an object", R"({"applist":[{"appid":1}]})", {}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // An unreadable body and a list without apps both come back empty, so the result alone
        // does not tell them apart.
        EXPECT_EQ(FOnlineAsyncTaskQuillonWebAppsGetAppList::ReadAppList(Case.Body), Case.Expected);
    }
}

TEST_F(FWebAppsTest, AnUnreadableAppListReplyStillCarriesTheTransportFlag)
{
    // The status is 200 and only the body is bad. The flag therefore stays true beside an empty
    // list, and a script cannot take the flag as proof that apps were read.
    Public.SetReply(200, "not json");
    GameInstance->GetSubsystem<UWebApps>()->GetAppList(AppListCallback(), "");
    ASSERT_TRUE(WaitForReplies(1));
    EXPECT_TRUE(Listener->AppLists[0].empty());
    EXPECT_TRUE(Listener->AppListFlags[0]);
    // An empty key is left out altogether, so the target is the same as the node's.
    EXPECT_EQ(Public.Seen()[0].Target, "/ISteamApps/GetAppList/v2/");
}

TEST_F(FWebAppsTest, TasksReportTheirEndpointAndNeverTheKey)
{
    // Made before the sends, so that lines written while the tasks start are captured as well as
    // those at their end.
    const FVerboseOnlineLog Log;
    UWebApps* Apps = GameInstance->GetSubsystem<UWebApps>();
    // The three calls cover a keyed request with a plain reply, the app list with its own callback
    // type, and a request that has no key.
    Apps->GetAppBetas(ReplyCallback(), "SECRET-KEY-123", 480);
    Apps->GetAppList(AppListCallback(), "SECRET-KEY-123");
    Apps->UpToDateCheck(ReplyCallback(), 480, 3);
    // Waits for two plain replies and one app list together. The checks below need the tasks to
    // have finished, above all the last one, since a missing key proves nothing before the lines
    // are written.
    ASSERT_TRUE(WaitForReplies(3));

    EXPECT_TRUE(Log.Contains("FOnlineAsyncTaskQuillonWebAppsGetAppBetas"));
    EXPECT_TRUE(Log.Contains("FOnlineAsyncTaskQuillonWebAppsGetAppList"));
    EXPECT_TRUE(Log.Contains("FOnlineAsyncTaskQuillonWebAppsUpToDateCheck"));
    EXPECT_FALSE(Log.Contains("SECRET-KEY-123"));
}
