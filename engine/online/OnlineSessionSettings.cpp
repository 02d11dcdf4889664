/*
 * Overwrites only the data of a setting that is already there, and checks the shared info pointer
 * before asking it for its id.
 */
#include "online/OnlineSessionSettings.h"

void FOnlineSessionSettings::Set(FName Key, const FOnlineSessionSetting& Setting)
{
    if (FOnlineSessionSetting* Existing = Settings.Find(Key))
        Existing->Data = Setting.Data;
    else
        Settings.Add(Key, Setting);
}

FString FOnlineSession::GetSessionIdStr() const
{
    return SessionInfo && SessionInfo->IsValid() ? SessionInfo->GetSessionIdString() : FString();
}
