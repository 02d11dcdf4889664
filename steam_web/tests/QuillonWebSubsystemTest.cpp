// The module's thread and ticker, the settings, and which subsystems a game instance gets.
#include "OnlineAsyncTaskManagerQuillonWeb.h"
#include "QuillonWebModule.h"
#include "QuillonWebSettings.h"
#include "QuillonWebTestFixture.h"
#include "SteamWebUtilities.h"
#include "WebApps.h"
#include "WebBroadcastService.h"
#include "WebCheatReporting.h"
#include "WebEconMarketService.h"
#include "WebEconService.h"
#include "WebGameInventory.h"
#include "WebGameNotificationsService.h"
#include "WebGameServersService.h"
#include "WebInventoryService.h"
#include "WebLeaderboards.h"
#include "WebLobbyMatchmakingService.h"
#include "WebMicroTxn.h"
#include "WebPlayerService.h"
#include "WebPublishedFileService.h"
#include "WebPublishedItemVoting.h"
#include "WebRemoteStorage.h"
#include "WebSteamCommunity.h"
#include "WebSteamEconomy.h"
#include "WebSteamGameServerStats.h"
#include "WebSteamNews.h"
#include "WebSteamPublishedItemSearch.h"
#include "WebSteamUser.h"
#include "WebUserAuth.h"
#include "WebUserStats.h"
#include "core/Thread.h"
#include "framework/GameInstance.h"
#include "framework/World.h"

using FWebModuleTest = FQuillonWebTest;

TEST_F(FWebModuleTest, StartsItsThreadAndHandsItToTheSubsystems)
{
    const auto* Module = FModuleManager::GetModulePtr<FQuillonWebModule>(FName("QuillonWeb"));
    // These assertions stop the test on null because the pointers are dereferenced further down.
    ASSERT_NE(Module, nullptr);
    ASSERT_NE(Module->GetTaskManager(), nullptr);
    ASSERT_NE(Module->GetTaskThread(), nullptr);
    EXPECT_EQ(Module->GetTaskThread()->GetThreadName(), "QuillonWeb");
    // 128 KiB, that is 128 * 1024 bytes.
    EXPECT_EQ(Module->GetTaskThread()->GetStackSize(), 131072u);
    // The manager is read through the base subsystem and the thread through a derived one, so both
    // kinds must lead to the module's own objects.
    EXPECT_EQ(BaseSubsystem()->GetTaskManager(), Module->GetTaskManager());
    EXPECT_EQ(GameInstance->GetSubsystem<UWebApps>()->GetTaskThread(), Module->GetTaskThread());
}

// The module may shut down while a game instance, and its subsystems, live on.
TEST_F(FWebModuleTest, ARequestQueuedAtShutDownIsDroppedUnsentAndTheRestartedModuleServes)
{
    FQuillonWebModule* Module = FQuillonWebModule::Get();
    UWebApps* Apps = GameInstance->GetSubsystem<UWebApps>();
    // No frame is ticked between this call and the shutdown, so the request's reply cannot have
    // been reported yet.
    Apps->UpToDateCheck(ReplyCallback(), 480, 1);
    Module->ShutdownModule();
    // The subsystems outlive the manager and must answer null rather than hand out a pointer to
    // something already destroyed.
    EXPECT_EQ(BaseSubsystem()->GetTaskManager(), nullptr);
    EXPECT_EQ(Apps->GetTaskThread(), nullptr);

    // Neither the queued request nor one sent now reaches the manager that went, or the host.
    Apps->UpToDateCheck(ReplyCallback(), 480, 2);
    // Half a second of frames, so that a request or a reply that slipped through would be seen by
    // the checks below.
    TickFor(0.5);
    // A request dropped at shutdown gets no callback at all, not even a failure. Callers cannot
    // count on hearing back across a shutdown.
    EXPECT_TRUE(Listener->Replies.empty());
    EXPECT_TRUE(Public.Seen().empty());
    EXPECT_TRUE(Partner.Seen().empty());

    Module->StartupModule();
    // The subsystem was created before the restart and still returns the new manager, so it must
    // not hold on to the one it first saw.
    EXPECT_EQ(Apps->GetTaskManager(), Module->GetTaskManager());
    Apps->UpToDateCheck(ReplyCallback(), 480, 3);
    ASSERT_TRUE(WaitForReplies(1));
    EXPECT_TRUE(Listener->Replies[0].bWasSuccessful);
    // Of the three requests only the last may arrive. Adding up both servers keeps the check
    // independent of the host this call uses.
    ASSERT_EQ(Public.Seen().size() + Partner.Seen().size(), 1u);
}

