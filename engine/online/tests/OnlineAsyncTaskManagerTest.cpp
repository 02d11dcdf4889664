// The manager driven by hand: the test plays both the game thread and the manager thread.
#include "OnlineAsyncTaskTestTypes.h"
#include "core/Config.h"
#include "core/Log.h"
#include "core/PlatformTime.h"
#include "core/StringUtil.h"
#include <gtest/gtest.h>

namespace
{
using FJournal = std::vector<std::string>;

class OnlineAsyncTaskManagerTest : public testing::Test
{
protected:
    void SetUp() override { GConfig->Clear(GEngineIni); }
    void TearDown() override
    {
        Manager.reset();
        GConfig->Clear(GEngineIni);
        FPlatformTime::UseRealClock();
    }

    void Queue(const std::string& Name, int32 TicksToFinish)
    {
        Manager->AddToInQueue(new FJournalTask(Journal, Name, TicksToFinish));
    }

    FTaskJournal Journal;
    std::unique_ptr<FTestTaskManager> Manager = std::make_unique<FTestTaskManager>();
};

FJournal FinishedSteps(const std::string& Name)
{
    return {"Finalize " + Name, "TriggerDelegates " + Name, "Delete " + Name};
}

TEST_F(OnlineAsyncTaskManagerTest, RunsTasksOneAtATimeInQueueOrder)
{
    Queue("A", 1);
    Queue("B", 1);
    Queue("C", 1);
    for (int32 Frame = 0; Frame < 4; ++Frame)
    {
        Manager->GameThreadTick();
        Manager->ThreadTick();
    }
    const FJournal Expected = {"Initialize A", "Tick A", "Finalize A", "TriggerDelegates A", "Delete A",
                               "Initialize B", "Tick B", "Finalize B", "TriggerDelegates B", "Delete B",
                               "Initialize C", "Tick C", "Finalize C", "TriggerDelegates C", "Delete C"};
    EXPECT_EQ(Journal.Take(), Expected);
}

TEST_F(OnlineAsyncTaskManagerTest, StartsAtMostOneTaskPerGameTick)
{
    Queue("A", 1);
    Queue("B", 1);
    Manager->GameThreadTick();
    Manager->GameThreadTick();
    EXPECT_EQ(Journal.Take(), FJournal{"Initialize A"});
}

TEST_F(OnlineAsyncTaskManagerTest, HandsATaskBackOnlyOnceItIsDone)
{
    Queue("A", 3);
    Manager->GameThreadTick();
    Manager->ThreadTick();
    Manager->ThreadTick();
    Manager->GameThreadTick();
    EXPECT_EQ(Journal.Take(), (FJournal{"Initialize A", "Tick A", "Tick A"}));
    Manager->ThreadTick();
    Manager->GameThreadTick();
    FJournal Expected = {"Tick A"};
    for (const std::string& Step : FinishedSteps("A"))
        Expected.push_back(Step);
    EXPECT_EQ(Journal.Take(), Expected);
    Manager->ThreadTick();  // nothing in flight: only the online tick runs
    EXPECT_TRUE(Journal.Take().empty());
    EXPECT_EQ(Manager->OnlineTicks.load(), 4);
}

TEST_F(OnlineAsyncTaskManagerTest, IgnoresANullTask)
{
    Manager->AddToInQueue(nullptr);
    Queue("A", 1);
    Manager->GameThreadTick();
    EXPECT_EQ(Journal.Take(), FJournal{"Initialize A"});
}

TEST_F(OnlineAsyncTaskManagerTest, WithoutItsThreadFailsQueuedTasksUnrunAtTheNextGameTick)
{
    FLogCapture Log;
    Manager->RunWithoutThread("Worker");
    const std::vector<FLogEntry> Entries = Log.GetEntries();
    ASSERT_EQ(Entries.size(), 1u);
    EXPECT_EQ(Entries[0].Verbosity, ELogVerbosity::Error);
    EXPECT_NE(Entries[0].Message.find("\"Worker\" could not be started"), FString::npos) << Entries[0].Message;

    Queue("A", 1);
    Queue("B", 1);
    Manager->GameThreadTick();
    FJournal Expected = FinishedSteps("A");
    for (const std::string& Step : FinishedSteps("B"))
        Expected.push_back(Step);
    EXPECT_EQ(Journal.Take(), Expected) << "neither initialised nor ticked";
    EXPECT_EQ(Journal.FailedWhenTriggered.load(), 2);

    Manager->ThreadTick();
    Queue("C", 1);
    Manager->GameThreadTick();
    EXPECT_EQ(Journal.Take(), FinishedSteps("C"));
    EXPECT_EQ(Journal.FailedWhenTriggered.load(), 3);
}

struct FShutdownCase
{
    const char* Stage;
    int32 GameTicks;
    int32 ThreadTicks;
};

class OnlineAsyncTaskManagerShutdownTest : public OnlineAsyncTaskManagerTest,
                                           public testing::WithParamInterface<FShutdownCase>
{
};

TEST_P(OnlineAsyncTaskManagerShutdownTest, DeletesHeldTasksWithoutFinishingThem)
{
    Queue("A", 1);
    Queue("B", 1);
    Queue("C", 1);
    for (int32 I = 0; I < GetParam().GameTicks; ++I)
        Manager->GameThreadTick();
    for (int32 I = 0; I < GetParam().ThreadTicks; ++I)
        Manager->ThreadTick();
    Manager.reset();
    EXPECT_EQ(Journal.Deleted.load(), 3);
    EXPECT_EQ(Journal.Count("Finalize A") + Journal.Count("TriggerDelegates A"), 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, OnlineAsyncTaskManagerShutdownTest,
                         testing::Values(FShutdownCase{"Queued", 0, 0}, FShutdownCase{"InFlight", 1, 0},
                                         FShutdownCase{"Finished", 1, 1}),
                         [](const auto& Info) { return std::string(Info.param.Stage); });

struct FConfigCase
{
    const char* Ini;
    int32 PollingIntervalInMs;
    int32 MaxParallelTasks;
    bool bEnableReportBreach;
    double BreachTimeSeconds;
};

TEST_F(OnlineAsyncTaskManagerTest, ReadsItsSettingsFromTheEngineConfig)
{
    const FConfigCase Cases[] = {
        {"", 20, 8, false, 60.0},
        {"[OnlineSubsystem]\nPollingIntervalInMs=5\nMaxParallelTasks=2\nbEnableReportBreach=true\nBreachTimeSeconds=1.5\n",
         5, 2, true, 1.5},
    };
    for (const FConfigCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Ini);
        GConfig->Clear(GEngineIni);
        ASSERT_TRUE(GConfig->LoadText(GEngineIni, Case.Ini));
        FTestTaskManager Configured;
        EXPECT_EQ(Configured.GetPollingIntervalInMs(), Case.PollingIntervalInMs);
        EXPECT_EQ(Configured.GetMaxParallelTasks(), Case.MaxParallelTasks);
        EXPECT_EQ(Configured.IsReportBreachEnabled(), Case.bEnableReportBreach);
        EXPECT_DOUBLE_EQ(Configured.GetBreachTimeSeconds(), Case.BreachTimeSeconds);
    }
}

TEST_F(OnlineAsyncTaskManagerTest, KeepsThePollingIntervalWithinASecondAndSaysSo)
{
    struct FClampCase
    {
        const char* Configured;
        int32 Used;
        bool bWarned;
    };
    const FClampCase Cases[] = {
        {"1", 1, false}, {"1000", 1000, false}, {"0", 1, true},
        {"-1", 1, true}, {"1001", 1000, true}, {"2147483647", 1000, true},
    };
    for (const FClampCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Configured);
        GConfig->Clear(GEngineIni);
        ASSERT_TRUE(GConfig->LoadText(GEngineIni, FString("[OnlineSubsystem]\nPollingIntervalInMs=") + Case.Configured));
        FLogCapture Log;
        FTestTaskManager Clamped;
        EXPECT_EQ(Clamped.GetPollingIntervalInMs(), Case.Used);
        EXPECT_EQ(Log.Contains(Printf("PollingIntervalInMs=%s is outside 1 to 1000 ms; using %d ms", Case.Configured, Case.Used)),
                  Case.bWarned);
    }
}

