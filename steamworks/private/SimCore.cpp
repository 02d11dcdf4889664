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
    return Index < Enabled.size() && Enabled[Index].load();
}

const char* FSteamSimCore::Intern(std::string_view Text)
{
    return Texts.emplace(Text).first->c_str();
}

void FSteamSimCore::Post(int CallbackId, const void* Record, int Size)
{
    Callbacks.push_back({CallbackId, SimBytes(Record, Size)});
}

std::vector<FSimQueuedCallback> FSteamSimCore::TakeCallbacks()
{
    std::lock_guard Guard(Lock);
    return std::exchange(Callbacks, {});
}

void FSteamSimCore::ResetLocked()
{
    State = FSteamSimState::MakeDefault();
    Scripts.Clear();
    Log.Clear();
    Calls.Clear();
    Callbacks.clear();
    bAvailable.store(true);
    for (std::atomic<bool>& bEnabled : Enabled)
        bEnabled.store(true);
    Hook.store(nullptr);
}
