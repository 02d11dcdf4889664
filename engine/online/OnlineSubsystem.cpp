#include "online/OnlineSubsystem.h"
#include "core/Config.h"
#include "online/OnlineSubsystemStandIn.h"

IOnlineSubsystem* IOnlineSubsystem::Get()
{
    FOnlineSubsystemModule* Module = FOnlineSubsystemModule::Get();
    return Module ? Module->GetOnlineSubsystem() : nullptr;
}

FOnlineSubsystemModule* FOnlineSubsystemModule::Get()
{
    return FModuleManager::GetModulePtr<FOnlineSubsystemModule>(ModuleName);
}

void FOnlineSubsystemModule::StartupModule()
{
    FString Service = DefaultPlatformService;
    GConfig->GetString(ConfigSection, "DefaultPlatformService", Service, GEngineIni);
    if (!Service.empty() && FName(Service) != FName("None"))
        Default = std::make_shared<FOnlineSubsystemStandIn>(FName(Service));
}

void FOnlineSubsystemModule::ShutdownModule()
{
    Default.reset();
}

IMPLEMENT_MODULE(FOnlineSubsystemModule, OnlineSubsystem)
