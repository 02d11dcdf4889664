#pragma once
// The base of the Web interface subsystems. The base class itself is concrete and always created
// with a game instance, so latent nodes of every interface can queue through it; the settings'
// disabled-subsystems mask removes only interface subsystem instances.
#include "framework/GameInstance.h"
#include "online/OnlineAsyncTaskThread.h"

class FOnlineAsyncTaskManagerQuillonWeb;
class FOnlineAsyncTaskQuillonWeb;
class FQuillonWebModule;
class FRunnableThread;

// A Web subsystem's type; the value is its bit in UQuillonWebSettings::DisabledSubsystems.
enum class ESubsystemWeb : uint8
{
    QuillonWeb = 0,
    Apps,
    Broadcast,
    CheatReporting,
    Community,
    Econ,
    EconMarket,
    Economy,
    GameInventory,
    GameNotifications,
    GameServers,
    GameServerStats,
    Inventory,
    LobbyMatchmaking,
    Leaderboards,
    MicroTxn,
    News,
    PlayerService,
    PublishedFile,
    PublishedItemSearch,
    PublishedItemVoting,
    RemoteStorage,
    User,
    UserAuth,
    UserStats,
    Workshop,  // no subsystem has this type
};
VENUM(ESubsystemWeb)

class UQuillonWebSubsystem : public UGameInstanceSubsystem
{
    VCLASS(UQuillonWebSubsystem, UGameInstanceSubsystem)
public:
    UQuillonWebSubsystem() = default;

    // Asked of each class's default object: the base always, an interface unless its bit is set.
    bool ShouldCreateSubsystem(UObject* Outer) const override;
    void Initialize(FSubsystemCollectionBase& Collection) override;
    void Deinitialize() override;

    // Hands Task to the module's task manager, which owns it from here on. Without a manager
    // (the module was not loaded, or has been shut down since) the task is deleted unrun.
    void QueueAsyncTask(FOnlineAsyncTaskQuillonWeb* Task);

    // The base instance of the world context's game instance, or null at any broken link.
    static UQuillonWebSubsystem* Get(const UObject* WorldContextObject);

    ESubsystemWeb GetSubsystemType() const { return SubsystemType; }
    // The module's, asked of the module each time: it may shut down while this subsystem lives.
    // Null once this subsystem is deinitialised.
    FOnlineAsyncTaskManagerQuillonWeb* GetTaskManager() const;
    FRunnableThread* GetTaskThread() const;

protected:
    explicit UQuillonWebSubsystem(ESubsystemWeb InType) : SubsystemType(InType) {}

private:
    // Between Initialize and Deinitialize with the module loaded.
    TOnlineAsyncTaskLink<FQuillonWebModule, FOnlineAsyncTaskManagerQuillonWeb> ModuleLink;
    ESubsystemWeb SubsystemType = ESubsystemWeb::QuillonWeb;
};
