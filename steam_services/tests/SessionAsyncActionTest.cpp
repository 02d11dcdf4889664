#include "QuillonTestFixture.h"
#include "SessionAsyncActions.h"
#include "SteamSimMatchmakingState.h"
#include "core/Log.h"
#include "object/GarbageCollection.h"
#include "online/OnlineSubsystemStandIn.h"

namespace
{
using FFound = std::vector<FSteamSessionResult>;

// MakeCreate and MakeFind only build nodes, RunCreate and RunFind also activate them and wait, and
// Host leaves a started session behind for tests that need one.
class FSessionNodesTest : public FQuillonTest
{
protected:
    void SetUp() override
    {
        FQuillonTest::SetUp();
        StandIn = FOnlineSubsystemStandIn::GetDefault();
        ASSERT_NE(StandIn, nullptr);
        // Several tests count the messages exactly, so entries left by an earlier test would break
        // them.
        FScriptMessages::ClearEntries();
    }

    FOnlineSessionStandIn& Controls() const { return StandIn->GetSessions(); }
    IOnlineSessionPtr Sessions() const { return StandIn->GetSessionInterface(); }

    // Nothing is requested from the engine here. The 4 is the number of public connections, which
    // the first test reads back from the session's settings.
    UQuillonCreateSession* MakeCreate(const FSteamSessionSettingsMap& Settings = {}, const FString& Name = "Alpha",
                                      bool bUseLAN = false)
    {
        return UQuillonCreateSession::CreateQuillonSession(World, Settings, Name, 4, bUseLAN, true, true, true, false,
                                                           false, true, true, false, 5.0f);
    }
    UQuillonFindSession* MakeFind(const FSteamSessionSearchSettingsMap& Settings = {}, bool bUseLAN = false,
                                  ESteamSessionFindType Type = ESteamSessionFindType::Listen, bool bEmptyOnly = false)
    {
        return UQuillonFindSession::FindQuillonSessions(World, Settings, 10, bUseLAN, Type, bEmptyOnly, false, 5.0f);
    }

    // Activates a create node, as the engine would, and ticks until it reports.
    FString RunCreate(UQuillonCreateSession* Node)
    {
        TScriptRecorder<> Success, Failure;
        Success.Listen(Node->OnSuccess);
        Failure.Listen(Node->OnFailure);
        // Both recorders are already listening, so a report made inside Activate is heard too.
        Node->Activate();
        WaitUntil([&] { return !Success.Heard.empty() || !Failure.Heard.empty(); }, 1.0);
        // Only a single report on one event counts. A timeout, a repeated report or a report on
        // both events gives "none", so a test expecting "success" or "failure" also checks that
        // the node spoke once.
        return Success.Heard.size() == 1 && Failure.Heard.empty()   ? "success"
               : Failure.Heard.size() == 1 && Success.Heard.empty() ? "failure"
                                                                    : "none";
    }
    // Must run while completions are not held and creates are not refused, or the ASSERT fails.
    // That ASSERT ends only this helper, not the calling test.
    void Host(const FSteamSessionSettingsMap& Settings = {}, const FString& Name = "Alpha", bool bUseLAN = false)
    {
        ASSERT_EQ(RunCreate(MakeCreate(Settings, Name, bUseLAN)), "success");
        TickFrames(1);  // the start
    }
    // Activates a find node and ticks until it reports: its results, or none when it never does.
    std::optional<FFound> RunFind(UQuillonFindSession* Node)
    {
        // An empty optional means that no report came within half a second, while an empty vector
        // means that the node reported and had found nothing. Tests rely on the difference.
        TScriptRecorder<const FFound&> Heard;
        Heard.Listen(Node->OnCallback);
        Node->Activate();
        if (!WaitUntil([&] { return !Heard.Heard.empty(); }, 0.5))
            return std::nullopt;
        EXPECT_EQ(Heard.Heard.size(), 1u);
        return Heard.LastData();
    }
    // An empty SessionId leaves SessionInfo null, which stands for a result without a valid
    // session. The fixed ping of 12 reappears in the expected messages.
    static FOnlineSessionSearchResult ScriptedResult(const FString& SessionId, int32 OpenConnections)
    {
        FOnlineSessionSearchResult Result;
        if (!SessionId.empty())
            Result.Session.SessionInfo = std::make_shared<FOnlineSessionInfo>(SessionId);
        Result.Session.NumOpenPublicConnections = OpenConnections;
        Result.PingInMs = 12;
        return Result;
    }

