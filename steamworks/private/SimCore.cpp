/*
 * Holds the single instance and passes callbacks through two queues, one per pump: Post appends a
 * copy and TakeCallbacks empties the queue in one step, so the handlers can run after the lock is
 * released.
 */
#include "SimCore.h"
#include <utility>

FSteamSimCore& FSteamSimCore::Get()
{
    // Never destroyed: threads may still reach Steam while the process exits.
    static FSteamSimCore* Core = new FSteamSimCore();
    return *Core;
}

FSteamSimCore::FSteamSimCore()
{
    for (std::atomic<bool>& bEnabled : Enabled)
        bEnabled.store(true);
}

bool FSteamSimCore::IsEnabled(ESteamSimInterface Interface) const
{
    const size_t Index = static_cast<size_t>(Interface);
    // The range test comes first, so a value such as Count reads as disabled instead of past the
    // array.
    return Index < Enabled.size() && Enabled[Index].load();
}

const char* FSteamSimCore::Intern(std::string_view Text)
{
    // The set's nodes do not move when it grows, and equal texts share one pointer.
    return Texts.emplace(Text).first->c_str();
}

void FSteamSimCore::Post(int CallbackId, const void* Record, int Size, bool bGameServer)
{
    Queue(bGameServer).push_back({CallbackId, SimBytes(Record, Size)});
}

SteamAPICall_t FSteamSimCore::StartAndPost(int CallbackId, const void* Record, int Size, bool bGameServer)
{
    Post(CallbackId, Record, Size, bGameServer);
    return Calls.Start(CallbackId, Record, Size);
}

std::vector<FSimQueuedCallback> FSteamSimCore::TakeCallbacks(bool bGameServer)
{
    std::lock_guard Guard(Lock);
    // Whatever a handler posts lands in the fresh queue and waits for the next take.
    return std::exchange(Queue(bGameServer), {});
}

void FSteamSimCore::ResetLocked()
{
    // Texts is left out of the reset, because callers may still hold its pointers.
    State = FSteamSimState::MakeDefault();
    Scripts.Clear();
    Log.Clear();
    Calls.Clear();
    ServerBrowser.Clear();
    ClientCallbacks.clear();
    ServerCallbacks.clear();
    bAvailable.store(true);
    bGameServer.store(false);
    for (std::atomic<bool>& bEnabled : Enabled)
        bEnabled.store(true);
    Hook.store(nullptr);
}
