#include "framework/GameThreadTasks.h"
#include "online/BlueprintSessionResult.h"
#include "online/OnlineSubsystemStandIn.h"
#include "testing/EngineTest.h"

namespace
{
// The engine with its default online subsystem, the stand-in, and a recorder of its events.
class OnlineSessionStandInTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        StandIn = FOnlineSubsystemStandIn::GetDefault();
        ASSERT_NE(StandIn, nullptr);
        Sessions = StandIn->GetSessionInterface();
        Sessions->AddOnCreateSessionCompleteDelegate_Handle(FOnCreateSessionCompleteDelegate::CreateLambda(
            [this](FName Name, bool bOk) { Heard.push_back("create " + Name.ToString() + (bOk ? " ok" : " failed")); }));
        Sessions->AddOnDestroySessionCompleteDelegate_Handle(FOnDestroySessionCompleteDelegate::CreateLambda(
            [this](FName Name, bool bOk) { Heard.push_back("destroy " + Name.ToString() + (bOk ? " ok" : " failed")); }));
        Sessions->AddOnFindSessionsCompleteDelegate_Handle(FOnFindSessionsCompleteDelegate::CreateLambda(
            [this](bool bOk) { Heard.push_back(bOk ? "find ok" : "find failed"); }));
    }
    void TearDown() override
    {
        Sessions.reset();
        EngineTest::TearDown();
    }

    static FOnlineSessionSettings Advertised(int32 Connections, bool bLAN = false)
    {
        FOnlineSessionSettings Settings;
        Settings.NumPublicConnections = Connections;
        Settings.bShouldAdvertise = true;
        Settings.bIsLANMatch = bLAN;
        return Settings;
    }
    void Host(FName Name, const FOnlineSessionSettings& Settings)
    {
        ASSERT_TRUE(Sessions->CreateSession(0, Name, Settings));
        TickFrames(1);
    }
    std::shared_ptr<FOnlineSessionSearch> Search(int32 MaxResults, bool bLAN = false)
    {
        auto Search = std::make_shared<FOnlineSessionSearch>();
        Search->MaxSearchResults = MaxResults;
        Search->bIsLanQuery = bLAN;
        EXPECT_TRUE(Sessions->FindSessions(0, Search));
        TickFrames(1);
        return Search;
    }

    FOnlineSubsystemStandIn* StandIn = nullptr;
    IOnlineSessionPtr Sessions;
    std::vector<FString> Heard;
};
}  // namespace

TEST_F(OnlineSessionStandInTest, CreateCompletesAtTheNextDrainWithTheHostRegistered)
{
    StandIn->GetIdentity().SetPlayer(0, FUniqueNetIdRepl("Steam", "76561197960365729"), "Host");
    FOnlineSessionSettings Settings = Advertised(4);
    Settings.Set("MAP", FString("Harbour"), EOnlineDataAdvertisementType::ViaOnlineService);

    ASSERT_TRUE(Sessions->CreateSession(0, NAME_GameSession, Settings));
    EXPECT_TRUE(Heard.empty()) << "completed inside the request";
    EXPECT_EQ(Sessions->GetNumSessions(), 0);
    TickFrames(1);

    EXPECT_EQ(Heard, std::vector<FString>{"create GameSession ok"});
    ASSERT_EQ(Sessions->GetNumSessions(), 1);
    FNamedOnlineSession* Session = Sessions->GetNamedSession(NAME_GameSession);
    ASSERT_NE(Session, nullptr);
    EXPECT_EQ(Session->OwningUserName, "Host");
    EXPECT_EQ(Session->NumOpenPublicConnections, 4);
    EXPECT_TRUE(Session->SessionInfo && Session->SessionInfo->IsValid());
    FString Map;
    EXPECT_TRUE(Sessions->GetSessionSettings(NAME_GameSession)->Get("MAP", Map));
    EXPECT_EQ(Map, "Harbour");
    EXPECT_TRUE(Sessions->IsPlayerInSession(NAME_GameSession, FUniqueNetIdRepl("Steam", "76561197960365729")));
    EXPECT_FALSE(Sessions->IsPlayerInSession(NAME_GameSession, FUniqueNetIdRepl("Steam", "1")));
    EXPECT_FALSE(Sessions->IsPlayerInSession("Other", FUniqueNetIdRepl("Steam", "76561197960365729")));
}

