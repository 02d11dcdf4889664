#include "SteamCallbackRegistry.h"
#include "SimFlatApi.h"
#include <algorithm>

FSteamCallbackBase::~FSteamCallbackBase()
{
    SteamAPI_UnregisterCallback(this);
}

// Logged before the registry's lock is taken: the log takes the simulation's lock, which a
// handler running under the registry's lock may also take.
void SteamAPI_RegisterCallback(FSteamCallbackBase* Holder, int CallbackId)
{
    if (Holder)
        FSimFlatApi().NoteRegister(CallbackId);
    FSteamCallbackRegistry::Get().Register(Holder, CallbackId);
}

// Only a registered holder's unregistration changes anything, so only that one is logged.
void SteamAPI_UnregisterCallback(FSteamCallbackBase* Holder)
{
    if (Holder && Holder->IsRegistered())
        FSimFlatApi().NoteUnregister(Holder->GetCallbackId());
    FSteamCallbackRegistry::Get().Unregister(Holder);
}

FSteamCallbackRegistry& FSteamCallbackRegistry::Get()
{
    // Never destroyed: holders with static lifetime unregister during exit.
    static FSteamCallbackRegistry* Registry = new FSteamCallbackRegistry();
    return *Registry;
}

void FSteamCallbackRegistry::Register(FSteamCallbackBase* Holder, int CallbackId)
{
    if (!Holder)
        return;
    std::lock_guard Guard(Lock);
    RemoveLocked(Holder);
    Holders[CallbackId].push_back(Holder);
    Holder->CallbackId.store(CallbackId);
    Holder->Flags.fetch_or(FSteamCallbackBase::FlagRegistered);
}

void FSteamCallbackRegistry::Unregister(FSteamCallbackBase* Holder)
{
    if (!Holder)
        return;
    std::lock_guard Guard(Lock);
    RemoveLocked(Holder);
}

void FSteamCallbackRegistry::RemoveLocked(FSteamCallbackBase* Holder)
{
    if (!Holder->IsRegistered())
        return;
    auto It = Holders.find(Holder->CallbackId.load());
    if (It != Holders.end())
    {
        std::erase(It->second, Holder);
        if (It->second.empty())
            Holders.erase(It);
    }
    Holder->Flags.fetch_and(static_cast<std::uint8_t>(~FSteamCallbackBase::FlagRegistered));
}

bool FSteamCallbackRegistry::IsListedLocked(const FSteamCallbackBase* Holder, int CallbackId) const
{
    auto It = Holders.find(CallbackId);
    return It != Holders.end() && std::find(It->second.begin(), It->second.end(), Holder) != It->second.end();
}

// Handlers may unregister (and destroy) holders, their own included, while the walk goes on: each
// holder is looked up again before it runs and touched only if it is still listed.
void FSteamCallbackRegistry::Dispatch(int CallbackId, void* Payload, int Size, bool bGameServer)
{
    std::lock_guard Guard(Lock);
    auto It = Holders.find(CallbackId);
    if (It == Holders.end())
        return;
    const std::vector<FSteamCallbackBase*> Listed = It->second;
    for (FSteamCallbackBase* Holder : Listed)
        if (IsListedLocked(Holder, CallbackId) && Holder->IsGameServer() == bGameServer &&
            Holder->GetPayloadSize() == Size)
            Holder->Run(Payload);
}
