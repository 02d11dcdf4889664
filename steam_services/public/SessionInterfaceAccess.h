#pragma once
// The engine's session interface as the session nodes reach it: each time through the default
// online subsystem, held for the duration of the call.
#include "online/OnlineSubsystem.h"

namespace QuillonSession
{
inline const FName OwningNameKey("OWNINGNAME");

// Null when there is no online subsystem or it has no session interface.
inline IOnlineSessionPtr GetSessionInterface()
{
    IOnlineSubsystem* Subsystem = IOnlineSubsystem::Get();
    return Subsystem ? Subsystem->GetSessionInterface() : nullptr;
}
}  // namespace QuillonSession
