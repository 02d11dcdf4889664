/*
 * Ties the Steam callbacks and the link to the module to the lifetime of a game instance
 * subsystem. Initialize links the module, installs the warning hook and registers the entries of
 * Callbacks in their current order; Deinitialize unregisters them and then drops the link.
 * SetRegistrationOrder rearranges that same list, so it affects registration only when it runs
 * before Initialize. Access to the task manager, its thread and its queue goes through ModuleLink.
 */
#include "QuillonSubsystem.h"
#include "ISteamUtils.h"
#include "OnlineAsyncTaskManagerQuillon.h"
#include "OnlineAsyncTaskQuillon.h"
#include "QuillonCallbackEvent.h"
#include "QuillonModule.h"
#include "SteamWarningListeners.h"
#include "framework/GameInstance.h"
#include "framework/GameplayStatics.h"
#include <algorithm>

VENUM_REFLECT(ESteamSubsystem, "/Script/Quillon")
{
    B.Value("Quillon", ESteamSubsystem::Quillon);
    B.Value("AppList", ESteamSubsystem::AppList);
    B.Value("Apps", ESteamSubsystem::Apps);
    B.Value("Friends", ESteamSubsystem::Friends);
    B.Value("GameServer", ESteamSubsystem::GameServer);
    B.Value("GameServerStats", ESteamSubsystem::GameServerStats);
    B.Value("Inventory", ESteamSubsystem::Inventory);
    B.Value("Input", ESteamSubsystem::Input);
    B.Value("Matchmaking", ESteamSubsystem::Matchmaking);
    B.Value("MatchmakingServers", ESteamSubsystem::MatchmakingServers);
    B.Value("Music", ESteamSubsystem::Music);
    B.Value("Networking", ESteamSubsystem::Networking);
    B.Value("NetworkingUtils", ESteamSubsystem::NetworkingUtils);
    B.Value("ParentalSettings", ESteamSubsystem::ParentalSettings);
    B.Value("RemoteStorage", ESteamSubsystem::RemoteStorage);
    B.Value("RemotePlay", ESteamSubsystem::RemotePlay);
    B.Value("Screenshots", ESteamSubsystem::Screenshots);
    B.Value("UGC", ESteamSubsystem::UGC);
    B.Value("User", ESteamSubsystem::User);
    B.Value("UserStats", ESteamSubsystem::UserStats);
    B.Value("Utils", ESteamSubsystem::Utils);
    B.Value("Video", ESteamSubsystem::Video);
    B.Value("SteamParties", ESteamSubsystem::SteamParties);
    B.Value("GameSearch", ESteamSubsystem::GameSearch);
}

VCLASS_REFLECT(UQuillonSubsystem, "/Script/Quillon") {}

void UQuillonSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
    // The flag is only ever raised here; a failed link leaves it as it was and does not stop the
    // rest of the setup.
    if (ModuleLink.Link())
        bModuleFound = true;
    // This stands before the callback check, so the hook is installed even when no callbacks are
    // registered.
    FSteamWarningListeners::InstallHook(SteamUtils());
    if (!ShouldRegisterCallbacks())
        return;
    for (FQuillonCallback* Callback : Callbacks)
        Callback->Register();
}

// Moves the listed callbacks to the front in the order given and keeps the others behind them in
// their old order. With Callbacks A, B, C, D and the list C, A, C the result is C, A, B, D: a
// repeat counts once, and a pointer that is not in Callbacks is ignored.
void UQuillonSubsystem::SetRegistrationOrder(std::initializer_list<const FQuillonCallback*> Order)
{
    std::vector<FQuillonCallback*> Ordered;
    Ordered.reserve(Callbacks.size());
    // The list holds const pointers, so the inner loop looks up the matching mutable pointer in
    // Callbacks instead of casting.
    for (const FQuillonCallback* Listed : Order)
        for (FQuillonCallback* Callback : Callbacks)
            if (Callback == Listed && std::find(Ordered.begin(), Ordered.end(), Callback) == Ordered.end())
                Ordered.push_back(Callback);
    // Appending what was not listed keeps a partial list from dropping callbacks.
    for (FQuillonCallback* Callback : Callbacks)
        if (std::find(Ordered.begin(), Ordered.end(), Callback) == Ordered.end())
            Ordered.push_back(Callback);
    Callbacks = std::move(Ordered);
}

void UQuillonSubsystem::Deinitialize()
{
    // This also runs over callbacks that Initialize skipped, so Unregister has to accept one that
    // was never registered. The link goes last, the reverse of the setup order.
    for (FQuillonCallback* Callback : Callbacks)
        Callback->Unregister();
    ModuleLink.Unlink();
}

FOnlineAsyncTaskManagerQuillon* UQuillonSubsystem::GetTaskManager() const
{
    return ModuleLink.GetTaskManager();
}

FRunnableThread* UQuillonSubsystem::GetTaskThread() const
{
    return ModuleLink.GetTaskThread();
}

// The pointer is passed straight on; nothing is kept or deleted here.
void UQuillonSubsystem::QueueAsyncTask(FOnlineAsyncTaskQuillon* Task)
{
    ModuleLink.Queue(Task);
}

UQuillonSubsystem* UQuillonSubsystem::GetQuillonSubsystem(const UObject* WorldContextObject)
{
    return UGameInstance::GetSubsystem<UQuillonSubsystem>(UGameplayStatics::GetGameInstance(WorldContextObject));
}
