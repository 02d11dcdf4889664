/*
 * Passes warnings raised by Steam to registered delegates. InstallHook gives Steam the handler,
 * which copies the listener list under a mutex, turns the severity into an enum and posts a
 * game-thread task that runs the copy. With no listeners the warning is dropped before a task is
 * created.
 */
#include "SteamWarningListeners.h"
#include "ISteamUtils.h"
#include "framework/GameThreadTasks.h"
#include <atomic>
#include <mutex>

VENUM_REFLECT(ESteamMessageType, "/Script/Quillon")
{
    B.Value("ENotification", ESteamMessageType::ENotification);
    B.Value("EMessage", ESteamMessageType::EMessage);
    B.Value("EWarning", ESteamMessageType::EWarning);
}

IMPLEMENT_DYNAMIC_DELEGATE(FOnSteamMessage, "/Script/Quillon")

namespace
{
// Written on the game thread, copied on whichever thread Steam warns on.
std::mutex GListenersLock;
std::vector<FOnSteamMessage> GListeners;
// Turns true in InstallHook and never goes back; atomic so that IsHookInstalled can read it
// without the lock.
std::atomic<bool> GHookInstalled{false};
}

void FSteamWarningListeners::Add(const FOnSteamMessage& Listener)
{
    std::lock_guard Guard(GListenersLock);
    GListeners.push_back(Listener);
}

bool FSteamWarningListeners::InstallHook(ISteamUtils* Utils)
{
    if (!Utils)
        return false;
    Utils->SetWarningMessageHook(&FSteamWarningListeners::HandleSteamWarning);
    GHookInstalled.store(true);
    return true;
}

bool FSteamWarningListeners::IsHookInstalled()
{
    return GHookInstalled.load();
}

// Severity 0 gives EMessage and 1 gives EWarning; other values, such as 2 or -1, fall back to
// ENotification.
ESteamMessageType FSteamWarningListeners::ToMessageType(int32 Severity)
{
    switch (Severity)
    {
    case 0:
        return ESteamMessageType::EMessage;
    case 1:
        return ESteamMessageType::EWarning;
    default:
        return ESteamMessageType::ENotification;
    }
}

void FSteamWarningListeners::HandleSteamWarning(int Severity, const char* Text)
{
    // Running listeners from a copy keeps the mutex free, so one that calls Add doesn't deadlock.
    std::vector<FOnSteamMessage> Listeners = CopyListeners();
    if (Listeners.empty())
        return;
    const ESteamMessageType Type = ToMessageType(Severity);
    // Copied now because the task may run after Steam's buffer is gone; null becomes an empty
    // message.
    FString Message = Text ? FString(Text) : FString();
    AsyncTask(ENamedThreads::GameThread, [Listeners = std::move(Listeners), Type, Message = std::move(Message)] {
        RunListeners(Listeners, Type, Message);
    });
}

std::vector<FOnSteamMessage> FSteamWarningListeners::CopyListeners()
{
    std::lock_guard Guard(GListenersLock);
    return GListeners;
}

void FSteamWarningListeners::RunListeners(const std::vector<FOnSteamMessage>& Listeners, ESteamMessageType Type,
                                          const FString& Message)
{
    for (const FOnSteamMessage& Listener : Listeners)
        Listener.ExecuteIfBound(Type, Message);
}
