#pragma once
// Per-frame tick settings of actors and components.
#include "core/CoreTypes.h"

enum ELevelTick : uint8
{
    LEVELTICK_TimeOnly,
    LEVELTICK_ViewportsOnly,
    LEVELTICK_All,
    LEVELTICK_PauseTick,
};

struct FTickFunction
{
    // Set in the constructor of a class that ticks; nothing ticks without it.
    bool bCanEverTick = false;
    bool bStartWithTickEnabled = true;

    void SetTickFunctionEnable(bool bEnabled) { bTickEnabled = bEnabled; }
    bool IsTickFunctionEnabled() const { return bCanEverTick && bTickEnabled; }

private:
    bool bTickEnabled = true;
};

struct FActorTickFunction : FTickFunction
{
};

struct FActorComponentTickFunction : FTickFunction
{
};

namespace EEndPlayReason
{
enum Type : uint8
{
    Destroyed,
    LevelTransition,
    EndPlayInEditor,
    RemovedFromWorld,
    Quit,
};
}
