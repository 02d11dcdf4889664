#pragma once
// Configuration from ini files: sections of keys, each key holding one or more values
// ("+Key=Value" appends, "-Key=Value" removes, "Key=Value" replaces, ";" and "#" start comments).
#include "core/CoreTypes.h"
#include <list>
#include <map>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

class FConfigFile
{
public:
    // Parses ini text and merges it over what is there. False (and nothing merged) on malformed text.
    bool Combine(const FString& Text);
    const std::vector<FString>* Find(const FString& Section, const FString& Key) const;
    void Set(const FString& Section, const FString& Key, const FString& Value);
    bool HasSection(const FString& Section) const;
    std::vector<FString> GetKeys(const FString& Section) const;
    void Empty() { Sections.clear(); }

private:
    // Section and key lookups are case-insensitive; keys keep their first spelling and their
    // first-set order. Keys are indexed by their lower-case form, so merging is linear in a
    // section's keys. Not copyable: the index points into the key list.
    class FSection
    {
    public:
        using FKey = std::pair<FString, std::vector<FString>>;

        FSection() = default;
        FSection(const FSection&) = delete;
        FSection& operator=(const FSection&) = delete;

        const std::vector<FString>* Find(std::string_view Key) const;
        std::vector<FString>* Find(std::string_view Key);
        std::vector<FString>& FindOrAdd(const FString& Key);
        void Remove(std::string_view Key);
        const std::list<FKey>& GetKeys() const { return Keys; }

    private:
        std::list<FKey> Keys;
        std::unordered_map<FString, std::list<FKey>::iterator> Index;
    };
    std::map<FString, FSection> Sections;  // by lower-case section name
};

// All loaded config files by name. The engine's file is GEngineIni.
class FConfigCacheIni
{
public:
    // Typed reads: true and Out set when the key exists and parses; Out untouched otherwise.
    bool GetBool(const FString& Section, const FString& Key, bool& Out, const FString& Filename) const;
    bool GetInt(const FString& Section, const FString& Key, int32& Out, const FString& Filename) const;
    bool GetFloat(const FString& Section, const FString& Key, float& Out, const FString& Filename) const;
    bool GetDouble(const FString& Section, const FString& Key, double& Out, const FString& Filename) const;
    bool GetString(const FString& Section, const FString& Key, FString& Out, const FString& Filename) const;
    bool GetArray(const FString& Section, const FString& Key, std::vector<FString>& Out, const FString& Filename) const;
    void SetString(const FString& Section, const FString& Key, const FString& Value, const FString& Filename);

    // Loads (merges) text or a file into the named config. False on a missing file or malformed text.
    bool LoadText(const FString& Filename, const FString& Text);
    bool LoadFile(const FString& Filename, const FString& Path);
    // Forgets the named config (tests start from empty).
    void Clear(const FString& Filename);

private:
    mutable std::mutex Lock;
    std::map<FString, FConfigFile> Files;
};

extern FConfigCacheIni* GConfig;
extern const FString GEngineIni;  // "Engine"
