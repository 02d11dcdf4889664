// The "ISteamLeaderboards" Web API as the partner host sees it: flags always sent, the steam ID
// between range and board, and score details byte for byte.
#include "QuillonWebTestFixture.h"
#include "WebLeaderboards.h"
#include "framework/GameInstance.h"
#include "framework/World.h"

using FWebLeaderboardsTest = FQuillonWebTest;

// Each case pairs the direct call with the node factory, both given the same arguments, and names
// the one request expected of them, so the two routes are held to the same text. The GET cases
// carry their fields in the request line and expect an empty body. The POST cases end the request
// line at the version and carry their fields in the body.
TEST_F(FWebLeaderboardsTest, EachEndpointSendsItsRequestFromTheFunctionAndTheNode)
{
    // One subsystem pointer serves the whole table: the lambdas for the direct calls copy it,
    // while those for the nodes take a world context and go through the static factories instead.
    UWebLeaderboards* S = GameInstance->GetSubsystem<UWebLeaderboards>();
    // A fatal assertion is needed here, because the lambdas below call through this pointer and
    // would dereference null if the test went on.
    ASSERT_NE(S, nullptr);
    using FBytes = std::vector<uint8>;
    using UFind = UQuillonWebAsyncActionFindOrCreateLeaderboard;
    using UEntries = UQuillonWebAsyncActionGetLeaderboardEntries;
    using UForGame = UQuillonWebAsyncActionGetLeaderboardsForGame;
    using UScore = UQuillonWebAsyncActionSetLeaderboardScore;
    // The cases append the method and its version with the trailing slash, and the form fields
    // follow as a separate string.
    const FString Post = "POST /ISteamLeaderboards/";
    const FString Get = "GET /ISteamLeaderboards/";
    // The expected strings are whole requests, so the order of the fields counts as much as their
    // values. An empty sort method and display type drop out, while the three flags are written
    // even when false. In GetLeaderboardEntries the steam ID is the last argument, yet it goes out
    // before leaderboardid, and a datarequest of 0 is still sent. A space is written as %20, not
    // as a plus sign.
    const FEndpointCase Cases[] = {
        {"DeleteLeaderboard", [S](auto& C) { S->DeleteLeaderboard(C, "K", 480, "Best Times"); },
         [](UObject* W) { return UQuillonWebAsyncActionDeleteLeaderboard::DeleteLeaderboardAsync(W, "K", 480, "Best Times"); },
         false, Post + "DeleteLeaderboard/v1/", "key=K&appid=480&name=Best%20Times"},
        {"FindOrCreateLeaderboard", [S](auto& C) { S->FindOrCreateLeaderboard(C, "K", 480, "b", "Ascending", "Numeric", true, false, true); },
         [](UObject* W) { return UFind::FindOrCreateLeaderboardAsync(W, "K", 480, "b", "Ascending", "Numeric", true, false, true); },
         false, Post + "FindOrCreateLeaderboard/v2/",
         "key=K&appid=480&name=b&sortmethod=Ascending&displaytype=Numeric&createifnotfound=true&onlytrustedwrites=false"
         "&onlyfriendsreads=true"},
        {"FindOrCreateLeaderboard still sends false flags", [S](auto& C) { S->FindOrCreateLeaderboard(C, "K", 480, "b", "", "", false, false, false); },
         [](UObject* W) { return UFind::FindOrCreateLeaderboardAsync(W, "K", 480, "b", "", "", false, false, false); }, false,
         Post + "FindOrCreateLeaderboard/v2/",
         "key=K&appid=480&name=b&createifnotfound=false&onlytrustedwrites=false&onlyfriendsreads=false"},
        {"GetLeaderboardEntries sends the steam ID between range and board",
         [S](auto& C) { S->GetLeaderboardEntries(C, "K", 480, 1, 10, 77, 2, "7"); },
         [](UObject* W) { return UEntries::GetLeaderboardEntriesAsync(W, "K", 480, 1, 10, 77, 2, "7"); }, false,
         Get + "GetLeaderboardEntries/v1/?key=K&appid=480&rangestart=1&rangeend=10&steamid=7&leaderboardid=77&datarequest=2", ""},
        {"GetLeaderboardEntries without a steam ID", [S](auto& C) { S->GetLeaderboardEntries(C, "K", 480, 1, 10, 77, 0, ""); },
         [](UObject* W) { return UEntries::GetLeaderboardEntriesAsync(W, "K", 480, 1, 10, 77, 0, ""); }, false,
         Get + "GetLeaderboardEntries/v1/?key=K&appid=480&rangestart=1&rangeend=10&leaderboardid=77&datarequest=0", ""},
        {"GetLeaderboardsForGame", [S](auto& C) { S->GetLeaderboardsForGame(C, "K", 480); },
         [](UObject* W) { return UForGame::GetLeaderboardsForGameAsync(W, "K", 480); }, false,
         Get + "GetLeaderboardsForGame/v2/?key=K&appid=480", ""},
        {"ResetLeaderboard", [S](auto& C) { S->ResetLeaderboard(C, "K", 480, 77); },
         [](UObject* W) { return UQuillonWebAsyncActionResetLeaderboard::ResetLeaderboardAsync(W, "K", 480, 77); }, false,
         Post + "ResetLeaderboard/v1/", "key=K&appid=480&leaderboardid=77"},
        {"SetLeaderboardScore sends its details last, byte for byte",
         [S](auto& C) { S->SetLeaderboardScore(C, "K", 480, 77, "7", 1500, FBytes{0x41, 0x00, 0x42}, "KeepBest"); },
         [](UObject* W) { return UScore::SetLeaderboardScoreAsync(W, "K", 480, 77, "7", 1500, FBytes{0x41, 0x00, 0x42}, "KeepBest"); },
         false, Post + "SetLeaderboardScore/v1/",
         "key=K&appid=480&leaderboardid=77&steamid=7&score=1500&scoremethod=KeepBest&details=A%00B"},
        {"SetLeaderboardScore with an ampersand and a high byte",
         [S](auto& C) { S->SetLeaderboardScore(C, "K", 480, 77, "7", -3, FBytes{0x26, 0xE9}, ""); },
         [](UObject* W) { return UScore::SetLeaderboardScoreAsync(W, "K", 480, 77, "7", -3, FBytes{0x26, 0xE9}, ""); }, false,
         Post + "SetLeaderboardScore/v1/", "key=K&appid=480&leaderboardid=77&steamid=7&score=-3&details=%26%E9"},
        {"SetLeaderboardScore without details", [S](auto& C) { S->SetLeaderboardScore(C, "K", 480, 77, "7", 0, FBytes{}, "ForceUpdate"); },
         [](UObject* W) { return UScore::SetLeaderboardScoreAsync(W, "K", 480, 77, "7", 0, FBytes{}, "ForceUpdate"); }, false,
         Post + "SetLeaderboardScore/v1/", "key=K&appid=480&leaderboardid=77&steamid=7&score=0&scoremethod=ForceUpdate"},
    };
    // The score cases pin the encoding of raw bytes. 0x41 0x00 0x42 becomes A%00B, so a zero byte
    // is escaped and does not end the value. 0x26 0xE9 becomes %26%E9: the ampersand cannot start
    // a new field, and the high byte stays one byte, where a conversion to UTF-8 would give
    // %C3%A9. Empty details leave the field out, but a score of 0 is sent.
    ExpectEndpoints(Cases);
}

