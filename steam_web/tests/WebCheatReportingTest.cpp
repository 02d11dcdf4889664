// The "ICheatReportingService" Web API as the partner host sees it: every value in the JSON
// object, in the order the service reads them, whatever order scripts pass them in.
#include "QuillonWebTestFixture.h"
#include "WebCheatReporting.h"
#include "framework/GameInstance.h"

using FWebCheatReportingTest = FQuillonWebTest;

namespace
{
// The two ids differ only in their last digit, so a mix-up of player and reporter shows in the
// body. They are text because a double could not hold 17 such digits exactly.
constexpr const char* Player = "76561197960287930";
constexpr const char* Reporter = "76561197960287931";
}

TEST_F(FWebCheatReportingTest, EachEndpointSendsItsJsonObjectFromTheFunctionAndTheNode)
{
    UWebCheatReporting* S = GameInstance->GetSubsystem<UWebCheatReporting>();
    ASSERT_NE(S, nullptr);
    // Shared by the POST cases; GetCheatingReports is a GET and spells out its own request line.
    const FString Post = "POST /ICheatReportingService/";
    // Only the key travels outside input_json. Ids, times and parameters given as text come out as
    // bare numbers, so "77" is sent as 77, while descriptive text stays quoted. The bodies are
    // compared as whole strings, so a changed field order fails even when the JSON means the same.
    // A player id that is no number, like "me", is sent as 0 and does not stop the request.
    const FEndpointCase Cases[] = {
        {"EndSecureMultiplayerSession", [S](auto& C) { S->EndSecureMultiplayerSession(C, "K", Player, 480, "77"); },
         [](UObject* W) {
             // The player comes before the app here, and the session last, the same order as in
             // the object.
             return UQuillonWebAsyncActionEndSecureMultiplayerSession::EndSecureMultiplayerSessionAsync(W, "K", Player, 480,
                                                                                                        "77");
         },
         false, Post + "EndSecureMultiplayerSession/v1/",
         "key=K&" + InputJson(R"({"steamid":76561197960287930,"appid":480,"session_id":77})")},
        {"GetCheatingReports is a GET carrying input_json, the end before the beginning",
         [S](auto& C) { S->GetCheatingReports(C, "K", 480, 200, 100, "5", true, false, Player); },
         [](UObject* W) {
             // The end, 200, is passed and sent before the beginning, 100, while the ISteamApps
             // call of the same name takes the beginning first. Swapping them would still compile,
             // as both are plain numbers. The object goes into the query, so the body is empty.
             return UQuillonWebAsyncActionGetCheatingReports::GetCheatingReportsAsync(W, "K", 480, 200, 100, "5", true, false,
                                                                                      Player);
         },
         false,
         "GET /ICheatReportingService/GetCheatingReports/v1/?key=K&" +
             InputJson(R"({"appid":480,"timeend":200,"timebegin":100,"reportidmin":5,"includereports":true,)"
                       R"("includebans":false,"steamid":76561197960287930})"),
         ""},
        {"RemovePlayerGameBan sends the player and the app alone",
         [S](auto& C) { S->RemovePlayerGameBan(C, "K", Player, 480); },
         [](UObject* W) { return UQuillonWebAsyncActionRemovePlayerGameBan::RemovePlayerGameBanAsync(W, "K", Player, 480); },
         false, Post + "RemovePlayerGameBan/v1/", "key=K&" + InputJson(R"({"steamid":76561197960287930,"appid":480})")},
        {"ReportCheatData",
         [S](auto& C)
         {
             // The three times are passed as now, started and stopped. Their values, 1000, 900 and
             // 950, are not in rising order, so sorting or swapping them would show.
             S->ReportCheatData(C, "K", Player, 480, "C:/cheat.exe", "https://cheat.example", "1000", "900", "950", "aimbot",
                                11, 12, "13", "14");
         },
         [](UObject* W)
         {
             // Takes the same arguments as the function after the key, mixing text and integers:
             // the process ids are integers, while the times and the two cheat parameters are
             // text.
             return UQuillonWebAsyncActionReportCheatData::ReportCheatDataAsync(W, "K", Player, 480, "C:/cheat.exe",
                                                                                "https://cheat.example", "1000", "900", "950",
                                                                                "aimbot", 11, 12, "13", "14");
         },
         false, Post + "ReportCheatData/v1/",
         "key=K&" + InputJson(R"({"steamid":76561197960287930,"appid":480,"pathandfilename":"C:/cheat.exe",)"
                              R"("webcheaturl":"https://cheat.example","time_now":1000,"time_started":900,"time_stopped":950,)"
                              R"("cheatname":"aimbot","game_process_id":11,"cheat_process_id":12,"cheat_param_1":13,)"
                              R"("cheat_param_2":14})")},
        {"ReportCheatData without a URL keeps the others in order",
         [S](auto& C) { S->ReportCheatData(C, "K", Player, 480, "p", "", "1", "2", "3", "n", 4, 5, "6", "7"); },
         [](UObject* W)
         {
             // An empty URL removes "webcheaturl" instead of sending it empty. The numbers 1 to 7
             // follow the order of the arguments, so a value that slipped into the gap would put
             // the rest out of step in the body.
             return UQuillonWebAsyncActionReportCheatData::ReportCheatDataAsync(W, "K", Player, 480, "p", "", "1", "2", "3",
                                                                                "n", 4, 5, "6", "7");
         },
         false, Post + "ReportCheatData/v1/",
         "key=K&" + InputJson(R"({"steamid":76561197960287930,"appid":480,"pathandfilename":"p","time_now":1,)"
                              R"("time_started":2,"time_stopped":3,"cheatname":"n","game_process_id":4,"cheat_process_id":5,)"
                              R"("cheat_param_1":6,"cheat_param_2":7})")},
        {"ReportPlayerCheating takes the app first and sends the player first",
         [S](auto& C) { S->ReportPlayerCheating(C, "K", 480, Player, Reporter, "data", true, false, true, false, 3, 1700, 2); },
         [](UObject* W)
         {
             // The app, 480, is passed ahead of the player but sent after it, so the order of the
             // arguments cannot be copied into the object. The four flags alternate between true
             // and false, which makes a swap of neighbours visible: heuristic true, detection
             // false, playerreport true, noreportid false.
             return UQuillonWebAsyncActionReportPlayerCheating::ReportPlayerCheatingAsync(W, "K", 480, Player, Reporter, "data",
                                                                                          true, false, true, false, 3, 1700, 2);
         },
         false, Post + "ReportPlayerCheating/v1/",
         "key=K&" + InputJson(R"({"steamid":76561197960287930,"appid":480,"steamidreporter":76561197960287931,)"
                              R"("appData":"data","heuristic":true,"detection":false,"playerreport":true,"noreportid":false,)"
                              R"("gamemode":3,"suspicionstarttime":1700,"severity":2})")},
        {"RequestPlayerGameBan", [S](auto& C) { S->RequestPlayerGameBan(C, "K", Player, 480, "42", "wallhack", 3600, true); },
         [](UObject* W)
         {
             // The report id is text and is sent as the number 42. The duration and the delay flag
             // are passed as their own types and keep their places at the end.
             return UQuillonWebAsyncActionRequestPlayerGameBan::RequestPlayerGameBanAsync(W, "K", Player, 480, "42", "wallhack",
                                                                                          3600, true);
         },
         false, Post + "RequestPlayerGameBan/v1/",
         "key=K&" + InputJson(R"({"steamid":76561197960287930,"appid":480,"reportid":42,"cheatdescription":"wallhack",)"
                              R"("duration":3600,"delayban":true})")},
        {"RequestVacStatusForUser with a player id that is no number",
         [S](auto& C) { S->RequestVacStatusForUser(C, "K", "me", 480, "77"); },
         [](UObject* W)
         { return UQuillonWebAsyncActionRequestVacStatusForUser::RequestVacStatusForUserAsync(W, "K", "me", 480, "77"); },
         false, Post + "RequestVacStatusForUser/v1/", "key=K&" + InputJson(R"({"steamid":0,"appid":480,"session_id":77})")},
        {"StartSecureMultiplayerSession", [S](auto& C) { S->StartSecureMultiplayerSession(C, "K", Player, 480); },
         [](UObject* W) {
             // Starting a session needs just the player and the app; the calls that end one or ask
             // for its status also pass a session id.
             return UQuillonWebAsyncActionStartSecureMultiplayerSession::StartSecureMultiplayerSessionAsync(W, "K", Player,
                                                                                                            480);
         },
         false, Post + "StartSecureMultiplayerSession/v1/",
         "key=K&" + InputJson(R"({"steamid":76561197960287930,"appid":480})")},
    };
    // Has to be alive while the cases run, since the names checked below come from what it
    // captured.
    const FVerboseOnlineLog Log;
    ExpectEndpoints(Cases);
    // Nine cases cover eight methods, as ReportCheatData appears twice. The task names carry no
    // interface name, unlike the "Apps" in those of ISteamApps. There is no trace scope in this
    // loop, so the method is added to the failure message to show which name was missing.
    for (const char* Method :
         {"EndSecureMultiplayerSession", "GetCheatingReports", "RemovePlayerGameBan", "ReportCheatData", "ReportPlayerCheating",
          "RequestPlayerGameBan", "RequestVacStatusForUser", "StartSecureMultiplayerSession"})
        EXPECT_TRUE(Log.NamesTask(std::string("FOnlineAsyncTaskQuillonWeb") + Method)) << Method;
}
