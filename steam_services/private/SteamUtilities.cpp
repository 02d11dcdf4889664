#include "SteamUtilities.h"

VCLASS_REFLECT(USteamUtilities, "/Script/Quillon")
{
    B.Function("ListenForSteamMessages", &USteamUtilities::ListenForSteamMessages, {"Callback"});
}

void USteamUtilities::ListenForSteamMessages(const FOnSteamMessage& Callback)
{
    FSteamWarningListeners::Add(Callback);
}