    FOnlineSubsystemStandIn* StandIn = nullptr;
};

// Returns null when the key is absent. The pointer points into Result, so it is good only while
// Result lives and its settings are unchanged.
const FSteamSessionSetting* SettingNamed(const FSteamSessionResult& Result, const FString& Key)
{
    for (const FSteamSessionSetting& Setting : Result.SessionSettings)
        if (Setting.Key == Key)
            return &Setting;
    return nullptr;
}
}  // namespace

TEST_F(FSessionNodesTest, CreateHostsTheGameSessionUnderTheScriptsNameAndAFindShowsIt)
{
    // The map's key names the setting, so the inner "ignored" must not show up. The bool is there
    // to be converted to an integer, and the entry with the empty key to be skipped.
    UQuillonCreateSession* Node =
        MakeCreate({{"RANKED", {"ignored", true}}, {"MAP", {"", FString("Harbour")}}, {"", {"", int32(9)}}});
    ASSERT_NE(Node, nullptr);
    EXPECT_EQ(Sessions()->GetNumSessions(), 0) << "the factory asked for the session";
    EXPECT_EQ(RunCreate(Node), "success");
    TickFrames(1);

    FNamedOnlineSession* Session = Sessions()->GetNamedSession(NAME_GameSession);
    ASSERT_NE(Session, nullptr);
    // InProgress rather than merely created: the node asks for a start once the create has
    // succeeded.
    EXPECT_EQ(Session->SessionState, EOnlineSessionState::InProgress);
    const FOnlineSessionSettings& Settings = Session->SessionSettings;
    EXPECT_EQ(Settings.NumPublicConnections, 4);
    EXPECT_TRUE(Settings.bAllowJoinInProgress);
    EXPECT_TRUE(Settings.bUseLobbiesIfAvailable) << "follows bUsesPresence";
    EXPECT_FALSE(Settings.bIsDedicated);
    FString Owning;
    EXPECT_TRUE(Settings.Get("OWNINGNAME", Owning));
    EXPECT_EQ(Owning, "Alpha");
    const FOnlineSessionSetting* Ranked = Settings.Settings.Find("RANKED");
    ASSERT_NE(Ranked, nullptr);
    // A script's true is stored as the int32 1, not as a bool, and the find below reads it back in
    // the same form.
    EXPECT_EQ(Ranked->Data, FVariantData(int32(1)));
    EXPECT_EQ(Ranked->AdvertisementType, EOnlineDataAdvertisementType::ViaOnlineService);
    EXPECT_EQ(Ranked->ID, -1);
    // The three are RANKED, MAP and the OWNINGNAME that the node adds itself.
    EXPECT_EQ(Settings.Settings.Num(), 3) << "an empty key is skipped";

    std::optional<FFound> Found = RunFind(MakeFind());
    ASSERT_TRUE(Found && Found->size() == 1);
    const FSteamSessionResult& Result = (*Found)[0];
    // The find takes the owner's name from the OWNINGNAME setting, so the script's name is shown.
    EXPECT_EQ(Result.Result.OnlineResult.Session.OwningUserName, "Alpha");
    ASSERT_NE(SettingNamed(Result, "RANKED"), nullptr);
    EXPECT_EQ(SettingNamed(Result, "RANKED")->Value, FSteamSessionValue(int32(1)));
    EXPECT_EQ(SettingNamed(Result, "MAP")->Value, FSteamSessionValue(FString("Harbour")));
    ASSERT_EQ(FScriptMessages::GetEntries().size(), 1u);
    EXPECT_EQ(FScriptMessages::GetEntries()[0].Message, "Found a session (Alpha). Ping is 0");
    EXPECT_EQ(FScriptMessages::GetEntries()[0].Verbosity, ELogVerbosity::Log);
}

