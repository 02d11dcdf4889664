/*
 * Tests how posted callbacks reach registered holders: posting only queues a record, and a later
 * pump hands it to the holders registered at that time. Listeners note the flags and thread of
 * what they receive, and the tests compare these with what was posted. Registration may change
 * between post and pump, inside a handler, or on another thread while the pump runs. The client
 * and the game server have separate queues, pumps and holders.
 */
#include "SteamApi.h"
#include "SteamTestFixture.h"
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
// Listens to the client's callbacks, or with bGameServer to the game server's.
template <bool bGameServer = false>
class TListener
{
public:
    // The holder registers in Listen, not on construction, so a test decides when listening
    // starts.
    TSteamCallback<TListener, PersonaStateChange_t, bGameServer> OnPersona;

    void Listen() { OnPersona.Register(this, &TListener::HandlePersona); }

    std::vector<int> Flags() const
    {
        // The handler may run on a pump thread while the test reads, so both sides take the lock
        // and the list is handed out as a copy.
        std::lock_guard Guard(Lock);
        return Seen;
    }

    std::thread::id HandlerThread() const
    {
        std::lock_guard Guard(Lock);
        return Thread;
    }

private:
    void HandlePersona(PersonaStateChange_t* Change)
    {
        std::lock_guard Guard(Lock);
        Seen.push_back(Change->ChangeFlags);
        Thread = std::this_thread::get_id();
    }

    // Mutable so that the const readers can lock it.
    mutable std::mutex Lock;
    std::vector<int> Seen;
    std::thread::id Thread;
};
using FListener = TListener<>;

// The user is the same each time; the flags serve as a label by which a test recognises its
// callbacks.
PersonaStateChange_t Change(int Flags)
{
    return {CSteamID(7, 1, k_EAccountTypeIndividual, k_EUniversePublic), Flags};
}

using SteamCallbackTest = FSteamTest;
}

