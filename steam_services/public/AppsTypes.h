#pragma once
// The script types of the apps and app-list interfaces: the structs their events and the
// file-details call deliver (each made from Steam's record by FromRecord), and their delegates.
#include "QuillonCallResult.h"
#include "SteamAppsRecords.h"
#include "SteamResult.h"
#include <vector>

struct FSteamAppInstalled
{
    VSTRUCT(FSteamAppInstalled)
    int32 AppID = 0;
    static FSteamAppInstalled FromRecord(const SteamAppInstalled_t& Record);
};

struct FSteamAppUninstalled
{
    VSTRUCT(FSteamAppUninstalled)
    int32 AppID = 0;
    static FSteamAppUninstalled FromRecord(const SteamAppUninstalled_t& Record);
};

struct FDLCInstalled
{
    VSTRUCT(FDLCInstalled)
    int32 AppID = 0;
    static FDLCInstalled FromRecord(const DlcInstalled_t& Record);
};

struct FFileDetailsResult
{
    VSTRUCT(FFileDetailsResult)
    ESteamResult Result = ESteamResult::None;
    int32 FileSize = 0;        // the low 32 bits of Steam's size
    FString SHA;               // the digest's bytes as text, up to the first zero byte
    std::vector<int32> Flags;  // the value of each set flag bit, lowest first
    static FFileDetailsResult FromRecord(const FileDetailsResult_t& Record);
    bool operator==(const FFileDetailsResult&) const = default;
};

// The events.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSteamAppInstalled, const FSteamAppInstalled&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSteamAppUninstalled, const FSteamAppUninstalled&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDLCInstalled, const FDLCInstalled&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnFileDetailsResult, const FFileDetailsResult&, Data);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnNewUrlLaunchParameters)

// The file-details node's delegates, and the callback of UApps::GetFileDetails, which receives
// the data alone.
DECLARE_QUILLON_CALL_RESULT_DELEGATES(FFileDetailsResult, FOnFileDetailsResultCallback,
                                      FOnFileDetailsResultAsyncCallback)
DECLARE_DYNAMIC_DELEGATE_OneParam(FOnGetFileDetails, const FFileDetailsResult&, Data);
