#pragma once
// One found session as scripts hold it: an opaque value they pass back to the engine.
#include "object/Reflection.h"
#include "online/OnlineSessionSettings.h"

struct FBlueprintSessionResult
{
    VSTRUCT(FBlueprintSessionResult)
    FOnlineSessionSearchResult OnlineResult;
    bool operator==(const FBlueprintSessionResult&) const = default;
};