TEST_F(FWebModuleTest, AThreadThatFailsToStartIsLoggedAndItsRequestsFailUnsent)
{
    FQuillonWebModule* Module = FQuillonWebModule::Get();
    // Restarts the module with its thread refused; the requests that follow have no task thread to
    // run on.
    EXPECT_TRUE(RestartRefusingThreads(*Module, "QuillonWeb"));
    EXPECT_EQ(Module->GetTaskThread(), nullptr);

    GameInstance->GetSubsystem<UWebApps>()->UpToDateCheck(ReplyCallback(), 480, 1);
    ASSERT_TRUE(WaitForReplies(1)) << "the request fails rather than waiting for a thread";
    // The caller is told of the failure with empty data, in contrast to the silent drop at
    // shutdown in the test above.
    EXPECT_EQ(Listener->Replies[0].Data, "");
    EXPECT_FALSE(Listener->Replies[0].bWasSuccessful);
    EXPECT_TRUE(Public.Seen().empty());
    EXPECT_TRUE(Partner.Seen().empty());
}

TEST(QuillonWebModule, ShutdownWithoutStartupOrTwiceIsHarmless)
{
    // Shutting down must cope with members that were never set up.
    FQuillonWebModule Never;
    Never.ShutdownModule();

    // The core ticker is shared by the whole process and may already hold other tickers, so the
    // test compares against this count instead of assuming zero.
    const int32 Tickers = FTSTicker::GetCoreTicker().NumTickers();
    FQuillonWebModule Module;
    Module.StartupModule();
    EXPECT_EQ(FTSTicker::GetCoreTicker().NumTickers(), Tickers + 1);
    Module.ShutdownModule();
    // The second call must find nothing left to remove; the ticker count has to come back to its
    // starting value, not below it.
    Module.ShutdownModule();
    EXPECT_EQ(FTSTicker::GetCoreTicker().NumTickers(), Tickers);
    EXPECT_EQ(Module.GetTaskManager(), nullptr);
    EXPECT_EQ(Module.GetTaskThread(), nullptr);
}

