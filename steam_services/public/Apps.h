#pragma once
// What Steam knows about the running application, for scripts: its build, languages, beta
// branch, DLC, depots, install folder and launch parameters, the details of one of its files, and
// the events of DLC installed, file details and new launch parameters. Functions answer their zero
// value when Steam's apps interface is not there, and GetFileDetails then queues nothing.
#include "AppsCalls.h"
#include "QuillonCallbackEvent.h"
#include "QuillonSubsystem.h"
#include <vector>

class UApps : public UQuillonSubsystem
{
    VCLASS(UApps, UQuillonSubsystem)
public:
    UApps() : UQuillonSubsystem(ESteamSubsystem::Apps) {}

    // Forwarded to the ISteamApps method of the same name (Apps.cpp).
    bool BIsAppInstalled(int32 AppID);
    bool BIsCybercafe();
    bool BIsLowViolence();
    bool BIsVACBanned();
    int32 GetAppBuildId();
    int32 GetDLCCount();
    void InstallDLC(int32 AppID);
    void UninstallDLC(int32 AppID);
    bool MarkContentCorrupt(bool bMissingFilesOnly);
    FString GetAvailableGameLanguages();
    FString GetCurrentGameLanguage();
    // The empty string for an empty key, without asking Steam.
    FString GetLaunchQueryParam(const FString& Key);
    // The low 32 bits of Steam's counters; both 0 unless Steam reports them.
    bool GetDlcDownloadProgress(int32 AppID, int32& BytesDownloaded, int32& BytesTotal);

    // Adapted (AppsAdapted.cpp).
    // Depots ends empty, or, when Steam reports any, with all MaxDepots entries (bounded first).
    int32 GetInstalledDepots(int32 AppID, int32 MaxDepots, std::vector<int32>& Depots);
    // AppID and bAvailable start as 0 and false; AppID and Name are set only when Steam answers true.
    bool BGetDLCDataByIndex(int32 DLC, int32& AppID, bool& bAvailable, FString& Name);
    // Folder is set only when Steam answers a length above 0.
    int32 GetAppInstallDir(int32 AppID, FString& Folder);
    // Name is set only when Steam answers true.
    bool GetCurrentBetaName(FString& Name);
    // CommandLine is set in every case.
    int32 GetLaunchCommandLine(FString& CommandLine);

    // The callback-delegate form of the file-details call (AppsCalls.h).
    void GetFileDetails(const FString& FileName, const FOnGetFileDetails& Callback);

    // The events.
    FOnDLCInstalled DLCInstalled;
    FOnFileDetailsResult FileDetailsResultDelegate;
    FOnNewUrlLaunchParameters NewUrlLaunchParametersDelegate;

private:
    // The Steam callbacks that feed the events, registered in this order.
    TQuillonEvent<DlcInstalled_t> DLCInstalledCallback{this, DLCInstalled, &FDLCInstalled::FromRecord};
    TQuillonEvent<FileDetailsResult_t> FileDetailsResultCallback{this, FileDetailsResultDelegate,
                                                                 &FFileDetailsResult::FromRecord};
    TQuillonEvent<NewUrlLaunchParameters_t> NewUrlLaunchParametersCallback{this, NewUrlLaunchParametersDelegate};
};
