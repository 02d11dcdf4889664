/*
 * Checks the queue that carries work to the game thread. Tasks are posted from the game thread,
 * from within another task and from several other threads, and run only when a frame is ticked.
 * Tasks still waiting when the engine stops are discarded.
 */
#include "framework/GameThreadTasks.h"
#include "core/Thread.h"
#include "testing/EngineTest.h"
#include <atomic>
#include <thread>

using GameThreadTasksTest = FEngineFixture;

TEST_F(GameThreadTasksTest, PostedWorkRunsAtTheNextTickNeverInsideThePoster)
{
    std::vector<FString> Log;
    AsyncTask(ENamedThreads::GameThread, [&] {
        Log.push_back("first");
        // Posted during a drain: waits for the following one.
        FGameThreadTasks::Post([&] { Log.push_back("nested"); });
    });
    EXPECT_TRUE(Log.empty());

    TickFrames(1);
    EXPECT_EQ(Log, (std::vector<FString>{"first"}));
    TickFrames(1);
    EXPECT_EQ(Log, (std::vector<FString>{"first", "nested"}));
}

TEST_F(GameThreadTasksTest, WorkPostedFromOtherThreadsRunsOnTheGameThread)
{
    constexpr int32 Threads = 4;
    constexpr int32 PerThread = 50;
    // Atomic, so the counts would hold even if tasks ran on several threads.
    std::atomic<int32> Ran{0};
    std::atomic<int32> OffGameThread{0};
    std::vector<std::thread> Posters;
    for (int32 T = 0; T < Threads; ++T)
        Posters.emplace_back([&] {
            for (int32 I = 0; I < PerThread; ++I)
                FGameThreadTasks::Post([&] {
                    Ran.fetch_add(1);
                    if (!IsInGameThread())
                        OffGameThread.fetch_add(1);
                });
        });
    // Joining first guarantees that all 4 * 50 = 200 tasks are queued before the tick, so one
    // frame must run them all.
    for (std::thread& Poster : Posters)
        Poster.join();
    EXPECT_EQ(Ran.load(), 0);

    TickFrames(1);
    EXPECT_EQ(Ran.load(), Threads * PerThread);
    EXPECT_EQ(OffGameThread.load(), 0);
}

TEST_F(GameThreadTasksTest, ExitDropsWorkThatNeverRan)
{
    bool bRan = false;
    FGameThreadTasks::Post([&] { bRan = true; });
    // After the restart, a task that had survived the stop would run in the next frame and set the
    // flag.
    Stop();
    Start();
    TickFrames(1);
    EXPECT_FALSE(bRan);
}