TEST_F(OnlineAsyncTaskManagerTest, ReportsATaskThatRanPastTheBreachTime)
{
    struct FBreachCase
    {
        const char* Ini;
        double RunSeconds;
        bool bReported;
    };
    const FBreachCase Cases[] = {
        {"[OnlineSubsystem]\nbEnableReportBreach=true\nBreachTimeSeconds=1.0\n", 2.0, true},
        {"[OnlineSubsystem]\nbEnableReportBreach=true\nBreachTimeSeconds=1.0\n", 0.5, false},
        {"[OnlineSubsystem]\nBreachTimeSeconds=1.0\n", 2.0, false},
    };
    for (const FBreachCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Ini << Case.RunSeconds);
        GConfig->Clear(GEngineIni);
        ASSERT_TRUE(GConfig->LoadText(GEngineIni, Case.Ini));
        FPlatformTime::UseManualClock(100.0);
        FTestTaskManager Reporting;
        Reporting.AddToInQueue(new FJournalTask(Journal, "Slow", 1));
        Reporting.GameThreadTick();
        FPlatformTime::AdvanceManualSeconds(Case.RunSeconds);
        FLogCapture Log;
        Reporting.ThreadTick();
        EXPECT_EQ(Log.Contains("Task Slow succeeded after 2.000 s, over the breach time of 1.000 s"), Case.bReported);
    }
}
}  // namespace
