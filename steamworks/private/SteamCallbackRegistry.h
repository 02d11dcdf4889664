#pragma once
// The registered callback holders, and their delivery.
#include "SteamApiCallback.h"
#include <mutex>
#include <unordered_map>
#include <vector>

class FSteamCallbackRegistry
{
public:
    static FSteamCallbackRegistry& Get();

    void Register(FSteamCallbackBase* Holder, int CallbackId);
    void Unregister(FSteamCallbackBase* Holder);
    // Runs every holder of that side registered for the id whose payload size matches, on the
    // calling thread.
    void Dispatch(int CallbackId, void* Payload, int Size, bool bGameServer);

private:
    void RemoveLocked(FSteamCallbackBase* Holder);
    bool IsListedLocked(const FSteamCallbackBase* Holder, int CallbackId) const;

    // Held while handlers run, so an unregistration from another thread waits for a running
    // handler to finish. Recursive, so handlers may register and unregister holders themselves.
    std::recursive_mutex Lock;
    std::unordered_map<int, std::vector<FSteamCallbackBase*>> Holders;
};
