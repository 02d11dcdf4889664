#pragma once
// The engine's online subsystem as the module "OnlineSubsystem" offers it: a default subsystem
// (which may be absent) with its session, identity and ping interfaces (each may be absent too).
#include "framework/ModuleManager.h"
#include "online/OnlineIdentityInterface.h"
#include "online/OnlinePing.h"
#include "online/OnlineSessionInterface.h"

class IOnlineSubsystem
{
public:
    virtual ~IOnlineSubsystem() = default;

    virtual FName GetSubsystemName() const = 0;
    virtual IOnlineSessionPtr GetSessionInterface() const = 0;
    virtual IOnlineIdentityPtr GetIdentityInterface() const = 0;
    virtual IOnlinePingPtr GetPingInterface() const = 0;

    // The default subsystem of the "OnlineSubsystem" module; null when the module is not running
    // (before engine Init, after Exit) or has none.
    static IOnlineSubsystem* Get();
};

class FOnlineSubsystemModule : public IModuleInterface
{
public:
    static constexpr const char* ModuleName = "OnlineSubsystem";
    static constexpr const char* ConfigSection = "OnlineSubsystem";
    static constexpr const char* DefaultPlatformService = "Steam";

    // Makes the default subsystem named by [OnlineSubsystem] DefaultPlatformService ("Steam"
    // unless set); "None" or an empty name leaves the engine without one.
    void StartupModule() override;
    void ShutdownModule() override;

    IOnlineSubsystem* GetOnlineSubsystem() const { return Default.get(); }
    // Replaces the default subsystem; null leaves the engine without one.
    void SetDefaultSubsystem(std::shared_ptr<IOnlineSubsystem> Subsystem) { Default = std::move(Subsystem); }

    // The running module, or null.
    static FOnlineSubsystemModule* Get();

private:
    std::shared_ptr<IOnlineSubsystem> Default;
};