TEST_F(SteamCallbackTest, DeliveredOnlyByThePumpOnItsThread)
{
    FListener Listener;
    Listener.Listen();
    EXPECT_TRUE(Listener.OnPersona.IsRegistered());
    // Masked with the registered bit, so other bits do not matter here.
    EXPECT_EQ(Listener.OnPersona.GetFlags() & FSteamCallbackBase::FlagRegistered, 1);
    EXPECT_EQ(Listener.OnPersona.GetCallbackId(), PersonaStateChange_t::k_iCallback);
    Sim.PostCallback(Change(1));
    Sim.PostCallback(Change(2));
    // Posting alone runs no handler.
    EXPECT_TRUE(Listener.Flags().empty());
    std::thread::id PumpThread;
    std::thread Pump([&] {
        PumpThread = std::this_thread::get_id();
        SteamAPI_RunCallbacks();
    });
    // After the join PumpThread can be read without a lock, since the thread that wrote it has
    // ended.
    Pump.join();
    EXPECT_EQ(Listener.Flags(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Listener.HandlerThread(), PumpThread);
    SteamAPI_RunCallbacks();
    EXPECT_EQ(Listener.Flags().size(), 2u);  // each callback once
}

TEST_F(SteamCallbackTest, UnregisteredHolderMissesCallbacksAlreadyQueued)
{
    FListener Listener;
    Listener.Listen();
    Sim.PostCallback(Change(1));
    // The record was queued while the holder was registered, but the pump goes by who is
    // registered when it runs.
    Listener.OnPersona.Unregister();
    EXPECT_FALSE(Listener.OnPersona.IsRegistered());
    SteamAPI_RunCallbacks();
    EXPECT_TRUE(Listener.Flags().empty());
}

TEST_F(SteamCallbackTest, RegisteringTwiceKeepsOneRegistration)
{
    FListener Listener;
    Listener.Listen();
    Listener.Listen();
    // A third registration, straight through the API function and past the holder's Register. The
    // single 4 below shows that the handler ran once.
    SteamAPI_RegisterCallback(&Listener.OnPersona, PersonaStateChange_t::k_iCallback);
    Sim.PostCallback(Change(4));
    SteamAPI_RunCallbacks();
    EXPECT_EQ(Listener.Flags(), std::vector<int>{4});
}

TEST_F(SteamCallbackTest, RecordsOfAnotherSizeOrIdAreNotHandedOver)
{
    FListener Listener;
    Listener.Listen();
    // The right id with only four bytes: handing it over would let the handler read past the
    // record's end.
    const char Short[4] = {};
    Sim.PostCallback(PersonaStateChange_t::k_iCallback, Short, sizeof(Short));
    Sim.PostCallback(GameOverlayActivated_t{1});
    SteamAPI_RunCallbacks();
    EXPECT_TRUE(Listener.Flags().empty());
}

TEST_F(SteamCallbackTest, UnavailableSteamDeliversNothingUntilBack)
{
    FListener Listener;
    Listener.Listen();
    Sim.PostCallback(Change(1));
    Sim.SetAvailable(false);
    SteamAPI_RunCallbacks();
    EXPECT_TRUE(Listener.Flags().empty());
    // The record stayed in the queue meanwhile, so this pump still delivers it.
    Sim.SetAvailable(true);
    SteamAPI_RunCallbacks();
    EXPECT_EQ(Listener.Flags(), std::vector<int>{1});
}

namespace
{
// Unregisters itself and its neighbour from inside its handler, as a one-shot listener does.
class FOneShot
{
public:
    TSteamCallback<FOneShot, PersonaStateChange_t> OnPersona;
    FOneShot* Neighbour = nullptr;
    int Runs = 0;

    void HandlePersona(PersonaStateChange_t*)
    {
        ++Runs;
        // The holder removes itself while the pump is calling it, so the walk must cope with its
        // list changing.
        OnPersona.Unregister();
        if (Neighbour)
            Neighbour->OnPersona.Unregister();
    }
};
}

TEST_F(SteamCallbackTest, HandlerMayUnregisterHoldersDuringTheWalk)
{
    FOneShot First, Second;
    // First is registered first and removes Second before Second's turn.
    First.Neighbour = &Second;
    First.OnPersona.Register(&First, &FOneShot::HandlePersona);
    Second.OnPersona.Register(&Second, &FOneShot::HandlePersona);
    Sim.PostCallback(Change(1));
    Sim.PostCallback(Change(2));
    SteamAPI_RunCallbacks();
    // Two records are queued, but First is gone after one. Second was registered when the pump
    // began and still gets neither.
    EXPECT_EQ(First.Runs, 1);
    EXPECT_EQ(Second.Runs, 0);
}

TEST_F(SteamCallbackTest, DestroyedHolderIsNeverRun)
{
    {
        // The listener is destroyed at the end of this block without an explicit Unregister, while
        // its record is still queued.
        FListener Listener;
        Listener.Listen();
        Sim.PostCallback(Change(1));
    }
    SteamAPI_RunCallbacks();  // reaching the dead listener would trip the sanitizers
    SUCCEED();
}

// Registration races a pump on another thread; once Unregister returns the handler never runs.
TEST_F(SteamCallbackTest, UnregisterHoldsAgainstAPumpOnAnotherThread)
{
    struct FGuarded
    {
        TSteamCallback<FGuarded, PersonaStateChange_t> OnPersona;
        // True while the handler must not run. Atomic because the test thread writes it and the
        // pump thread reads it.
        std::atomic<bool> bOff{true};
        std::atomic<int> Runs{0};
        std::atomic<int> LateRuns{0};
        void HandlePersona(PersonaStateChange_t*)
        {
            ++Runs;
            // A run that sees the flag set came after Unregister had returned.
            if (bOff.load())
                ++LateRuns;
        }
    } Guarded;
    std::atomic<bool> bStop{false};
    std::thread Pump([&] {
        while (!bStop.load())
            SteamAPI_RunCallbacks();
    });
    for (int Round = 0; Round < 1000; ++Round)
    {
        // Cleared before registering, because the pump may call the handler at once, and that run
        // would count as late.
        Guarded.bOff.store(false);
        Guarded.OnPersona.Register(&Guarded, &FGuarded::HandlePersona);
        Sim.PostCallback(Change(Round));
        std::this_thread::yield();
        Guarded.OnPersona.Unregister();
        // Set only after Unregister returns. A handler still running then could see it, so
        // Unregister has to wait for one in progress.
        Guarded.bOff.store(true);
        // Gives the pump a record to deliver wrongly while no holder is registered.
        Sim.PostCallback(Change(Round));
    }
    bStop.store(true);
    Pump.join();
    // How many records the handler got depends on timing; that none came late does not.
    EXPECT_EQ(Guarded.LateRuns.load(), 0);
    EXPECT_FALSE(Guarded.OnPersona.IsRegistered());
}

TEST_F(SteamCallbackTest, TheGameServersCallbacksHaveTheirOwnPumpAndHolders)
{
    FListener Client;
    TListener<true> Server;
    Client.Listen();
    Server.Listen();
    EXPECT_TRUE(Server.OnPersona.IsGameServer());
    EXPECT_EQ(Server.OnPersona.GetFlags(), FSteamCallbackBase::FlagRegistered | FSteamCallbackBase::FlagGameServer);

    Sim.PostGameServerCallback(Change(1));
    SteamGameServer_RunCallbacks();  // no game server runs yet: nothing is delivered
    // The client's pump leaves the game server's record alone.
    SteamAPI_RunCallbacks();
    EXPECT_TRUE(Server.Flags().empty());
    EXPECT_TRUE(Client.Flags().empty());

    Sim.SetGameServer(true);
    Sim.PostCallback(Change(2));
    SteamGameServer_RunCallbacks();
    // Posted before the server ran, the record waited and arrives now, while the client's 2 is
    // still queued.
    EXPECT_EQ(Server.Flags(), (std::vector<int>{1}));
    EXPECT_TRUE(Client.Flags().empty());
    SteamAPI_RunCallbacks();
    EXPECT_EQ(Client.Flags(), (std::vector<int>{2}));
    EXPECT_EQ(Server.Flags(), (std::vector<int>{1}));
}
