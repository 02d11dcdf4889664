#pragma once
// The base of the Steam interface subsystems, one per game instance and interface. The base class
// itself is concrete and always created: latent nodes queue their tasks through that instance.
// Each interface subsystem holds its Steam callbacks as members (QuillonCallbackEvent.h); the
// base registers them at the end of its Initialize and unregisters them first in Deinitialize.
#include "framework/Subsystem.h"
#include "object/Reflection.h"
#include "online/OnlineAsyncTaskThread.h"
#include <initializer_list>
#include <vector>

class FOnlineAsyncTaskManagerQuillon;
class FOnlineAsyncTaskQuillon;
class FQuillonCallback;
class FQuillonModule;
class FRunnableThread;

enum class ESteamSubsystem : uint8
{
    Quillon = 0,
    AppList = 1,
    Apps = 2,
    Friends = 3,
    GameServer = 4,
    GameServerStats = 5,
    Inventory = 6,
    Input = 7,
    Matchmaking = 8,
    MatchmakingServers = 9,
    Music = 10,
    Networking = 11,
    NetworkingUtils = 12,
    ParentalSettings = 13,
    RemoteStorage = 14,
    RemotePlay = 15,
    Screenshots = 16,
    UGC = 17,
    User = 18,
    UserStats = 19,
    Utils = 20,
    Video = 21,
    SteamParties = 22,
    GameSearch = 23,
};
VENUM(ESteamSubsystem)

class UQuillonSubsystem : public UGameInstanceSubsystem
{
    VCLASS(UQuillonSubsystem, UGameInstanceSubsystem)
public:
    UQuillonSubsystem() = default;

    bool ShouldCreateSubsystem(UObject* Outer) const override { return true; }
    // Links to the module, installs Steam's warning hook when Steam's utilities are there, then
    // registers this subsystem's Steam callbacks (when ShouldRegisterCallbacks agrees). Running it
    // again leaves each callback registered once.
    void Initialize(FSubsystemCollectionBase& Collection) override;
    // Unregisters every Steam callback still registered, whatever ShouldRegisterCallbacks says
    // now, then lets go of the module.
    void Deinitialize() override;

    // Game thread. The module's task manager owns Task from here on; without a manager (the
    // module was not loaded, or has been shut down since) the task is deleted unrun.
    void QueueAsyncTask(FOnlineAsyncTaskQuillon* Task);

    // World context -> world -> owning game instance -> its base Quillon subsystem; null at any
    // broken link.
    static UQuillonSubsystem* GetQuillonSubsystem(const UObject* WorldContextObject);

    ESteamSubsystem GetSubsystemType() const { return SubsystemType; }
    // The module's, asked of the module each time: it may shut down while this subsystem lives.
    // Null once this subsystem is deinitialised.
    FOnlineAsyncTaskManagerQuillon* GetTaskManager() const;
    FRunnableThread* GetTaskThread() const;
    bool IsModuleFound() const { return bModuleFound; }
    // This subsystem's Steam callbacks, one per callback id it listens to.
    const std::vector<FQuillonCallback*>& GetCallbacks() const { return Callbacks; }

    // The requests in flight of the matchmaking-servers interface; no other interface uses them.
    FOnlineAsyncTaskQuillon* CurrentServerListTask = nullptr;
    FOnlineAsyncTaskQuillon* CurrentPingTask = nullptr;
    FOnlineAsyncTaskQuillon* CurrentRulesTask = nullptr;

protected:
    explicit UQuillonSubsystem(ESteamSubsystem InType) : SubsystemType(InType) {}

    // From a constructor body: the order in which Initialize registers the callbacks, where the
    // interface wants one other than the members' (the events' order for scripts is their
    // reflection's and stays as it is). Callbacks left out follow in the members' order, so none
    // is ever lost.
    void SetRegistrationOrder(std::initializer_list<const FQuillonCallback*> Order);
    // Asked at each Initialize: some interfaces register only while their Steam interface is there.
    virtual bool ShouldRegisterCallbacks() const { return true; }

private:
    friend class FQuillonCallback;
    // A callback member of this subsystem, from its constructor.
    void AddCallback(FQuillonCallback* Callback) { Callbacks.push_back(Callback); }

    // Between Initialize and Deinitialize with the module loaded.
    TOnlineAsyncTaskLink<FQuillonModule, FOnlineAsyncTaskManagerQuillon> ModuleLink;
    ESteamSubsystem SubsystemType = ESteamSubsystem::Quillon;
    bool bModuleFound = false;
    std::vector<FQuillonCallback*> Callbacks;  // members of this object
};
