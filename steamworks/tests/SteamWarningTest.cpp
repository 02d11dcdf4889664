/*
 * Checks that a raised warning reaches the installed hook on the thread that raised it, and that a
 * reset removes the hook. The hook appends to a list guarded by a mutex, and taking the list
 * empties it for the next test.
 */
#include "SteamApi.h"
#include "SteamTestFixture.h"
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
struct FWarning
{
    int Severity;
    std::string Text;
    std::thread::id Thread;
};

std::mutex GWarningsLock;
std::vector<FWarning> GWarnings;

void RecordWarning(int Severity, const char* Text)
{
    std::lock_guard Guard(GWarningsLock);
    // A std::string cannot be built from a null pointer, so null text is recorded as "(null)".
    GWarnings.push_back({Severity, Text ? Text : "(null)", std::this_thread::get_id()});
}

std::vector<FWarning> TakeWarnings()
{
    std::lock_guard Guard(GWarningsLock);
    return std::exchange(GWarnings, {});
}

using SteamWarningTest = FSteamTest;
}

TEST_F(SteamWarningTest, WarningFromAnotherThreadRunsTheHookThere)
{
    // Never reaches the list, which is why two warnings are expected below.
    Sim.RaiseWarning(1, "before any hook");
    SteamUtils()->SetWarningMessageHook(&RecordWarning);
    std::thread::id Raiser;
    std::thread Worker([&] {
        Raiser = std::this_thread::get_id();
        Sim.RaiseWarning(1, "low on memory");
    });
    // Joining makes Raiser readable here and puts the worker's warning first.
    Worker.join();
    Sim.RaiseWarning(0, nullptr);
    const std::vector<FWarning> Warnings = TakeWarnings();
    ASSERT_EQ(Warnings.size(), 2u);
    EXPECT_EQ(Warnings[0].Severity, 1);
    EXPECT_EQ(Warnings[0].Text, "low on memory");
    EXPECT_EQ(Warnings[0].Thread, Raiser);
    EXPECT_EQ(Warnings[1].Text, "(null)");
    EXPECT_EQ(Warnings[1].Thread, std::this_thread::get_id());
}

TEST_F(SteamWarningTest, ResetRemovesTheHook)
{
    SteamUtils()->SetWarningMessageHook(&RecordWarning);
    Sim.Reset();
    Sim.RaiseWarning(1, "after reset");
    EXPECT_TRUE(TakeWarnings().empty());
}