TEST_F(OnlineSessionStandInTest, RefusedRequestsReturnFalseAndRaiseNoEvent)
{
    FOnlineSessionStandIn& Controls = StandIn->GetSessions();
    Controls.SetRefused(EOnlineSessionRequest::Create, true);
    EXPECT_FALSE(Sessions->CreateSession(0, NAME_GameSession, Advertised(2)));
    Controls.SetRefused(EOnlineSessionRequest::Create, false);
    Host(NAME_GameSession, Advertised(2));
    // A second session under a taken name, and requests on a session that does not exist.
    EXPECT_FALSE(Sessions->CreateSession(0, NAME_GameSession, Advertised(2)));
    EXPECT_FALSE(Sessions->StartSession("Missing"));
    EXPECT_FALSE(Sessions->DestroySession("Missing"));
    FOnlineSessionSettings Settings;
    EXPECT_FALSE(Sessions->UpdateSession("Missing", Settings));
    Controls.SetRefused(EOnlineSessionRequest::Find, true);
    EXPECT_FALSE(Sessions->FindSessions(0, std::make_shared<FOnlineSessionSearch>()));
    TickFrames(2);
    EXPECT_EQ(Heard, std::vector<FString>{"create GameSession ok"});
}

TEST_F(OnlineSessionStandInTest, HeldCompletionsEndAsTheTestSays)
{
    FOnlineSessionStandIn& Controls = StandIn->GetSessions();
    Controls.SetHoldCompletions(true);
    ASSERT_TRUE(Sessions->CreateSession(0, NAME_GameSession, Advertised(2)));
    TickFrames(2);
    EXPECT_TRUE(Heard.empty());
    EXPECT_EQ(Controls.NumHeld(), 1);

    EXPECT_TRUE(Controls.CompleteHeld(false));
    EXPECT_FALSE(Controls.CompleteHeld(true));
    TickFrames(1);
    EXPECT_EQ(Heard, std::vector<FString>{"create GameSession failed"});
    EXPECT_EQ(Sessions->GetNumSessions(), 0);

    ASSERT_TRUE(Sessions->CreateSession(0, NAME_GameSession, Advertised(2)));
    Controls.CompleteHeld(true);
    TickFrames(1);
    EXPECT_EQ(Sessions->GetNumSessions(), 1);
}

TEST_F(OnlineSessionStandInTest, SearchesFindAdvertisedSessionsOfTheirKindOrWhatIsScripted)
{
    Host("Online", Advertised(4));
    Host("Hidden", FOnlineSessionSettings());
    Host("Lan", Advertised(2, true));

    std::shared_ptr<FOnlineSessionSearch> Online = Search(10);
    EXPECT_EQ(Online->SearchState, EOnlineAsyncTaskState::Done);
    ASSERT_EQ(Online->SearchResults.size(), 1u);
    EXPECT_EQ(Online->SearchResults[0].Session.NumOpenPublicConnections, 4);
    EXPECT_TRUE(Online->SearchResults[0].IsValid());
    EXPECT_EQ(Search(10, true)->SearchResults.size(), 1u);
    Host("Second", Advertised(3));
    EXPECT_EQ(Search(1)->SearchResults.size(), 1u) << "more than the maximum";

    FOnlineSessionSearchResult Scripted;
    Scripted.PingInMs = 42;
    StandIn->GetSessions().SetScriptedSearchResults({Scripted, Scripted});
    std::shared_ptr<FOnlineSessionSearch> Found = Search(1);
    ASSERT_EQ(Found->SearchResults.size(), 2u);
    EXPECT_EQ(Found->SearchResults[1].PingInMs, 42);
    EXPECT_FALSE(Found->SearchResults[1].IsValid());
    EXPECT_EQ(Found->SearchResults[1].GetSessionIdStr(), "");
}

