#pragma once
// The simulated Steam's one shared state. Lock guards every member but the atomics; a holder of
// the lock never runs callback handlers or the warning hook, so they may call Steam freely.
#include "SimCallLog.h"
#include "SimCallResults.h"
#include "SimScripts.h"
#include "SimServerBrowser.h"
#include "SteamSimulation.h"
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

struct FSimQueuedCallback
{
    int CallbackId = 0;
    std::vector<std::uint8_t> Record;
};

class FSteamSimCore
{
public:
    static FSteamSimCore& Get();

    mutable std::mutex Lock;
    FSteamSimState State = FSteamSimState::MakeDefault();
    FSimScripts Scripts;
    FSimCallLog Log;
    FSimCallResults Calls;
    FSimServerBrowser ServerBrowser;

    std::atomic<bool> bAvailable{true};
    // Whether this process runs a game server (it does not, unless a test says so).
    std::atomic<bool> bGameServer{false};
    std::array<std::atomic<bool>, static_cast<size_t>(ESteamSimInterface::Count)> Enabled;
    std::atomic<SteamAPIWarningMessageHook_t> Hook{nullptr};

    FSteamSimCore();

    bool IsEnabled(ESteamSimInterface Interface) const;

    // Under Lock. The text lives as long as the process, so callers may keep the pointer.
    const char* Intern(std::string_view Text);

    // Under Lock. Queued for the client's pump, or the game server's.
    void Post(int CallbackId, const void* Record, int Size, bool bGameServer = false);
    template <class TRecord>
    void Post(const TRecord& Record, bool bGameServer = false)
    {
        static_assert(std::is_trivially_copyable_v<TRecord>);
        Post(TRecord::k_iCallback, &Record, static_cast<int>(sizeof(TRecord)), bGameServer);
    }
    // Under Lock. For the calls whose result Steam also posts as a callback with the same id.
    SteamAPICall_t StartAndPost(int CallbackId, const void* Record, int Size, bool bGameServer = false);
    template <class TRecord>
    SteamAPICall_t StartAndPost(const TRecord& Record, bool bGameServer = false)
    {
        static_assert(std::is_trivially_copyable_v<TRecord>);
        return StartAndPost(TRecord::k_iCallback, &Record, static_cast<int>(sizeof(TRecord)), bGameServer);
    }
    // Takes the lock.
    std::vector<FSimQueuedCallback> TakeCallbacks(bool bGameServer);

    // Under Lock.
    void ResetLocked();

private:
    std::vector<FSimQueuedCallback>& Queue(bool bGameServer) { return bGameServer ? ServerCallbacks : ClientCallbacks; }

    std::vector<FSimQueuedCallback> ClientCallbacks;
    std::vector<FSimQueuedCallback> ServerCallbacks;
    std::unordered_set<std::string> Texts;
};