TEST_F(FSessionNodesTest, CreateFailsWithoutTheEngineOrWhenTheEngineSaysNo)
{
    const std::vector<std::pair<const char*, std::function<void()>>> Cases = {
        {"no online subsystem", [] { FOnlineSubsystemModule::Get()->SetDefaultSubsystem(nullptr); }},
        {"no session interface", [this] { StandIn->SetSessionInterfaceAbsent(true); }},
        {"refused", [this] { Controls().SetRefused(EOnlineSessionRequest::Create, true); }},
        {"unsuccessful", [this] { Host(); }},  // the name is taken
    };
    for (const auto& [Name, Arrange] : Cases)
    {
        TearDown();
        SetUp();
        Arrange();
        EXPECT_EQ(RunCreate(MakeCreate()), "failure") << Name;
    }
}

TEST_F(FSessionNodesTest, ACreateThatTheEngineFailsLaterReportsFailure)
{
    // With completions held, the request itself succeeds and its outcome waits for CompleteHeld,
    // which separates a late failure from a refused request.
    Controls().SetHoldCompletions(true);
    TScriptRecorder<> Failure;
    UQuillonCreateSession* Node = MakeCreate();
    Failure.Listen(Node->OnFailure);
    Node->Activate();
    Controls().CompleteHeld(false);
    TickFrames(1);
    EXPECT_EQ(Failure.Heard.size(), 1u);
    EXPECT_EQ(Failure.Heard[0].Thread, "GameThread");
    // Holding is still on, so a start request would be waiting here. Zero shows that a failed
    // create is not followed by a start.
    EXPECT_EQ(Controls().NumHeld(), 0) << "a start was asked for";
}

TEST_F(FSessionNodesTest, ANodeCollectedBeforeTheCompletionIsNeverCalled)
{
    Controls().SetHoldCompletions(true);
    UQuillonCreateSession* Node = MakeCreate();
    Node->Activate();
    // The node is released, marked and collected while its create is still pending, so the
    // completion arrives after its receiver has gone.
    Node->SetReadyToDestroy();
    Node->MarkAsGarbage();
    CollectGarbage();
    Controls().CompleteHeld(true);
    TickFrames(1);
    // The session exists, so the completion did go through. The missing start request below then
    // shows that no handler of the node ran.
    ASSERT_NE(Sessions()->GetNamedSession(NAME_GameSession), nullptr);
    EXPECT_EQ(Controls().NumHeld(), 0) << "the collected node asked for a start";
}

// Expected lists the parameters in the order in which the search holds them, and the comparison
// checks that order as well as the values.
TEST_F(FSessionNodesTest, SearchParametersFollowTheNodesArgumentsAndScriptEntriesReplaceThem)
{
    struct FCase
    {
        ESteamSessionFindType Type;
        FSteamSessionSearchSettingsMap Settings;
        std::vector<std::pair<FString, FOnlineSessionSearchParam>> Expected;
    };
    // Flags made by the node are the int32 1, except PRESENCESEARCH, which is a true bool. Both
    // use Equals and the ID -1.
    const FOnlineSessionSearchParam One{FVariantData(int32(1)), EOnlineComparisonOp::Equals, -1};
    const FOnlineSessionSearchParam Presence{FVariantData(true), EOnlineComparisonOp::Equals, -1};
    // In the third row the script's EMPTYONLY of 0 replaces the node's 1 and keeps its place in
    // the list. In the last row LEVEL is appended with its own comparison, its true becomes 1, and
    // the empty key is skipped.
    const std::vector<FCase> Cases = {
        {ESteamSessionFindType::Listen, {}, {{"PRESENCESEARCH", Presence}, {"EMPTYONLY", One}}},
        {ESteamSessionFindType::Dedicated, {}, {{"DEDICATEDONLY", One}, {"EMPTYONLY", One}}},
        {ESteamSessionFindType::Dedicated,
         {{"EMPTYONLY", {0, int32(0)}}},
         {{"DEDICATEDONLY", One}, {"EMPTYONLY", {FVariantData(int32(0)), EOnlineComparisonOp::Equals, -1}}}},
        {ESteamSessionFindType::Listen,
         {{"LEVEL", {EOnlineComparisonOp::GreaterThan, true}}, {"", {0, FString("x")}}},
         {{"PRESENCESEARCH", Presence},
          {"EMPTYONLY", One},
          {"LEVEL", {FVariantData(int32(1)), EOnlineComparisonOp::GreaterThan, -1}}}},
    };
    for (const FCase& Case : Cases)
    {
        UQuillonFindSession* Node = MakeFind(Case.Settings, false, Case.Type, true);
        Node->Activate();
        // The search object is there as soon as Activate returns, so its parameters can be read
        // before any frame is ticked.
        ASSERT_TRUE(Node->SearchObject);
        EXPECT_EQ(Node->SearchObject->MaxSearchResults, 10);
        std::vector<std::pair<FString, FOnlineSessionSearchParam>> Params;
        for (const auto& [Name, Param] : Node->SearchObject->QuerySettings.SearchParams)
            Params.emplace_back(Name.ToString(), Param);
        EXPECT_EQ(Params, Case.Expected);
        // Gives this row's search a frame to finish before the next row starts one.
        TickFrames(1);
    }
}

