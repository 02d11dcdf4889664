#pragma once
// Custom versions: a format owner (a module, an asset type) names its data's format with a GUID
// key and a version number that grows with each change, so loaders can upgrade old data.
#include "core/Guid.h"
#include <optional>
#include <vector>

struct FCustomVersion
{
    FGuid Key;
    int32 Version = 0;
    FString FriendlyName;
};

// The versions some data was saved with, one per key.
class FCustomVersionContainer
{
public:
    // The version saved for Key; -1 when the data does not carry Key (older than every version).
    int32 GetVersion(const FGuid& Key) const;
    bool Contains(const FGuid& Key) const;
    // Adds Key or replaces its version.
    void SetVersion(const FGuid& Key, int32 Version);
    const std::vector<FCustomVersion>& GetAll() const { return Versions; }
    void Empty() { Versions.clear(); }

private:
    std::vector<FCustomVersion> Versions;
};

// Every key registered by the code that is loaded: its latest version and friendly name.
class FCustomVersionRegistry
{
public:
    static std::optional<FCustomVersion> Find(const FGuid& Key);
    static void Register(const FCustomVersion& Version);
    static void Unregister(const FGuid& Key);
};

// A static registrant in the .cpp of the format's owner, so the key is known before any data loads:
//   static FCustomVersionRegistration GRegisterFoo(FFooVersion::GUID, FFooVersion::LatestVersion, "FooVersion");
class FCustomVersionRegistration
{
public:
    FCustomVersionRegistration(const FGuid& InKey, int32 LatestVersion, const FString& FriendlyName);
    ~FCustomVersionRegistration();
    FCustomVersionRegistration(const FCustomVersionRegistration&) = delete;
    FCustomVersionRegistration& operator=(const FCustomVersionRegistration&) = delete;

private:
    FGuid Key;
};
