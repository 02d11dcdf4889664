#pragma once
// Script helpers that read Web API replies: a JSON object flattened into key/value entries,
// searches of those entries by key (with a text scan as a fallback for strings), and the
// project's Web settings. Nothing is cached: every search parses its text anew.
#include "framework/BlueprintFunctionLibrary.h"
#include <vector>

enum class ESteamValueType : uint8
{
    STRING = 0,
    NUMBER = 1,
    BOOL = 2,
};
VENUM(ESteamValueType)

enum class ESteamJsonResult : uint8
{
    Found = 0,
    NotFound = 1,
};
VENUM(ESteamJsonResult)

struct FQuillonJson
{
    VSTRUCT(FQuillonJson)

    FString Key;
    FString String;
    int32 Number = 0;
    bool Bool = false;
    ESteamValueType Type = ESteamValueType::STRING;

    bool operator==(const FQuillonJson&) const = default;
};

class USteamWebUtilities : public UBlueprintFunctionLibrary
{
    VCLASS(USteamWebUtilities, UBlueprintFunctionLibrary)
public:
    // False, with Data untouched, unless the text holds a JSON object.
    static bool ParseJson(const FString& JSONString, std::vector<FQuillonJson>& Data);

    // Single forms: the first entry of the kind whose key matches (spaces in Key are ignored,
    // case too). Outputs that are not found keep what the caller passed in.
    static void FindJsonBool(const FString& JSONString, const FString& Key, bool& bValue, ESteamJsonResult& Result);
    static void FindJsonNumber(const FString& JSONString, const FString& Key, int32& Value, ESteamJsonResult& Result);
    static void FindJsonString(const FString& JSONString, const FString& Key, FString& Value, ESteamJsonResult& Result);

    // Plural forms: every value of the kind whose key matches, in order. Booleans travel as bytes
    // (0 or 1): the engine's arrays hold no bool.
    static void FindJsonBools(const FString& JSONString, const FString& Key, std::vector<uint8>& bValues,
                              ESteamJsonResult& Result);
    static void FindJsonNumbers(const FString& JSONString, const FString& Key, std::vector<int32>& Values,
                                ESteamJsonResult& Result);
    static void FindJsonStrings(const FString& JSONString, const FString& Key, std::vector<FString>& Values,
                                ESteamJsonResult& Result);

    static FString GetProjectKey();
    static int32 GetProjectAppID();
    static FString GetDevSteamID();
};
