/*
 * Gives scripts the DLC, language, install and launch queries of Steam's apps interface. The
 * reflection block registers the script-visible functions and events, and the direct wrappers
 * below pass their arguments through QuillonSteam::Call, whose template argument is the type
 * wanted back. GetFileDetails works differently: it queues a call and returns before the answer
 * exists, so the result has to be picked up in its Callback.
 */
#include "Apps.h"
#include "OnlineAsyncTaskQuillonCall.h"

using QuillonSteam::Call;

VCLASS_REFLECT(UApps, "/Script/Quillon")
{
    B.Function("BIsAppInstalled", &UApps::BIsAppInstalled, {"AppID"});
    B.Function("BIsCybercafe", &UApps::BIsCybercafe);
    B.Function("BIsLowViolence", &UApps::BIsLowViolence);
    B.Function("BIsVACBanned", &UApps::BIsVACBanned);
    B.Function("GetAppBuildId", &UApps::GetAppBuildId);
    B.Function("GetDLCCount", &UApps::GetDLCCount);
    B.Function("InstallDLC", &UApps::InstallDLC, {"AppID"});
    B.Function("UninstallDLC", &UApps::UninstallDLC, {"AppID"});
    B.Function("MarkContentCorrupt", &UApps::MarkContentCorrupt, {"bMissingFilesOnly"});
    B.Function("GetAvailableGameLanguages", &UApps::GetAvailableGameLanguages);
    B.Function("GetCurrentGameLanguage", &UApps::GetCurrentGameLanguage);
    B.Function("GetLaunchQueryParam", &UApps::GetLaunchQueryParam, {"Key"});
    B.Function("GetDlcDownloadProgress", &UApps::GetDlcDownloadProgress, {"AppID", "BytesDownloaded", "BytesTotal"});

    // These five read text or ids out of a buffer that Steam fills, so their name lists contain
    // output parameters as well as inputs.
    B.Function("GetInstalledDepots", &UApps::GetInstalledDepots, {"AppID", "MaxDepots", "Depots"});
    B.Function("BGetDLCDataByIndex", &UApps::BGetDLCDataByIndex, {"DLC", "AppID", "bAvailable", "Name"});
    B.Function("GetAppInstallDir", &UApps::GetAppInstallDir, {"AppID", "Folder"});
    B.Function("GetCurrentBetaName", &UApps::GetCurrentBetaName, {"Name"});
    B.Function("GetLaunchCommandLine", &UApps::GetLaunchCommandLine, {"CommandLine"});

    B.Function("GetFileDetails", &UApps::GetFileDetails, {"FileName", "Callback"});

    B.Property("DLCInstalled", &UApps::DLCInstalled, CPF_BlueprintAssignable);
    B.Property("FileDetailsResultDelegate", &UApps::FileDetailsResultDelegate, CPF_BlueprintAssignable);
    B.Property("NewUrlLaunchParametersDelegate", &UApps::NewUrlLaunchParametersDelegate, CPF_BlueprintAssignable);
}

bool UApps::BIsAppInstalled(int32 AppID) { return Call<bool>(&ISteamApps::BIsAppInstalled, AppID); }

bool UApps::BIsCybercafe() { return Call<bool>(&ISteamApps::BIsCybercafe); }

bool UApps::BIsLowViolence() { return Call<bool>(&ISteamApps::BIsLowViolence); }

bool UApps::BIsVACBanned() { return Call<bool>(&ISteamApps::BIsVACBanned); }

int32 UApps::GetAppBuildId() { return Call<int32>(&ISteamApps::GetAppBuildId); }

int32 UApps::GetDLCCount() { return Call<int32>(&ISteamApps::GetDLCCount); }

// Starts an install and does not wait for it; a script learns of the finished DLC through the
// DLCInstalled event.
void UApps::InstallDLC(int32 AppID) { Call(&ISteamApps::InstallDLC, AppID); }

void UApps::UninstallDLC(int32 AppID) { Call(&ISteamApps::UninstallDLC, AppID); }

bool UApps::MarkContentCorrupt(bool bMissingFilesOnly)
{
    return Call<bool>(&ISteamApps::MarkContentCorrupt, bMissingFilesOnly);
}

FString UApps::GetAvailableGameLanguages() { return Call<FString>(&ISteamApps::GetAvailableGameLanguages); }

FString UApps::GetCurrentGameLanguage() { return Call<FString>(&ISteamApps::GetCurrentGameLanguage); }

FString UApps::GetLaunchQueryParam(const FString& Key)
{
    // An empty key can name no launch parameter, so it gets an empty string without a call to
    // Steam.
    if (Key.empty())
        return FString();
    return Call<FString>(&ISteamApps::GetLaunchQueryParam, Key);
}

bool UApps::GetDlcDownloadProgress(int32 AppID, int32& BytesDownloaded, int32& BytesTotal)
{
    // Both outputs are cleared first, so a caller never reads its own old values when Steam writes
    // nothing, for instance because AppID is not downloading.
    BytesDownloaded = BytesTotal = 0;
    return Call<bool>(&ISteamApps::GetDlcDownloadProgress, AppID, BytesDownloaded, BytesTotal);
}

void UApps::GetFileDetails(const FString& FileName, const FOnGetFileDetails& Callback)
{
    // The template argument selects the Steam call; FileName is its argument, and Callback
    // receives the outcome.
    QueueQuillonCall<AppsCalls::GetFileDetails>(this, Callback, FileName);
}
