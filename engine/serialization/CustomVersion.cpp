/*
 * Holds custom format versions in two places: a container for the versions some data carries, and
 * a process-wide registry of the latest version of each registered key. Static registration
 * objects fill the registry when constructed and remove their key when destroyed. Each registry
 * operation takes the same lock, while the container has none and leaves locking to its user.
 */
#include "serialization/CustomVersion.h"
#include <algorithm>
#include <mutex>
#include <unordered_map>

int32 FCustomVersionContainer::GetVersion(const FGuid& Key) const
{
    // A linear search is enough because SetVersion keeps at most one entry per key.
    for (const FCustomVersion& Entry : Versions)
        if (Entry.Key == Key)
            return Entry.Version;
    return -1;
}

bool FCustomVersionContainer::Contains(const FGuid& Key) const
{
    return std::any_of(Versions.begin(), Versions.end(), [&](const FCustomVersion& Entry) { return Entry.Key == Key; });
}

void FCustomVersionContainer::SetVersion(const FGuid& Key, int32 Version)
{
    for (FCustomVersion& Entry : Versions)
        if (Entry.Key == Key)
        {
            Entry.Version = Version;
            return;
        }
    // The friendly name stays empty, as the caller supplies only a key and a number.
    Versions.push_back({Key, Version, FString()});
}

namespace
{
struct FRegistry
{
    std::mutex Lock;
    std::unordered_map<FGuid, FCustomVersion> Versions;
};

// Registrants run during static initialisation of any library, in no set order; the registry
// is made on first use and never destroyed, so late unregistrations still find it.
FRegistry& Registry()
{
    static auto* Instance = new FRegistry();
    return *Instance;
}
}

std::optional<FCustomVersion> FCustomVersionRegistry::Find(const FGuid& Key)
{
    FRegistry& R = Registry();
    std::lock_guard Guard(R.Lock);
    auto Found = R.Versions.find(Key);
    if (Found == R.Versions.end())
        return std::nullopt;
    // Returns a copy made while the lock is held, so the caller's value survives a later
    // Unregister.
    return Found->second;
}

void FCustomVersionRegistry::Register(const FCustomVersion& Version)
{
    FRegistry& R = Registry();
    std::lock_guard Guard(R.Lock);
    // Registering a key again replaces its earlier entry.
    R.Versions[Version.Key] = Version;
}

void FCustomVersionRegistry::Unregister(const FGuid& Key)
{
    FRegistry& R = Registry();
    std::lock_guard Guard(R.Lock);
    R.Versions.erase(Key);
}

FCustomVersionRegistration::FCustomVersionRegistration(const FGuid& InKey, int32 LatestVersion, const FString& FriendlyName)
    : Key(InKey)
{
    FCustomVersionRegistry::Register({InKey, LatestVersion, FriendlyName});
}

FCustomVersionRegistration::~FCustomVersionRegistration()
{
    // Removal goes by key alone, so a key should have only one live registration object.
    FCustomVersionRegistry::Unregister(Key);
}
