// Steam's warnings reach script listeners on the game thread, whatever thread Steam warned on.
#include "QuillonTestFixture.h"
#include "SteamUtilities.h"
#include "object/GarbageCollection.h"
#include <thread>

namespace
{
using SteamWarningListenersTest = FQuillonTest;

// Frames until the module's tick has installed the hook.
bool WaitForHook(FTestEngine& Engine)
{
    // Installation happens in a frame's tick and not in the call that adds a listener, so the
    // tests assert this result before they raise a warning.
    return Engine.WaitUntil([] { return FSteamWarningListeners::IsHookInstalled(); });
}

// Severity 0 maps to a message and 1 to a warning. Other values, here 2, 7 and -1, map to a
// notification, so an unexpected number from Steam still gets a valid type.
TEST(SteamMessageType, FollowsSteamSeverity)
{
    const std::vector<std::pair<int32, ESteamMessageType>> Cases = {
        {0, ESteamMessageType::EMessage},      {1, ESteamMessageType::EWarning},
        {2, ESteamMessageType::ENotification}, {7, ESteamMessageType::ENotification},
        {-1, ESteamMessageType::ENotification},
    };
    for (const auto& [Severity, Type] : Cases)
        EXPECT_EQ(FSteamWarningListeners::ToMessageType(Severity), Type) << Severity;
}

TEST_F(SteamWarningListenersTest, WarningFromAnotherThreadArrivesOnTheGameThread)
{
    auto* Listener = NewObject<UQuillonTestListener>();
    USteamUtilities::ListenForSteamMessages(Listener->AsDelegate());
    ASSERT_TRUE(WaitForHook(*this));
    // The join finishes the raise before Heard is read. No frame is ticked in between, so the
    // empty list that follows shows the warning is held for the game thread and not delivered
    // inside the raise.
    std::thread([&] { Sim.RaiseWarning(7, "disk nearly full"); }).join();
    EXPECT_TRUE(Listener->Heard.empty());
    ASSERT_TRUE(WaitUntil([&] { return !Listener->Heard.empty(); }));
    ASSERT_EQ(Listener->Heard.size(), 1u);
    EXPECT_EQ(Listener->Heard[0].Type, ESteamMessageType::ENotification);
    EXPECT_EQ(Listener->Heard[0].Message, "disk nearly full");
    EXPECT_EQ(Listener->Heard[0].Thread, "GameThread");
}

TEST_F(SteamWarningListenersTest, ListenerAddedTwiceRunsTwice)
{
    auto* Listener = NewObject<UQuillonTestListener>();
    USteamUtilities::ListenForSteamMessages(Listener->AsDelegate());
    USteamUtilities::ListenForSteamMessages(Listener->AsDelegate());
    ASSERT_TRUE(WaitForHook(*this));
    // Null text must reach listeners as an empty string.
    Sim.RaiseWarning(1, nullptr);
    // Equal delegates are not merged: one warning gives two entries, one for each registration.
    ASSERT_TRUE(WaitUntil([&] { return Listener->Heard.size() == 2; }));
    for (const UQuillonTestListener::FHeard& Heard : Listener->Heard)
    {
        EXPECT_EQ(Heard.Type, ESteamMessageType::EWarning);
        EXPECT_EQ(Heard.Message, "");
    }
}

TEST_F(SteamWarningListenersTest, DestroyedListenerIsSkipped)
{
    auto* Gone = NewObject<UQuillonTestListener>();
    auto* Alive = NewObject<UQuillonTestListener>();
    // Only this listener is rooted, so the collection below destroys Gone and leaves Alive.
    Alive->AddToRoot();
    USteamUtilities::ListenForSteamMessages(Gone->AsDelegate());
    USteamUtilities::ListenForSteamMessages(Alive->AsDelegate());
    ASSERT_TRUE(WaitForHook(*this));
    // Raised while the first listener still lives: it is gone by the time the game thread runs.
    Sim.RaiseWarning(0, "sync done");
    // Collecting before the next tick puts the destruction between raising and delivery.
    CollectGarbage();
    // Alive hearing the message shows that a dead listener in the list does not stop delivery to
    // the others.
    ASSERT_TRUE(WaitUntil([&] { return !Alive->Heard.empty(); }));
    EXPECT_EQ(Alive->Heard[0].Type, ESteamMessageType::EMessage);
    // Undoes the AddToRoot above, so the listener can be collected again.
    Alive->RemoveFromRoot();
}
}  // namespace