TEST_F(OnlineSessionStandInTest, AFailedSearchEndsFailedAndEmptyAndOneSearchRunsAtATime)
{
    Host(NAME_GameSession, Advertised(4));
    FOnlineSessionStandIn& Controls = StandIn->GetSessions();
    Controls.SetHoldCompletions(true);
    auto Search = std::make_shared<FOnlineSessionSearch>();
    ASSERT_TRUE(Sessions->FindSessions(0, Search));
    EXPECT_EQ(Search->SearchState, EOnlineAsyncTaskState::InProgress);
    EXPECT_FALSE(Sessions->FindSessions(0, std::make_shared<FOnlineSessionSearch>()));
    Controls.CompleteHeld(false);
    TickFrames(1);
    EXPECT_EQ(Search->SearchState, EOnlineAsyncTaskState::Failed);
    EXPECT_TRUE(Search->SearchResults.empty());
    EXPECT_EQ(Heard.back(), "find failed");
}

TEST_F(OnlineSessionStandInTest, DestroyRaisesTheEventThenThePerCallDelegate)
{
    Host(NAME_GameSession, Advertised(4));
    ASSERT_TRUE(Sessions->DestroySession(NAME_GameSession, FOnDestroySessionCompleteDelegate::CreateLambda(
                                                                [this](FName, bool bOk) { Heard.push_back(bOk ? "own ok" : "own failed"); })));
    TickFrames(1);
    EXPECT_EQ(Heard, (std::vector<FString>{"create GameSession ok", "destroy GameSession ok", "own ok"}));
    EXPECT_EQ(Sessions->GetNumSessions(), 0);
}

TEST_F(OnlineSessionStandInTest, UpdateReplacesTheSettingsAndOpenConnections)
{
    Host(NAME_GameSession, Advertised(4));
    bool bUpdated = false;
    Sessions->AddOnUpdateSessionCompleteDelegate_Handle(
        FOnUpdateSessionCompleteDelegate::CreateLambda([&](FName, bool bOk) { bUpdated = bOk; }));
    FOnlineSessionSettings Settings = *Sessions->GetSessionSettings(NAME_GameSession);
    Settings.NumPublicConnections = 8;
    ASSERT_TRUE(Sessions->UpdateSession(NAME_GameSession, Settings));
    TickFrames(1);
    EXPECT_TRUE(bUpdated);
    EXPECT_EQ(Sessions->GetNamedSession(NAME_GameSession)->NumOpenPublicConnections, 8);
}

TEST_F(OnlineSessionStandInTest, ACompletionAfterTheInterfaceIsGoneDoesNothing)
{
    StandIn->GetSessions().SetHoldCompletions(true);
    ASSERT_TRUE(Sessions->CreateSession(0, NAME_GameSession, Advertised(2)));
    StandIn->GetSessions().CompleteHeld(true);
    Sessions.reset();
    FOnlineSubsystemModule::Get()->SetDefaultSubsystem(nullptr);
    EXPECT_EQ(IOnlineSubsystem::Get(), nullptr);
    TickFrames(1);
    EXPECT_TRUE(Heard.empty());
}

TEST_F(OnlineSessionStandInTest, InterfacesCanBeTakenAway)
{
    StandIn->SetSessionInterfaceAbsent(true);
    StandIn->SetIdentityInterfaceAbsent(true);
    StandIn->SetPingAbsent(true);
    EXPECT_EQ(StandIn->GetSessionInterface(), nullptr);
    EXPECT_EQ(StandIn->GetIdentityInterface(), nullptr);
    EXPECT_EQ(StandIn->GetPingInterface(), nullptr);
    EXPECT_EQ(StandIn->GetSubsystemName(), FName("Steam"));
}

