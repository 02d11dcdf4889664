#pragma once
// Events the engine's core announces to whoever listens.
#include "core/Delegate.h"

// A user of the platform, as its input devices are mapped to users; INDEX_NONE for none.
struct FPlatformUserId
{
    int32 Id = INDEX_NONE;

    bool IsValid() const { return Id != INDEX_NONE; }
    bool operator==(const FPlatformUserId&) const = default;
};

struct FCoreDelegates
{
    // A controller was connected (true) or disconnected (false): the platform user it belongs to
    // and the user index it plays as. Fired on the game thread.
    using FOnControllerConnectionChange = TMulticastDelegate<void(bool, FPlatformUserId, int32)>;
    static FOnControllerConnectionChange OnControllerConnectionChange;
};
