/*
 * Checks the three places a message can be recorded: category logging seen through FLogCapture,
 * the named FMessageLog, and FScriptMessages. The last two keep entries of their own and also echo
 * to the log, so a capture sees them too. Their entries and the category's verbosity outlive a
 * single test, which is why the fixture resets them around each one.
 */
#include "core/Log.h"
#include <gtest/gtest.h>
#include <thread>

namespace
{
DEFINE_LOG_CATEGORY(LogCoreTest);

class LogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        FMessageLog::ClearEntries();
        FScriptMessages::ClearEntries();
        LogCoreTest.SetVerbosity(ELogVerbosity::Log);
    }
    // The same reset runs afterwards, so a raised verbosity or leftover entries do not reach tests
    // outside this fixture.
    void TearDown() override { SetUp(); }
};
}

TEST_F(LogTest, CaptureSeesWhatTheCategoryLetsThrough)
{
    FLogCapture Capture;
    VLOG(LogCoreTest, Warning, "slot %s missing (%d)", "Attack", 3);
    VLOG(LogCoreTest, Verbose, "hidden by default");
    // At Error, a Log message is filtered out. The warning captured earlier stays, because
    // filtering happens when a message is written.
    LogCoreTest.SetVerbosity(ELogVerbosity::Error);
    VLOG(LogCoreTest, Log, "hidden now");
    const std::vector<FLogEntry> Entries = Capture.GetEntries();
    ASSERT_EQ(Entries.size(), 1u);
    EXPECT_EQ(Entries[0].Category, "LogCoreTest");
    EXPECT_EQ(Entries[0].Verbosity, ELogVerbosity::Warning);
    EXPECT_EQ(Entries[0].Message, "slot Attack missing (3)");
}

TEST_F(LogTest, CaptureEndsWithItsScope)
{
    std::vector<FLogEntry> Seen;
    {
        FLogCapture Capture;
        VLOG(LogCoreTest, Log, "inside");
        // Seen takes the entries while the capture is alive, so they can be checked after its
        // scope has closed.
        Seen = Capture.GetEntries();
    }
    FLogCapture Later;
    VLOG(LogCoreTest, Log, "after");
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_FALSE(Later.Contains("inside"));
    EXPECT_TRUE(Later.Contains("after"));
}

TEST_F(LogTest, MessageLogRecordsByNameAndSeverity)
{
    FLogCapture Capture;
    FMessageLog("PIE").Warning(FText::FromString("Tried slot 'X'."));
    FMessageLog("LoadErrors").Error(FText::FromString("bad asset"));
    const std::vector<FMessageLogEntry> Entries = FMessageLog::GetEntries();
    ASSERT_EQ(Entries.size(), 2u);
    // FName comparison ignores case, so "pie" matches the log opened as "PIE".
    EXPECT_EQ(Entries[0].LogName, FName("pie"));
    EXPECT_EQ(Entries[0].Severity, EMessageSeverity::Warning);
    EXPECT_EQ(Entries[0].Text.ToString(), "Tried slot 'X'.");
    EXPECT_EQ(Entries[1].Severity, EMessageSeverity::Error);
    EXPECT_TRUE(Capture.Contains("PIE: Tried slot 'X'."));
    FMessageLog::ClearEntries();
    EXPECT_TRUE(FMessageLog::GetEntries().empty());
}

TEST_F(LogTest, ScriptMessagesAreRecordedAndEchoedToLogScript)
{
    FLogCapture Capture;
    FScriptMessages::Report("Playing animation override...", ELogVerbosity::Log);
    const std::vector<FScriptMessage> Entries = FScriptMessages::GetEntries();
    ASSERT_EQ(Entries.size(), 1u);
    EXPECT_EQ(Entries[0].Message, "Playing animation override...");
    EXPECT_EQ(Entries[0].Verbosity, ELogVerbosity::Log);
    const std::vector<FLogEntry> Logged = Capture.GetEntries();
    ASSERT_EQ(Logged.size(), 1u);
    EXPECT_EQ(Logged[0].Category, "LogScript");
}

TEST_F(LogTest, WritersOnManyThreadsLoseNothing)
{
    // Four threads write 25 messages each, so both the message log and the outer capture must end
    // with 100. PerThread is a compile-time constant, which lets the lambda use it without
    // capturing it.
    constexpr int32 Threads = 4;
    constexpr int32 PerThread = 25;
    FLogCapture Capture;
    std::vector<std::thread> Workers;
    for (int32 T = 0; T < Threads; ++T)
    {
        Workers.emplace_back([] {
            for (int32 I = 0; I < PerThread; ++I)
            {
                FLogCapture Passing;  // sinks come and go while others write
                FMessageLog("PIE").Info(FText::FromString("tick"));
            }
        });
    }
    // Joining first means that every write has finished before the totals are read, and a
    // std::thread destroyed while still joinable would end the program.
    for (std::thread& Worker : Workers)
        Worker.join();
    EXPECT_EQ(FMessageLog::GetEntries().size(), size_t(Threads * PerThread));
    EXPECT_EQ(Capture.GetEntries().size(), size_t(Threads * PerThread));
}