TEST_F(OnlineSessionStandInTest, PingAnswersWhatItWasGiven)
{
    FOnlinePingStandIn& Ping = StandIn->GetPing();
    Ping.SetHostPingData("a=1+2");
    Ping.SetPingEstimate("b=3+4", 37);
    Ping.SetUsingP2PRelays(true);
    IOnlinePingPtr Facility = StandIn->GetPingInterface();
    EXPECT_EQ(Facility->GetHostPingData(), "a=1+2");
    EXPECT_EQ(Facility->GetPingFromHostData("b=3+4"), 37);
    EXPECT_EQ(Facility->GetPingFromHostData("unknown"), -1);
    EXPECT_FALSE(Facility->IsRecalculatingPing());
    EXPECT_TRUE(Facility->IsUsingP2PRelays());
}

TEST(OnlineSessionSettingsTest, KeyedValuesKeepOneEntryPerNameInFirstAddedOrder)
{
    FOnlineSearchSettings Search;
    Search.Set("EMPTYONLY", 1, EOnlineComparisonOp::Equals);
    Search.Set(SEARCH_PRESENCE, true, EOnlineComparisonOp::Equals);
    Search.Set("emptyonly", 0, EOnlineComparisonOp::NotEquals);
    ASSERT_EQ(Search.SearchParams.Num(), 2);
    EXPECT_EQ(Search.SearchParams.begin()->first, FName("EMPTYONLY"));
    EXPECT_EQ(Search.SearchParams.begin()->second.ComparisonOp, EOnlineComparisonOp::NotEquals);
    int32 Empty = -1;
    EXPECT_TRUE(Search.Get("EMPTYONLY", Empty));
    EXPECT_EQ(Empty, 0);
    bool bWrongType = false;
    EXPECT_FALSE(Search.Get("EMPTYONLY", bWrongType));

    FOnlineSessionSettings Settings;
    Settings.Set("MAP", FString("Harbour"), EOnlineDataAdvertisementType::ViaPingOnly, 7);
    Settings.Set("MAP", FOnlineSessionSetting{FVariantData("Cove"), EOnlineDataAdvertisementType::DontAdvertise, -1});
    const FOnlineSessionSetting& Map = *Settings.Settings.Find("MAP");
    EXPECT_EQ(Map.Data.ToString(), "Cove");
    EXPECT_EQ(Map.AdvertisementType, EOnlineDataAdvertisementType::ViaPingOnly);
    EXPECT_EQ(Map.ID, 7);
}

TEST(OnlineSessionSettingsTest, VariantsKnowTheirType)
{
    const std::vector<std::pair<FVariantData, EOnlineKeyValuePairDataType>> Cases = {
        {FVariantData(), EOnlineKeyValuePairDataType::Empty},       {FVariantData(int32(3)), EOnlineKeyValuePairDataType::Int32},
        {FVariantData(int64(3)), EOnlineKeyValuePairDataType::Int64}, {FVariantData(1.5f), EOnlineKeyValuePairDataType::Float},
        {FVariantData(2.5), EOnlineKeyValuePairDataType::Double},   {FVariantData("x"), EOnlineKeyValuePairDataType::String},
        {FVariantData(true), EOnlineKeyValuePairDataType::Bool},
    };
    for (const auto& [Value, Type] : Cases)
        EXPECT_EQ(Value.GetType(), Type) << Value.ToString();
}

class OnlineSubsystemNoneTest : public EngineTest
{
protected:
    FString GetConfigText() const override { return "[OnlineSubsystem]\nDefaultPlatformService=None\n"; }
};

TEST_F(OnlineSubsystemNoneTest, ANoneServiceLeavesTheEngineWithoutASubsystem)
{
    EXPECT_NE(FOnlineSubsystemModule::Get(), nullptr);
    EXPECT_EQ(IOnlineSubsystem::Get(), nullptr);
}

TEST(OnlineSubsystemModuleTest, NoSubsystemWhileTheEngineIsNotRunning)
{
    EXPECT_EQ(IOnlineSubsystem::Get(), nullptr);
}
