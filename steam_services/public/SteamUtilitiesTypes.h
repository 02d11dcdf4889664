#pragma once
// The script types of the utility functions: the answers of their "_Exec" forms (one execution
// pin per value, the first pin being "yes"), a session setting's value type and a host's ping data.
#include "object/Reflection.h"

enum class EQuillonValid : uint8
{
    Valid = 0,
    NotValid = 1,
};
VENUM(EQuillonValid)

enum class EQuillonIdentical : uint8
{
    Identical = 0,
    NotIdentical = 1,
};
VENUM(EQuillonIdentical)

enum class ESteamAttributeType : uint8
{
    NOT_SET = 0,
    INTEGER = 1,
    STRING = 2,
};
VENUM(ESteamAttributeType)

// A host's ping data in the text form of the engine's ping facility.
struct FHostPingData
{
    VSTRUCT(FHostPingData)
    FString HostString;
};

// The response body of the public-IP lookup.
DECLARE_DYNAMIC_DELEGATE_OneParam(FOnHTTPResponse, const FString&, Response);
