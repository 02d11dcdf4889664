/*
 * Gives the web API subsystems their common base: whether one is created at all, its tie to the
 * task manager and thread, and the way requests enter the queue. Initialize links ModuleLink and
 * Deinitialize unlinks it, and the task manager, thread and queue calls all go through that one
 * member. The reflected enum names the types that the disabling mask can pick out.
 */
#include "QuillonWebSubsystem.h"
#include "OnlineAsyncTaskManagerQuillonWeb.h"
#include "OnlineAsyncTaskQuillonWeb.h"
#include "QuillonWebModule.h"
#include "QuillonWebSettings.h"
#include "framework/GameplayStatics.h"
#include "object/Reflection.h"

// The QuillonWeb type ignores the mask, and missing settings disable nothing.
bool UQuillonWebSubsystem::ShouldCreateSubsystem(UObject* Outer) const
{
    if (SubsystemType == ESubsystemWeb::QuillonWeb)
        return true;
    const UQuillonWebSettings* Settings = GetDefault<UQuillonWebSettings>();
    if (!Settings)
        return true;
    // The remainder keeps the shift below 32, since a larger one is undefined; a type of value 33
    // would share bit 1 with value 1. With a mask of 4, only bit 2 is set, so the type of value 2
    // gives a non-zero result and is not created.
    const uint32 Bit = static_cast<uint32>(SubsystemType) % 32;
    return (static_cast<uint32>(Settings->DisabledSubsystems) & (1u << Bit)) == 0;
}

void UQuillonWebSubsystem::Initialize(FSubsystemCollectionBase& Collection)
{
    ModuleLink.Link();
}

void UQuillonWebSubsystem::Deinitialize()
{
    ModuleLink.Unlink();
}

FOnlineAsyncTaskManagerQuillonWeb* UQuillonWebSubsystem::GetTaskManager() const
{
    return ModuleLink.GetTaskManager();
}

FRunnableThread* UQuillonWebSubsystem::GetTaskThread() const
{
    return ModuleLink.GetTaskThread();
}

void UQuillonWebSubsystem::QueueAsyncTask(FOnlineAsyncTaskQuillonWeb* Task)
{
    ModuleLink.Queue(Task);
}

UQuillonWebSubsystem* UQuillonWebSubsystem::Get(const UObject* WorldContextObject)
{
    return UGameInstance::GetSubsystem<UQuillonWebSubsystem>(UGameplayStatics::GetGameInstance(WorldContextObject));
}

// Reflection gets just the names listed here, so a new enumerator needs its own line.
VENUM_REFLECT(ESubsystemWeb, "/Script/QuillonWeb")
{
    B.Value("QuillonWeb", ESubsystemWeb::QuillonWeb);
    B.Value("Apps", ESubsystemWeb::Apps);
    B.Value("Broadcast", ESubsystemWeb::Broadcast);
    B.Value("CheatReporting", ESubsystemWeb::CheatReporting);
    B.Value("Community", ESubsystemWeb::Community);
    B.Value("Econ", ESubsystemWeb::Econ);
    B.Value("EconMarket", ESubsystemWeb::EconMarket);
    B.Value("Economy", ESubsystemWeb::Economy);
    B.Value("GameInventory", ESubsystemWeb::GameInventory);
    B.Value("GameNotifications", ESubsystemWeb::GameNotifications);
    B.Value("GameServers", ESubsystemWeb::GameServers);
    B.Value("GameServerStats", ESubsystemWeb::GameServerStats);
    B.Value("Inventory", ESubsystemWeb::Inventory);
    B.Value("LobbyMatchmaking", ESubsystemWeb::LobbyMatchmaking);
    B.Value("Leaderboards", ESubsystemWeb::Leaderboards);
    B.Value("MicroTxn", ESubsystemWeb::MicroTxn);
    B.Value("News", ESubsystemWeb::News);
    B.Value("PlayerService", ESubsystemWeb::PlayerService);
    B.Value("PublishedFile", ESubsystemWeb::PublishedFile);
    B.Value("PublishedItemSearch", ESubsystemWeb::PublishedItemSearch);
    B.Value("PublishedItemVoting", ESubsystemWeb::PublishedItemVoting);
    B.Value("RemoteStorage", ESubsystemWeb::RemoteStorage);
    B.Value("User", ESubsystemWeb::User);
    B.Value("UserAuth", ESubsystemWeb::UserAuth);
    B.Value("UserStats", ESubsystemWeb::UserStats);
    B.Value("Workshop", ESubsystemWeb::Workshop);
}

VCLASS_REFLECT(UQuillonWebSubsystem, "/Script/QuillonWeb")
{
}