TEST_F(FSessionNodesTest, FoundSessionsKeepTheirOpenPlacesUnlessALobbySaysOtherwise)
{
    // The first result has no session info and the second an id that is not a number. Neither
    // names a lobby, so their open places, 3 and 5, must come through as they are.
    FOnlineSessionSearchResult Float = ScriptedResult("", 3);
    Float.Session.SessionSettings.Set("SPEED", 1.5f, EOnlineDataAdvertisementType::ViaOnlineService);
    Float.Session.SessionSettings.Set("OWNINGNAME", FString(""), EOnlineDataAdvertisementType::ViaOnlineService);
    Float.Session.OwningUserName = "Host";
    Controls().SetScriptedSearchResults({Float, ScriptedResult("not a number", 5)});

    std::optional<FFound> Found = RunFind(MakeFind());
    ASSERT_TRUE(Found && Found->size() == 2);
    // A float setting is listed under its key but its value is not carried over: 1.5 reads as the
    // int32 0, not as 1.
    EXPECT_EQ(SettingNamed((*Found)[0], "SPEED")->Value, FSteamSessionValue(int32(0)));
    EXPECT_EQ((*Found)[0].Result.OnlineResult.Session.OwningUserName, "Host") << "an empty OWNINGNAME is no name";
    EXPECT_EQ((*Found)[0].Result.OnlineResult.Session.NumOpenPublicConnections, 3) << "InvalidSession";
    EXPECT_EQ((*Found)[1].Result.OnlineResult.Session.NumOpenPublicConnections, 5);
    ASSERT_EQ(FScriptMessages::GetEntries().size(), 2u);
    EXPECT_EQ(FScriptMessages::GetEntries()[0].Message, "Found a session (Host). Ping is 12");
}

TEST_F(FSessionNodesTest, AnOwningNameIsAnArgumentOfTheMessageNeverItsFormat)
{
    // If the name were taken as the format, its percent signs would be read as conversions without
    // arguments. The message must show them letter for letter.
    FOnlineSessionSearchResult Result = ScriptedResult("", 1);
    Result.Session.SessionSettings.Set("OWNINGNAME", FString("%s%n%d"), EOnlineDataAdvertisementType::ViaOnlineService);
    Controls().SetScriptedSearchResults({Result});
    ASSERT_TRUE(RunFind(MakeFind()));
    ASSERT_EQ(FScriptMessages::GetEntries().size(), 1u);
    EXPECT_EQ(FScriptMessages::GetEntries()[0].Message, "Found a session (%s%n%d). Ping is 12");
}

