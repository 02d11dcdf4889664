/*
 * Remembers which custom versions each package was loaded with, so an object can later ask for the
 * version of its data. Lookups go from the object to its outermost package, then to that package's
 * entry, under one lock.
 */
#include "serialization/LinkerVersions.h"
#include "object/WeakObjectPtr.h"
#include "serialization/Package.h"
#include <mutex>

namespace
{
struct FEntry
{
    // Weak, so that remembering versions does not keep a package alive.
    FWeakObjectPtr Package;
    FCustomVersionContainer Versions;
};

struct FTable
{
    std::mutex Lock;
    std::vector<FEntry> Entries;
};

FTable& Table()
{
    static auto* Instance = new FTable();
    return *Instance;
}
}

void LinkerVersions::Remember(const UPackage* Package, const FCustomVersionContainer& Versions)
{
    FTable& T = Table();
    std::lock_guard Guard(T.Lock);
    // Entries of packages that are gone are dropped on each addition, which keeps the table from
    // growing without end.
    std::erase_if(T.Entries, [](const FEntry& Entry) { return !Entry.Package.IsValid(); });
    T.Entries.push_back({FWeakObjectPtr(Package), Versions});
}

int32 GetLinkerCustomVersion(const UObject* Object, const FGuid& Key)
{
    const UPackage* Package = Object ? Object->GetOutermost() : nullptr;
    if (!Package)
        return -1;
    FTable& T = Table();
    std::lock_guard Guard(T.Lock);
    for (const FEntry& Entry : T.Entries)
        if (Entry.Package.Get() == Package)
            return Entry.Versions.GetVersion(Key);
    // The same -1 stands for a package never remembered and for a key its data does not carry.
    return -1;
}
