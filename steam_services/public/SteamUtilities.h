#pragma once
// Script helpers of the Steam client services: static functions with no state of their own.
#include "SteamWarningListeners.h"
#include "framework/BlueprintFunctionLibrary.h"

class USteamUtilities : public UBlueprintFunctionLibrary
{
    VCLASS(USteamUtilities, UBlueprintFunctionLibrary)
public:
    // Adds Callback to the Steam warning listeners.
    static void ListenForSteamMessages(const FOnSteamMessage& Callback);
};