// Covers two kinds of failure that differ for a script: without a subsystem or interface the node
// stays silent, while a refused search reports an empty list.
TEST_F(FSessionNodesTest, FindWithoutTheEngineNeverReportsAndARefusedOneReportsNothingFound)
{
    FOnlineSubsystemModule::Get()->SetDefaultSubsystem(nullptr);
    UQuillonFindSession* Node = MakeFind();
    EXPECT_EQ(RunFind(Node), std::nullopt);
    // The silent node is still registered with the game instance, so it stays alive after doing
    // nothing.
    EXPECT_NE(Node->GetRegisteredGameInstance(), nullptr) << "released";

    // Rebuilding the fixture restores the default subsystem, so only the interface is missing in
    // the next case.
    TearDown();
    SetUp();
    StandIn->SetSessionInterfaceAbsent(true);
    EXPECT_EQ(RunFind(MakeFind()), std::nullopt);

    StandIn->SetSessionInterfaceAbsent(false);
    // A hosted session would be found by a search that ran, so the empty list below can only come
    // from the refusal.
    Host();
    Controls().SetRefused(EOnlineSessionRequest::Find, true);
    std::optional<FFound> Found = RunFind(MakeFind());
    ASSERT_TRUE(Found);
    EXPECT_TRUE(Found->empty());
}

TEST_F(FSessionNodesTest, DestroyReportsTheEnginesOutcomeOnALaterFrame)
{
    TScriptRecorder<> Success, Failure;
    // This node fails inside Activate, which is why its failure is checked without ticking a
    // frame.
    UQuillonDestroySession* Missing = UQuillonDestroySession::DestroyQuillonSession(World, 1.0f);
    Failure.Listen(Missing->OnFailure);
    StandIn->SetSessionInterfaceAbsent(true);
    Missing->Activate();
    EXPECT_EQ(Failure.Heard.size(), 1u) << "no interface fails at once";
    StandIn->SetSessionInterfaceAbsent(false);

    Host();
    // Holding starts only after Host, whose own create has to complete for it to succeed.
    Controls().SetHoldCompletions(true);
    UQuillonDestroySession* Node = UQuillonDestroySession::DestroyQuillonSession(World, 1.0f);
    Success.Listen(Node->OnSuccess);
    Node->Activate();
    Controls().CompleteHeld(true);
    // The first frame after the completion must still be silent and the second brings the
    // broadcast, so a script's handler does not run within the engine's own event.
    TickFrames(1);
    EXPECT_TRUE(Success.Heard.empty()) << "broadcast inside the engine's event";
    TickFrames(1);
    EXPECT_EQ(Success.Heard.size(), 1u);
    EXPECT_EQ(Sessions()->GetNumSessions(), 0);
}

TEST_F(FSessionNodesTest, UpdateEditsTheLiveSettingsAndReportsWhateverTheOutcome)
{
    Host({{"MAP", {"", FString("Harbour")}}});
    // A reference to the session's own settings rather than a copy, so the edits made by the node
    // show through it.
    FOnlineSessionSettings& Live = *Sessions()->GetSessionSettings(NAME_GameSession);
    // Gives MAP an advertisement type and an ID unlike those a node sets itself, -1 and
    // ViaOnlineService, to show that an update replaces only the value of an existing setting.
    Live.Set("MAP", FString("Harbour"), EOnlineDataAdvertisementType::ViaPingOnly, 7);

    UQuillonUpdateSession* Node = UQuillonUpdateSession::UpdateQuillonSession(
        World, {{"MAP", {"", FString("Cove")}}, {"MODE", {"", true}}, {"", {"", int32(1)}}}, "Beta", 8);
    // The checks run before Activate, so it is the factory that edits the settings. Activate only
    // sends the update to the engine.
    const FOnlineSessionSetting& Map = *Live.Settings.Find("MAP");
    EXPECT_EQ(Map.Data, FVariantData("Cove"));
    EXPECT_EQ(Map.AdvertisementType, EOnlineDataAdvertisementType::ViaPingOnly);
    EXPECT_EQ(Map.ID, 7);
    EXPECT_EQ(Live.Settings.Find("MODE")->Data, FVariantData(int32(1)));
    FString Owning;
    EXPECT_TRUE(Live.Get("OWNINGNAME", Owning));
    EXPECT_EQ(Owning, "Beta");
    EXPECT_EQ(Live.NumPublicConnections, 8);

    // The first round activates the node made above, the second a new one whose request is
    // refused. OnCallback has no failure twin, so a script hears the same event in both.
    for (bool bRefused : {false, true})
    {
        Controls().SetRefused(EOnlineSessionRequest::Update, bRefused);
        TScriptRecorder<> Heard;
        UQuillonUpdateSession* Update = bRefused ? UQuillonUpdateSession::UpdateQuillonSession(World, {}, "Beta", 8) : Node;
        Heard.Listen(Update->OnCallback);
        Update->Activate();
        EXPECT_TRUE(WaitUntil([&] { return !Heard.Heard.empty(); }, 1.0)) << bRefused;
    }
    // The session was hosted with 4 places, so its open places follow the new count of 8.
    EXPECT_EQ(Sessions()->GetNamedSession(NAME_GameSession)->NumOpenPublicConnections, 8);
}

