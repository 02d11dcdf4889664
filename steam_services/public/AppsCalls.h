#pragma once
// The call result of the apps interface (QuillonCallResult.h). Its node is in AppsAsyncActions.h;
// its callback-delegate form is UApps::GetFileDetails.
#include "AppsTypes.h"
#include "ISteamApps.h"
#include "QuillonSteamCall.h"

namespace AppsCalls
{
inline constexpr auto GetFileDetails = QuillonCallResult<FileDetailsResult_t>(
    "FOnlineAsyncTaskQuillonAppsGetFileDetails", &SteamApps,
    [](ISteamApps& Apps, const FString& FileName) { return Apps.GetFileDetails(FileName.c_str()); },
    QuillonSuccess::ResultOK, &FFileDetailsResult::FromRecord, EQuillonInterfaceCheck::UpFront);
}  // namespace AppsCalls
