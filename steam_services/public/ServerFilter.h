#pragma once
// The filters of a server-list request, built by a script one setter at a time. The pairs are
// kept in Steam's own layout, in one block of 100 made with the object, so a request reads them
// as they stand. Setters and GetFilters belong to the game thread.
#include "SteamMatchmakingServersRecords.h"
#include "object/Object.h"
#include "object/Reflection.h"
#include <memory>
#include <unordered_map>

class UServerFilter : public UObject
{
    VCLASS(UServerFilter, UObject)
public:
    static constexpr int32 MaxPairs = 100;

    UServerFilter();

    void AddFilterAnd(const FString& Value) { AddPair("and", Value); }
    void AddFilterDedicated() { AddPair("dedicated", FString()); }
    void AddFilterGameAddr(const FString& Value) { AddPair("gameaddr", Value); }
    void AddFilterGameDataAnd(const FString& Value) { AddPair("gamedataand", Value); }
    void AddFilterGameDataNor(const FString& Value) { AddPair("gamedatanor", Value); }
    void AddFilterGameDataOr(const FString& Value) { AddPair("gamedataor", Value); }
    void AddFilterGameTagsAnd(const FString& Value) { AddPair("gametagsand", Value); }
    void AddFilterGameTagsNor(const FString& Value) { AddPair("gametagsnor", Value); }
    void AddFilterHasPlayers() { AddPair("hasplayers", FString()); }
    void AddFilterLinux() { AddPair("linux", FString()); }
    void AddFilterMap(const FString& Value) { AddPair("map", Value); }
    void AddFilterName(const FString& Value) { AddPair("name_match", Value); }
    void AddFilterNand(const FString& Value) { AddPair("nand", Value); }
    void AddFilterNoPlayers() { AddPair("noplayers", FString()); }
    void AddFilterNor(const FString& Value) { AddPair("nor", Value); }
    void AddFilterNotAppId(const FString& Value) { AddPair("napp", Value); }
    void AddFilterNotFull() { AddPair("notfull", FString()); }
    void AddFilterOr(const FString& Value) { AddPair("or", Value); }
    void AddFilterPassword() { AddPair("password", FString()); }
    void AddFilterProxy() { AddPair("proxy", FString()); }
    void AddFilterSecure() { AddPair("secure", FString()); }
    void AddFilterVersion(const FString& Value) { AddPair("version_match", Value); }
    void AddFilterWhitelisted() { AddPair("white", FString()); }

    // Key to value, each byte one character; a repeated key keeps its last value.
    std::unordered_map<FString, FString> GetFilters() const;

    // The pairs in use, in the order they were added.
    int32 GetCount() const { return Count; }
    const MatchMakingKeyValuePair_t* GetPairs() const { return Pairs.get(); }

private:
    // Ignored once all 100 pairs are in use. The value goes in as 8-bit text cut to 255 characters.
    void AddPair(const char* Key, const FString& Value);

    int32 Capacity = MaxPairs;
    int32 Count = 0;
    std::unique_ptr<MatchMakingKeyValuePair_t[]> Pairs;
};
