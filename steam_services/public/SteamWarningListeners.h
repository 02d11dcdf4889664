#pragma once
// Steam's warning messages, handed to script listeners. Steam reports a warning on the thread of
// the call that raised it; the listeners are script functions, so they always run on the game
// thread, one frame later at the earliest.
#include "object/Reflection.h"
#include <vector>

class ISteamUtils;

enum class ESteamMessageType : uint8
{
    ENotification = 0,
    EMessage = 1,
    EWarning = 2,
};
VENUM(ESteamMessageType)

DECLARE_DYNAMIC_DELEGATE_TwoParams(FOnSteamMessage, ESteamMessageType, Type, const FString&, Message);

// One list for the whole process. It only grows: a listener added twice runs twice, and one whose
// object is gone is skipped but stays listed.
class FSteamWarningListeners
{
public:
    // Game thread.
    static void Add(const FOnSteamMessage& Listener);

    // Installs the hook on these utilities (nothing when null) and notes that it is installed.
    static bool InstallHook(ISteamUtils* Utils);
    static bool IsHookInstalled();

    // The hook itself: any thread.
    static void HandleSteamWarning(int Severity, const char* Text);

    // Steam's severity 0 is a message, 1 a warning; any other is a notification.
    static ESteamMessageType ToMessageType(int32 Severity);

private:
    static std::vector<FOnSteamMessage> CopyListeners();
    static void RunListeners(const std::vector<FOnSteamMessage>& Listeners, ESteamMessageType Type, const FString& Message);
};