// The factory still returns a node when no session exists, so a script can't tell from the node
// that nothing will be reported.
TEST_F(FSessionNodesTest, UpdateWithoutASessionEditsNothingAndNeverReports)
{
    TScriptRecorder<> Heard;
    UQuillonUpdateSession* Node = UQuillonUpdateSession::UpdateQuillonSession(World, {{"MAP", {"", int32(1)}}}, "Beta", 8);
    ASSERT_NE(Node, nullptr);
    Heard.Listen(Node->OnCallback);
    Node->Activate();
    TickFrames(3);
    EXPECT_TRUE(Heard.Heard.empty());
}

// With a null world the factories have no subsystem to reach and return null, so a caller must
// check the node before listening to it.
TEST_F(FSessionNodesTest, NoQuillonSubsystemMakesNoNode)
{
    EXPECT_EQ(UQuillonCreateSession::CreateQuillonSession(nullptr, {}, "A", 1, false, false, false, false, false, false,
                                                          false, false, false, 0.0f),
              nullptr);
    EXPECT_EQ(UQuillonFindSession::FindQuillonSessions(nullptr, {}, 1, false, ESteamSessionFindType::Listen, false,
                                                       false, 0.0f),
              nullptr);
    EXPECT_EQ(UQuillonDestroySession::DestroyQuillonSession(nullptr, 0.0f), nullptr);
    EXPECT_EQ(UQuillonUpdateSession::UpdateQuillonSession(nullptr, {}, "A", 1), nullptr);
}

TEST_F(FSessionNodesTest, AnOnlineResultNamingALobbyTakesItsOpenPlacesAndALanSearchReadsNoLobby)
{
    // Birch's lobby: four places, Birch in one.
    const FString Lobby = std::to_string(FSteamSimMatchmakingState::LobbyID(300001).ToUint64());
    // The session id is the lobby's 64-bit id in decimal text, and the scripted 9 differs from
    // what the lobby says, so the source of the count can be told.
    Controls().SetScriptedSearchResults({ScriptedResult(Lobby, 9)});

    std::optional<FFound> Online = RunFind(MakeFind());
    ASSERT_TRUE(Online && Online->size() == 1);
    // The lobby's limit of 4 less its one member gives 3, which replaces the scripted 9.
    EXPECT_EQ((*Online)[0].Result.OnlineResult.Session.NumOpenPublicConnections, 3);
    EXPECT_EQ(ArgumentsOf("GetLobbyMemberLimit"), std::vector<FString>{Lobby});

    // The same scripted result is searched again, this time as LAN, and it keeps its 9. The call
    // log is not cleared in between, so a size of 1 below covers both searches.
    std::optional<FFound> Lan = RunFind(MakeFind({}, true));
    ASSERT_TRUE(Lan && Lan->size() == 1);
    EXPECT_EQ((*Lan)[0].Result.OnlineResult.Session.NumOpenPublicConnections, 9);
    EXPECT_EQ(ArgumentsOf("GetLobbyMemberLimit").size(), 1u) << "a LAN search read lobby data";
    EXPECT_TRUE(ArgumentsOf("GetNumLobbyMembers").size() == 1u);
}
