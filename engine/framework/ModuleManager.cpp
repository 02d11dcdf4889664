/*
 * Keeps two lists: registrations, which hold a name and a factory, and loaded modules, which own
 * the created objects. Loading looks a name up in the first list and appends the result to the
 * second. Shutdown empties the second list from the back and leaves the registrations in place, so
 * a module can be loaded again later.
 */
#include "framework/ModuleManager.h"
#include <algorithm>

FModuleManager& FModuleManager::Get()
{
    // Never destroyed: modules register from static initialisers of other libraries.
    static FModuleManager* Manager = new FModuleManager();
    return *Manager;
}

bool FModuleManager::RegisterModule(FName Name, FModuleFactory Factory)
{
    // An empty name, an empty factory or a taken name leaves the list untouched, so the first
    // registration of a name wins.
    if (Name.IsNone() || !Factory || IsModuleRegistered(Name))
        return false;
    Registrations.push_back({Name, std::move(Factory)});
    return true;
}

bool FModuleManager::IsModuleRegistered(FName Name) const
{
    return std::any_of(Registrations.begin(), Registrations.end(), [&](const FRegistration& R) { return R.Name == Name; });
}

void FModuleManager::StartupModules()
{
    // A module's start-up may register or load others; index so the list may grow meanwhile.
    for (size_t I = 0; I < Registrations.size(); ++I)
        LoadModule(Registrations[I].Name);
}

// A factory that yields null leaves the module registered but not loaded, so a later call runs the
// factory again.
IModuleInterface* FModuleManager::LoadModule(FName Name)
{
    if (IModuleInterface* Existing = GetModule(Name))
        return Existing;
    auto Found = std::find_if(Registrations.begin(), Registrations.end(), [&](const FRegistration& R) { return R.Name == Name; });
    if (Found == Registrations.end())
        return nullptr;
    std::unique_ptr<IModuleInterface> Module = Found->Factory();
    if (!Module)
        return nullptr;
    IModuleInterface* Raw = Module.get();
    // Listed before it starts, so a lookup or nested load of the same name during StartupModule
    // finds this object instead of creating a second one. If A loads B while starting, the list is
    // A, B and B shuts down first.
    Loaded.push_back({Name, std::move(Module)});
    Raw->StartupModule();
    return Raw;
}

void FModuleManager::ShutdownModules()
{
    while (!Loaded.empty())
    {
        // Stays findable during its own shut-down, gone before the next one shuts down.
        IModuleInterface* Module = Loaded.back().Module.get();
        Module->PreUnloadCallback();
        Module->ShutdownModule();
        // Ownership moves out before the entry is popped, so the destructor runs when the name can
        // no longer be found.
        std::unique_ptr<IModuleInterface> Owned = std::move(Loaded.back().Module);
        Loaded.pop_back();
    }
}

IModuleInterface* FModuleManager::GetModule(FName Name) const
{
    for (const FLoaded& L : Loaded)
        if (L.Name == Name)
            return L.Module.get();
    return nullptr;
}

std::vector<FName> FModuleManager::GetLoadedModuleNames() const
{
    std::vector<FName> Names;
    for (const FLoaded& L : Loaded)
        Names.push_back(L.Name);
    return Names;
}
