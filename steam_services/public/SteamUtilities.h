#pragma once
// Script helpers of the Steam client services: static functions with no state of their own.
#include "SteamWarningListeners.h"

class USteamUtilities : public UObject
{
    VCLASS(USteamUtilities, UObject)
public:
    // Adds Callback to the Steam warning listeners.
    static void ListenForSteamMessages(const FOnSteamMessage& Callback);
};
