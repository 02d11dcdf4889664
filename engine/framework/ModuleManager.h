#pragma once
// Engine modules: each registers a factory under its name before the engine starts (static
// registration through IMPLEMENT_MODULE); the module manager creates and starts them in
// registration order at engine Init and shuts them down in reverse order at Exit.
#include "core/Name.h"
#include <functional>
#include <memory>
#include <vector>

class IModuleInterface
{
public:
    virtual ~IModuleInterface() = default;
    virtual void StartupModule() {}
    virtual void PreUnloadCallback() {}
    virtual void PostLoadCallback() {}
    virtual void ShutdownModule() {}
    virtual bool SupportsDynamicReloading() { return true; }
    virtual bool SupportsAutomaticShutdown() { return true; }
    virtual bool IsGameModule() const { return false; }
};

// A module with nothing to start or stop.
class FDefaultModuleImpl : public IModuleInterface
{
};

class FModuleManager
{
public:
    using FModuleFactory = std::function<std::unique_ptr<IModuleInterface>()>;

    static FModuleManager& Get();

    // Adds a module to the load order. A second registration under a taken name is refused.
    bool RegisterModule(FName Name, FModuleFactory Factory);
    bool IsModuleRegistered(FName Name) const;

    // Creates and starts every registered module that is not loaded yet, in registration order.
    void StartupModules();
    // Loads one registered module now (a no-op when loaded). Null for an unknown name.
    IModuleInterface* LoadModule(FName Name);
    // Shuts every loaded module down in reverse start order and deletes it.
    void ShutdownModules();

    IModuleInterface* GetModule(FName Name) const;
    bool IsModuleLoaded(FName Name) const { return GetModule(Name) != nullptr; }
    // Names of the loaded modules, in start order.
    std::vector<FName> GetLoadedModuleNames() const;

    template <typename T>
    static T* GetModulePtr(FName Name)
    {
        return static_cast<T*>(Get().GetModule(Name));
    }

private:
    struct FRegistration
    {
        FName Name;
        FModuleFactory Factory;
    };
    struct FLoaded
    {
        FName Name;
        std::unique_ptr<IModuleInterface> Module;
    };
    std::vector<FRegistration> Registrations;
    std::vector<FLoaded> Loaded;
};

// Registers a module class under a name at static initialisation:
//   IMPLEMENT_MODULE(FQuillonModule, Quillon)
#define IMPLEMENT_MODULE(ModuleClass, ModuleName)                                                   \
    static const bool VelmorModuleRegistered_##ModuleName = FModuleManager::Get().RegisterModule(  \
        FName(#ModuleName), [] { return std::unique_ptr<IModuleInterface>(new ModuleClass()); });
