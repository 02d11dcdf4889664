#pragma once
// What every Web call reports: the reply's body text and whether the transport succeeded.
#include "object/Reflection.h"

// The Callback parameter of every interface subsystem function.
DECLARE_DYNAMIC_DELEGATE_TwoParams(FOnQuillonWebCallback, const FString&, data, bool, bWasSuccessful);
// The OnCallback event of every Web latent node.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuillonWebAsyncCallback, const FString&, data, bool, bWasSuccessful);
