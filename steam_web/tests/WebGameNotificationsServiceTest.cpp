// The "IGameNotificationsService" Web API as the partner host sees it: every value in the JSON
// object, the session key spelt as each method expects it.
#include "QuillonWebTestFixture.h"
#include "WebGameNotificationsService.h"
#include "framework/GameInstance.h"

using FWebGameNotificationsServiceTest = FQuillonWebTest;

namespace
{
// Passed as text but expected in the JSON as a bare number, which is why the expected strings
// below spell the digits out instead of using this constant.
constexpr const char* Player = "76561197960287930";
}

// Drives the function and the node of each endpoint with equal arguments and expects the same
// request from both. Most of what the table guards is conversion: which texts turn into numbers,
// which stay quoted, and which vanish when empty.
TEST_F(FWebGameNotificationsServiceTest, EachEndpointSendsItsJsonObjectFromTheFunctionAndTheNode)
{
    UWebGameNotificationsService* S = GameInstance->GetSubsystem<UWebGameNotificationsService>();
    // Checked up front because each function lambda in the table calls through this pointer.
    ASSERT_NE(S, nullptr);
    using UCreate = UQuillonWebAsyncActionCreateSession;
    using UBatch = UQuillonWebAsyncActionDeleteSessionBatch;
    using UEnumerate = UQuillonWebAsyncActionEnumerateSessionsForApp;
    // Creating, deleting and updating sessions and requesting notifications use this prefix, so
    // their parameters are expected in the body. Enumerating sessions and reading their details
    // use the GET prefix below, with the parameters in the query.
    const FString Post = "POST /IGameNotificationsService/";
    const FString Get = "GET /IGameNotificationsService/";
    // Session and context ids are read as numbers: "5" gives 5, "12abc" gives the leading 12, and
    // an empty id gives 0 and is still sent. The users and sessions lists stay quoted texts, so
    // "[1,2]" is expected as a JSON string and not as an array. Empty title, users and language
    // lose their keys, while false flags are written. UpdateSession spells its key sessionID where
    // DeleteSession and DeleteSessionBatch use sessionid; making the spelling uniform would fail a
    // case.
    const FEndpointCase Cases[] = {
        {"CreateSession", [S](auto& C) { S->CreateSession(C, "K", 480, "123", "Your turn", "[1,2]", Player); },
         [](UObject* W) { return UCreate::CreateSessionAsync(W, "K", 480, "123", "Your turn", "[1,2]", Player); }, false,
         Post + "CreateSession/v1/",
         "key=K&" +
             InputJson(R"({"appid":480,"context":123,"title":"Your turn","users":"[1,2]","steamid":76561197960287930})")},
        {"CreateSession without title or users", [S](auto& C) { S->CreateSession(C, "K", 480, "123", "", "", Player); },
         [](UObject* W) { return UCreate::CreateSessionAsync(W, "K", 480, "123", "", "", Player); }, false,
         Post + "CreateSession/v1/", "key=K&" + InputJson(R"({"appid":480,"context":123,"steamid":76561197960287930})")},
        {"DeleteSession", [S](auto& C) { S->DeleteSession(C, "K", "5", 480, Player); },
         [](UObject* W) { return UQuillonWebAsyncActionDeleteSession::DeleteSessionAsync(W, "K", "5", 480, Player); }, false,
         Post + "DeleteSession/v1/", "key=K&" + InputJson(R"({"sessionid":5,"appid":480,"steamid":76561197960287930})")},
        {"DeleteSessionBatch", [S](auto& C) { S->DeleteSessionBatch(C, "K", "5", 480); },
         [](UObject* W) { return UBatch::DeleteSessionBatchAsync(W, "K", "5", 480); }, false, Post + "DeleteSessionBatch/v1/",
         "key=K&" + InputJson(R"({"sessionid":5,"appid":480})")},
        {"DeleteSessionBatch reads the number that leads an id", [S](auto& C) { S->DeleteSessionBatch(C, "K", "12abc", 480); },
         [](UObject* W) { return UBatch::DeleteSessionBatchAsync(W, "K", "12abc", 480); }, false,
         Post + "DeleteSessionBatch/v1/", "key=K&" + InputJson(R"({"sessionid":12,"appid":480})")},
        {"DeleteSessionBatch sends an empty id as 0", [S](auto& C) { S->DeleteSessionBatch(C, "K", "", 480); },
         [](UObject* W) { return UBatch::DeleteSessionBatchAsync(W, "K", "", 480); }, false, Post + "DeleteSessionBatch/v1/",
         "key=K&" + InputJson(R"({"sessionid":0,"appid":480})")},
        {"EnumerateSessionsForApp", [S](auto& C) { S->EnumerateSessionsForApp(C, "K", 480, Player, true, false, "english"); },
         [](UObject* W) { return UEnumerate::EnumerateSessionsForAppAsync(W, "K", 480, Player, true, false, "english"); },
         false,
         Get + "EnumerateSessionsForApp/v1/?key=K&" +
             InputJson(R"({"appid":480,"steamid":76561197960287930,"include_all_user_messages":true,)"
                       R"("include_auth_user_message":false,"language":"english"})"),
         ""},
        {"EnumerateSessionsForApp with both flags false",
         [S](auto& C) { S->EnumerateSessionsForApp(C, "K", 480, Player, false, false, ""); },
         [](UObject* W) { return UEnumerate::EnumerateSessionsForAppAsync(W, "K", 480, Player, false, false, ""); }, false,
         Get + "EnumerateSessionsForApp/v1/?key=K&" +
             InputJson(R"({"appid":480,"steamid":76561197960287930,"include_all_user_messages":false,)"
                       R"("include_auth_user_message":false})"),
         ""},
        {"GetSessionDetailsForApp", [S](auto& C) { S->GetSessionDetailsForApp(C, "K", "[5,6]", 480, "english"); },
         [](UObject* W) {
             // The session list comes before the app id in this call, and the expected JSON keeps
             // that order: sessions, then appid, then language.
             return UQuillonWebAsyncActionGetSessionDetailsForApp::GetSessionDetailsForAppAsync(W, "K", "[5,6]", 480,
                                                                                                "english");
         },
         false,
         Get + "GetSessionDetailsForApp/v1/?key=K&" + InputJson(R"({"sessions":"[5,6]","appid":480,"language":"english"})"),
         ""},
        {"RequestNotifications", [S](auto& C) { S->RequestNotifications(C, "K", Player, 480); },
         [](UObject* W) { return UQuillonWebAsyncActionRequestNotifications::RequestNotificationsAsync(W, "K", Player, 480); },
         false, Post + "RequestNotifications/v1/", "key=K&" + InputJson(R"({"steamid":76561197960287930,"appid":480})")},
        {"UpdateSession sends its key as sessionID",
         [S](auto& C) { S->UpdateSession(C, "K", "5", 480, "Title", "[1]", Player); },
         [](UObject* W)
         { return UQuillonWebAsyncActionUpdateSession::UpdateSessionAsync(W, "K", "5", 480, "Title", "[1]", Player); },
         false, Post + "UpdateSession/v1/",
         "key=K&" + InputJson(R"({"sessionID":5,"appid":480,"title":"Title","users":"[1]","steamid":76561197960287930})")},
    };
    // Placed ahead of the requests because it is searched for their task names afterwards.
    const FVerboseOnlineLog Log;
    ExpectEndpoints(Cases);
    // DeleteSession is also the start of DeleteSessionBatch, so both are listed and each is looked
    // up under its own full name.
    for (const char* Method : {"CreateSession", "DeleteSession", "DeleteSessionBatch", "EnumerateSessionsForApp",
                               "GetSessionDetailsForApp", "RequestNotifications", "UpdateSession"})
        EXPECT_TRUE(Log.NamesTask(std::string("FOnlineAsyncTaskQuillonWeb") + Method)) << Method;
}
