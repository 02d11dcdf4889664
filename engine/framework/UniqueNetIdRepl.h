#pragma once
// A player's unique net id as the game framework passes it around: the online platform's type
// name ("Steam", "Null", ...) and the id as text. Empty when the player has none.
#include "core/Name.h"
#include "object/ObjectMacros.h"

struct FUniqueNetIdRepl
{
    VSTRUCT(FUniqueNetIdRepl)

    FUniqueNetIdRepl() = default;
    FUniqueNetIdRepl(FName InType, FString InId) : Type(InType), Id(std::move(InId)) {}

    bool IsValid() const { return !Type.IsNone() && !Id.empty(); }
    FName GetType() const { return Type; }
    const FString& ToString() const { return Id; }
    bool operator==(const FUniqueNetIdRepl& Other) const = default;

    FName Type;
    FString Id;
};