TEST_F(FWebModuleTest, TheMaskDecidesWhichInterfaceSubsystemsExist)
{
    struct FCase
    {
        const char* Name;
        // A set bit disables a subsystem, so 0 leaves them all in place.
        int32 Mask;
        bool bApps;
    };
    // The cast is needed because 0xFE000000 does not fit in an int32 and a braced initialiser
    // rejects the narrowing. -1 sets all 32 bits, and even then the base subsystem has to exist,
    // which the loop checks for each mask.
    const FCase Cases[] = {
        {"nothing disabled", 0, true},
        {"bit 0 is the base, which is always made", 1 << 0, true},
        {"bit 1 is apps", 1 << 1, false},
        {"bits 25 to 31 belong to no subsystem", static_cast<int32>(0xFE000000u), true},
        {"every bit", -1, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Written before Init, because that is when the instance decides which subsystems to
        // create. The fixture's own instance already exists, so each case makes a new one.
        GetMutableDefault<UQuillonWebSettings>()->DisabledSubsystems = Case.Mask;
        UGameInstance* Instance = NewObject<UGameInstance>();
        Instance->Init();
        EXPECT_NE(Instance->GetSubsystem<UQuillonWebSubsystem>(), nullptr);
        EXPECT_EQ(Instance->GetSubsystem<UWebApps>() != nullptr, Case.bApps);
        Instance->Shutdown();
    }
}

namespace
{
// Turns a subsystem type into a plain function, so that the table below can hold one pointer per
// type.
template <typename T>
bool Has(UGameInstance* Instance)
{
    return Instance->GetSubsystem<T>() != nullptr;
}
}

TEST_F(FWebModuleTest, EachInterfaceSubsystemIsRemovedByItsOwnBitAlone)
{
    struct FCase
    {
        const char* Name;
        int32 Bit;
        bool (*Exists)(UGameInstance*);
    };
    // Bits 2 to 24, one row each; bits 0 and 1 are covered by the mask test above. The numbers are
    // what saved settings contain, so moving a subsystem to another bit would change what an
    // existing configuration disables.
    const FCase Cases[] = {
        {"broadcast", 2, &Has<UWebBroadcastService>},
        {"cheat reporting", 3, &Has<UWebCheatReporting>},
        {"community", 4, &Has<UWebSteamCommunity>},
        {"econ", 5, &Has<UWebEconService>},
        {"econ market", 6, &Has<UWebEconMarketService>},
        {"economy", 7, &Has<UWebSteamEconomy>},
        {"game inventory", 8, &Has<UWebGameInventory>},
        {"game notifications", 9, &Has<UWebGameNotificationsService>},
        {"game servers", 10, &Has<UWebGameServersService>},
        {"game-server stats", 11, &Has<UWebSteamGameServerStats>},
        {"inventory service", 12, &Has<UWebInventoryService>},
        {"lobby matchmaking", 13, &Has<UWebLobbyMatchmakingService>},
        {"leaderboards", 14, &Has<UWebLeaderboards>},
        {"micro-transactions", 15, &Has<UWebMicroTxn>},
        {"news", 16, &Has<UWebSteamNews>},
        {"player service", 17, &Has<UWebPlayerService>},
        {"published files", 18, &Has<UWebPublishedFileService>},
        {"published-item search", 19, &Has<UWebSteamPublishedItemSearch>},
        {"published-item voting", 20, &Has<UWebPublishedItemVoting>},
        {"remote storage", 21, &Has<UWebRemoteStorage>},
        {"user", 22, &Has<UWebSteamUser>},
        {"user authentication", 23, &Has<UWebUserAuth>},
        {"user stats", 24, &Has<UWebUserStats>},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Exactly one bit per round: the econ row, bit 5, gives a mask of 32.
        GetMutableDefault<UQuillonWebSettings>()->DisabledSubsystems = 1 << Case.Bit;
        UGameInstance* Instance = NewObject<UGameInstance>();
        Instance->Init();
        // Each round checks the whole table, so a bit that removes a second subsystem is caught
        // too. The expected value comes from comparing addresses: false for the row under test and
        // true for the others. Both loops must therefore iterate by reference, as copies would
        // never share an address.
        for (const FCase& Other : Cases)
            EXPECT_EQ(Other.Exists(Instance), &Other != &Case) << Other.Name;
        Instance->Shutdown();
    }
}

class FWebAppsDisabledTest : public FQuillonWebTest
{
protected:
    // The value 2 is 1 << 1, the apps bit. It has to come from the configuration text because the
    // fixture's game instance is already built when the test body starts, too late for a change to
    // the settings object.
    FString GetExtraConfigText() const override { return "[/Script/QuillonWeb.QuillonWebSettings]\nDisabledSubsystems=2\n"; }
};

TEST_F(FWebAppsDisabledTest, AppsNodesStillSendThroughTheBase)
{
    EXPECT_EQ(GameInstance->GetSubsystem<UWebApps>(), nullptr);
    // Takes a world but no key, and its request is expected at the public host.
    UQuillonAppsAsyncActionGetAppList* Node = UQuillonAppsAsyncActionGetAppList::GetAppListAsync(World);
    ASSERT_NE(Node, nullptr);
    Node->OnCallback.AddUFunction(Listener, FName("OnAppList"));
    // No listener is bound to this node, so its request can be observed only at the partner
    // server. That is why the waits below ask for one partner request and one reply, not two
    // replies.
    ASSERT_NE(UQuillonAppsAsyncActionUpToDateCheck::UpToDateCheckAsync(World, 480, 3), nullptr);
    ASSERT_TRUE(WaitForRequests(Partner, 1));
    ASSERT_TRUE(WaitForReplies(1));
    ASSERT_EQ(Public.Seen().size(), 1u);
    // Without key or parameters the target ends at the slash, with no question mark.
    EXPECT_EQ(Public.Seen()[0].Target, "/ISteamApps/GetAppList/v2/");
    EXPECT_EQ(Partner.Seen()[0].Target, "/ISteamApps/UpToDateCheck/v1/?appid=480&version=3");
}

class FWebSettingsTest : public FQuillonWebTest
{
protected:
    FString GetExtraConfigText() const override
    {
        // The time-out and app id differ from the defaults of 15 and 480, so a setting that was
        // not read from the configuration would show.
        return "[/Script/QuillonWeb.QuillonWebSettings]\nAsyncTaskTimeout=2.0\nKey=PROJECTKEY\nAppID=730\nDevSteamID=76561197960287930\n";
    }
};

TEST_F(FWebSettingsTest, ConfiguredValuesAreUsedAsTheyAre)
{
    EXPECT_FLOAT_EQ(GetDefault<UQuillonWebSettings>()->AsyncTaskTimeout, 2.0f);
    // The utility functions are checked against the same text, so they must read the configured
    // settings rather than values of their own.
    EXPECT_EQ(USteamWebUtilities::GetProjectKey(), "PROJECTKEY");
    EXPECT_EQ(USteamWebUtilities::GetProjectAppID(), 730);
    EXPECT_EQ(USteamWebUtilities::GetDevSteamID(), "76561197960287930");
}

TEST(QuillonWebSettings, Defaults)
{
    const UQuillonWebSettings* Settings = GetDefault<UQuillonWebSettings>();
    EXPECT_EQ(Settings->GetConfigSectionName(), "/Script/QuillonWeb.QuillonWebSettings");
    // The values are read from new objects, not from the shared default object that tests above
    // change through GetMutableDefault. The 15 seconds agree with the manual-clock tests, where a
    // request sent at 100.0 fails at 115.0.
    EXPECT_FLOAT_EQ(NewObject<UQuillonWebSettings>()->AsyncTaskTimeout, 15.0f);
    EXPECT_EQ(NewObject<UQuillonWebSettings>()->AppID, 480);
    EXPECT_TRUE(NewObject<UQuillonWebSettings>()->bDebugging);
}
