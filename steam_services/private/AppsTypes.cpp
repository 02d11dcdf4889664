/*
 * Converts Steam's app callback records into the structs that scripts see, and registers those
 * structs and the related delegate types. Each FromRecord builds its struct by value from one
 * record, and the reflection blocks then name the same fields for scripts, so a new field needs
 * both a value in FromRecord and a property entry.
 */
#include "AppsTypes.h"
#include "QuillonSteamCall.h"

FSteamAppInstalled FSteamAppInstalled::FromRecord(const SteamAppInstalled_t& Record)
{
    // Steam's app ids are unsigned; the explicit cast is needed because braces reject an implicit
    // narrowing to int32.
    return {static_cast<int32>(Record.AppID)};
}

FSteamAppUninstalled FSteamAppUninstalled::FromRecord(const SteamAppUninstalled_t& Record)
{
    return {static_cast<int32>(Record.AppID)};
}

FDLCInstalled FDLCInstalled::FromRecord(const DlcInstalled_t& Record) { return {static_cast<int32>(Record.AppID)}; }

FFileDetailsResult FFileDetailsResult::FromRecord(const FileDetailsResult_t& Record)
{
    // The values are matched by position, so result, size, hash and flags must stay in the order
    // the struct expects.
    return {ToSteamResult(Record.Result), static_cast<int32>(Record.FileSize),
            QuillonSteam::FromSteamBuffer(reinterpret_cast<const char*>(Record.FileSHA), sizeof(Record.FileSHA)),
            QuillonSteam::SetBitValues<int32>(Record.Flags)};
}

VSTRUCT_REFLECT(FSteamAppInstalled, "/Script/Quillon")
{
    B.Property("AppID", &FSteamAppInstalled::AppID);
}

VSTRUCT_REFLECT(FSteamAppUninstalled, "/Script/Quillon")
{
    B.Property("AppID", &FSteamAppUninstalled::AppID);
}

VSTRUCT_REFLECT(FDLCInstalled, "/Script/Quillon")
{
    B.Property("AppID", &FDLCInstalled::AppID);
}

VSTRUCT_REFLECT(FFileDetailsResult, "/Script/Quillon")
{
    B.Property("Result", &FFileDetailsResult::Result);
    B.Property("FileSize", &FFileDetailsResult::FileSize);
    B.Property("SHA", &FFileDetailsResult::SHA);
    B.Property("Flags", &FFileDetailsResult::Flags);
}

// UApps::GetFileDetails takes FOnGetFileDetails as its callback type, which is why that delegate
// is implemented in addition to the call result pair.
IMPLEMENT_DYNAMIC_DELEGATE(FOnSteamAppInstalled, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnSteamAppUninstalled, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnDLCInstalled, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnFileDetailsResult, "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnNewUrlLaunchParameters, "/Script/Quillon")
IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(FOnFileDetailsResultCallback, FOnFileDetailsResultAsyncCallback,
                                        "/Script/Quillon")
IMPLEMENT_DYNAMIC_DELEGATE(FOnGetFileDetails, "/Script/Quillon")
