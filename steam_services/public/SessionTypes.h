#pragma once
// The script types of the session nodes: keyed values scripts hand over as opaque values, a
// found session with its settings, and how they become the engine's values.
#include "core/CoreTypes.h"
#include "object/Reflection.h"
#include "object/ScriptDelegates.h"
#include "online/BlueprintSessionResult.h"
#include <unordered_map>
#include <variant>
#include <vector>

enum class ESteamSessionFindType : uint8
{
    Listen = 0,
    Dedicated = 1,
};
VENUM(ESteamSessionFindType)

// One of a signed 32-bit integer (type index 0), a bool (1) or a string (2).
using FSteamSessionValue = std::variant<int32, bool, FString>;

struct FSteamSessionSetting
{
    VSTRUCT(FSteamSessionSetting)
    FString Key;
    FSteamSessionValue Value;

    static FSteamSessionSetting MakeString(const FString& Value) { return {FString(), Value}; }
    static FSteamSessionSetting MakeInteger(int32 Value) { return {FString(), Value}; }
    bool operator==(const FSteamSessionSetting&) const = default;
};

struct FSteamSessionSearchSetting
{
    VSTRUCT(FSteamSessionSearchSetting)
    uint8 ComparisonOp = 0;  // the engine's comparison, passed through as it stands
    FSteamSessionValue Value;

    static FSteamSessionSearchSetting MakeSearchString(const FString& Value) { return {0, Value}; }
    bool operator==(const FSteamSessionSearchSetting&) const = default;
};

struct FSteamSessionResult
{
    VSTRUCT(FSteamSessionResult)
    FBlueprintSessionResult Result;
    std::vector<FSteamSessionSetting> SessionSettings;
    bool operator==(const FSteamSessionResult&) const = default;
};

using FSteamSessionSettingsMap = std::unordered_map<FString, FSteamSessionSetting>;
using FSteamSessionSearchSettingsMap = std::unordered_map<FString, FSteamSessionSearchSetting>;

namespace QuillonSession
{
// A script value as the engine gets it: a bool as the integer 1 or 0.
FVariantData ToEngineValue(const FSteamSessionValue& Value);
// Writes each entry with a key as the setting of that name, advertised via online service (id -1)
// when new; an existing setting takes the value only.
void WriteSettings(FOnlineSessionSettings& Out, const FSteamSessionSettingsMap& Settings);
// Writes each entry with a key as the search parameter of that name, with its own comparison.
void WriteSearchSettings(FOnlineSearchSettings& Out, const FSteamSessionSearchSettingsMap& Settings);
// An engine setting as scripts see it: integers and strings as they are, anything else as 0.
FSteamSessionSetting FromEngineSetting(FName Name, const FOnlineSessionSetting& Setting);
}

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnQuillonSessionEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuillonSessionsFound, const std::vector<FSteamSessionResult>&, Results);