// Sends one request through the function and one through a node, both with a recognisable key,
// then searches the captured log for the two task names and for the key.
TEST_F(FWebLeaderboardsTest, TasksReportTheirMethodAndNeverTheKey)
{
    // The log is set up before the first call, so that what the tasks write from their start
    // onwards can be found in it.
    const FVerboseOnlineLog Log;
    UWebLeaderboards* S = GameInstance->GetSubsystem<UWebLeaderboards>();
    S->SetLeaderboardScore(ReplyCallback(), "SECRET-KEY-123", 480, 77, "7", 1, {}, "");
    UQuillonWebAsyncAction* Node =
        UQuillonWebAsyncActionGetLeaderboardsForGame::GetLeaderboardsForGameAsync(World, "SECRET-KEY-123", 480);
    ASSERT_NE(Node, nullptr);
    // Binding the listener lets the node's reply count towards the two awaited below. The
    // function's reply comes through the callback passed to it.
    Node->OnCallback.AddUFunction(Listener, FName("OnReply"));
    // The requests finish asynchronously, so the log is read after both replies are in. The
    // assertion is fatal because a log read too early would say nothing about the tasks.
    ASSERT_TRUE(WaitForReplies(2));

    EXPECT_TRUE(Log.Contains("FOnlineAsyncTaskQuillonWebSetLeaderboardScore"));
    EXPECT_TRUE(Log.Contains("FOnlineAsyncTaskQuillonWebGetLeaderboardsForGame"));
    // This check has meaning because of the two above it: an empty log would pass it as well, but
    // they prove that both tasks did write to this one.
    EXPECT_FALSE(Log.Contains("SECRET-KEY-123"));
}
