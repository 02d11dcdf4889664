// The "ISteamNews" Web API as the hosts see it: the feeds travel last, as a comma list.
#include "QuillonWebTestFixture.h"
#include "WebSteamNews.h"
#include "framework/GameInstance.h"

using FWebSteamNewsTest = FQuillonWebTest;

TEST_F(FWebSteamNewsTest, EachEndpointSendsItsRequestFromTheFunctionAndTheNode)
{
    UWebSteamNews* S = GameInstance->GetSubsystem<UWebSteamNews>();
    ASSERT_NE(S, nullptr);
    using FFeeds = std::vector<FString>;
    // A comma goes in front of each feed, not between feeds: {"a", "b"} becomes ",a,b" and is
    // escaped to %2Ca%2Cb. An empty list therefore sends no feeds parameter, while a list of one
    // empty string still sends a lone %2C; the two must not be treated alike. The feeds are the
    // third argument after the callback, yet follow enddate and count in the query.
    const FEndpointCase Cases[] = {
        {"GetNewsForApp sends no key and its feeds last", [S](auto& C) { S->GetNewsForApp(C, 480, 300, FFeeds{"a", "b"}, 1000, 5); },
         [](UObject* W) { return UQuillonWebAsyncActionGetNewsForApp::GetNewsForAppAsync(W, 480, 300, FFeeds{"a", "b"}, 1000, 5); },
         true, "GET /ISteamNews/GetNewsForApp/v2/?appid=480&maxlength=300&enddate=1000&count=5&feeds=%2Ca%2Cb", ""},
        {"GetNewsForApp without feeds", [S](auto& C) { S->GetNewsForApp(C, 480, 300, FFeeds{}, 1000, 5); },
         [](UObject* W) { return UQuillonWebAsyncActionGetNewsForApp::GetNewsForAppAsync(W, 480, 300, FFeeds{}, 1000, 5); }, true,
         "GET /ISteamNews/GetNewsForApp/v2/?appid=480&maxlength=300&enddate=1000&count=5", ""},
        {"GetNewsForApp with one empty feed", [S](auto& C) { S->GetNewsForApp(C, 480, 300, FFeeds{""}, 1000, 5); },
         [](UObject* W) { return UQuillonWebAsyncActionGetNewsForApp::GetNewsForAppAsync(W, 480, 300, FFeeds{""}, 1000, 5); }, true,
         "GET /ISteamNews/GetNewsForApp/v2/?appid=480&maxlength=300&enddate=1000&count=5&feeds=%2C", ""},
        {"GetNewsForAppAuthed", [S](auto& C) { S->GetNewsForAppAuthed(C, "K", 480, 300, FFeeds{"a"}, 1000, 5); },
         [](UObject* W) {
             // The authed call puts its key first and expects the partner host (false), where the
             // keyless rows above expect the public one (true). Its single feed still gets the
             // leading comma, giving %2Ca.
             return UQuillonWebAsyncActionGetNewsForAppAuthed::GetNewsForAppAuthedAsync(W, "K", 480, 300, FFeeds{"a"}, 1000, 5);
         },
         false, "GET /ISteamNews/GetNewsForAppAuthed/v2/?key=K&appid=480&maxlength=300&enddate=1000&count=5&feeds=%2Ca", ""},
    };
    ExpectEndpoints(Cases);
}
