/*
 * Plays the part of Steam's app list and apps interfaces from state held in the simulation core.
 * Each method hands its name, a lambda and its arguments to Answer, or to Act when it returns
 * nothing, and the lambda reads or changes the state through the core it is given. Installed
 * applications and DLC are two separate collections: the first is looked up by id, the second is
 * also walked by index. Changing a DLC's installed flag therefore doesn't alter what the
 * installed-application queries report.
 */
#include "SimApps.h"
#include "SimFriendsLookup.h"
#include "SteamAppsRecords.h"
#include <algorithm>
#include <climits>
#include <cstring>

namespace
{
FSteamSimAppsState& Apps(FSteamSimCore& Core) { return Core.State.Apps; }

// Null means not installed, and each caller turns that into its own failure value. The pointer
// leads into the core's own entry, so it is used only inside the lambda that looked it up.
const FSteamSimInstalledApp* FindInstalled(FSteamSimCore& Core, AppId_t AppID)
{
    auto Found = Apps(Core).Installed.find(AppID);
    return Found == Apps(Core).Installed.end() ? nullptr : &Found->second;
}

// A linear search in which the first entry wins if an id occurs twice. The result is not const
// because SetInstalled writes through it.
FSteamSimDLC* FindDLC(FSteamSimCore& Core, AppId_t AppID)
{
    for (FSteamSimDLC& Each : Apps(Core).DLC)
        if (Each.AppID == AppID)
            return &Each;
    return nullptr;
}

// Up to Max of Items into Dest; the number written.
template <class T>
std::uint32_t CopyIDs(const std::vector<T>& Items, T* Dest, std::uint32_t Max)
{
    // A null array yields 0, not the number available, so a caller can't ask for the needed size
    // this way.
    if (!Dest)
        return 0;
    // Compared as size_t, so a long list isn't narrowed before the limit applies; the result is at
    // most Max and the cast back loses nothing. Five items with Max 3 copy and return 3.
    const size_t Count = std::min<size_t>(Items.size(), Max);
    std::copy_n(Items.begin(), Count, Dest);
    return static_cast<std::uint32_t>(Count);
}

// Clamps before converting, as a size above INT_MAX could become a negative int: 3000000000 turns
// into 2147483647.
int BufferSize(std::uint32_t Size) { return static_cast<int>(std::min<std::uint32_t>(Size, INT_MAX)); }

// The installed application's name or directory, cut to fit; -1 when it is not installed.
template <class FText>
int CopyAppText(FSteamSimCore& Core, AppId_t AppID, char* Dest, int DestSize, FText&& Text)
{
    const FSteamSimInstalledApp* Found = FindInstalled(Core, AppID);
    // Text picks the field and may return it by value; that temporary lives until CopySimText has
    // returned.
    return Found ? CopySimText(Text(*Found), Dest, DestSize) : -1;
}

// An id that isn't in the DLC list is ignored silently. Nothing is added to or removed from the
// installed applications, so BIsAppInstalled answers as before.
void SetInstalled(FSteamSimCore& Core, AppId_t AppID, bool bInstalled)
{
    if (FSteamSimDLC* Found = FindDLC(Core, AppID))
        Found->bInstalled = bInstalled;
}
}

std::uint32_t FSimAppList::GetNumInstalledApps()
{
    return Answer<std::uint32_t>(
        "GetNumInstalledApps", [](FSteamSimCore& Core) { return Apps(Core).Installed.size(); });
}

std::uint32_t FSimAppList::GetInstalledApps(AppId_t* AppIDs, std::uint32_t MaxAppIDs)
{
    return Answer<std::uint32_t>(
        "GetInstalledApps",
        [&](FSteamSimCore& Core) {
            // The ids are the keys of the collection, so they are gathered into a vector first for
            // CopyIDs, which then applies the caller's limit.
            std::vector<AppId_t> IDs;
            for (const auto& [AppID, App] : Apps(Core).Installed)
                IDs.push_back(AppID);
            return CopyIDs(IDs, AppIDs, MaxAppIDs);
        },
        AppIDs, MaxAppIDs);
}

int FSimAppList::GetAppName(AppId_t AppID, char* Name, int NameMax)
{
    // The buffer is passed on as void*, so Answer receives an address and not a C string, which an
    // output buffer need not hold yet.
    return Answer<int>(
        "GetAppName",
        [&](FSteamSimCore& Core) {
            return CopyAppText(Core, AppID, Name, NameMax, [](const FSteamSimInstalledApp& App) { return App.Name; });
        },
        AppID, static_cast<void*>(Name), NameMax);
}

int FSimAppList::GetAppInstallDir(AppId_t AppID, char* Directory, int NameMax)
{
    return Answer<int>(
        "GetAppInstallDir",
        [&](FSteamSimCore& Core) {
            return CopyAppText(Core, AppID, Directory, NameMax,
                               [](const FSteamSimInstalledApp& App) { return App.InstallDir; });
        },
        AppID, static_cast<void*>(Directory), NameMax);
}

int FSimAppList::GetAppBuildId(AppId_t AppID)
{
    return Answer<int>(
        "GetAppBuildId",
        [&](FSteamSimCore& Core) {
            const FSteamSimInstalledApp* Found = FindInstalled(Core, AppID);
            // An application that isn't installed gives 0 here, not the -1 of the name and
            // directory queries.
            return Found ? Found->BuildID : 0;
        },
        AppID);
}

bool FSimApps::BIsLowViolence()
{
    return Answer<bool>("BIsLowViolence", [](FSteamSimCore& Core) { return Apps(Core).bLowViolence; });
}

bool FSimApps::BIsCybercafe()
{
    return Answer<bool>("BIsCybercafe", [](FSteamSimCore& Core) { return Apps(Core).bCybercafe; });
}

bool FSimApps::BIsVACBanned()
{
    return Answer<bool>("BIsVACBanned", [](FSteamSimCore& Core) { return Apps(Core).bVACBanned; });
}

const char* FSimApps::GetCurrentGameLanguage()
{
    return Answer<const char*>("GetCurrentGameLanguage", [](FSteamSimCore& Core) { return Apps(Core).CurrentLanguage; });
}

const char* FSimApps::GetAvailableGameLanguages()
{
    return Answer<const char*>("GetAvailableGameLanguages",
                               [](FSteamSimCore& Core) { return Apps(Core).AvailableLanguages; });
}

int FSimApps::GetDLCCount()
{
    return Answer<int>("GetDLCCount", [](FSteamSimCore& Core) { return Apps(Core).DLC.size(); });
}

bool FSimApps::BGetDLCDataByIndex(int DLC, AppId_t* AppID, bool* bAvailable, char* Name, int NameBufferSize)
{
    return Answer<bool>(
        "BGetDLCDataByIndex",
        [&](FSteamSimCore& Core) {
            const std::vector<FSteamSimDLC>& All = Apps(Core).DLC;
            // The sign is checked before the cast to size_t, which would turn -1 into a huge
            // number. With two entries, 0 and 1 pass and 2 fails; on failure none of the outputs
            // is written.
            if (DLC < 0 || static_cast<size_t>(DLC) >= All.size())
                return false;
            SimWrite(AppID, All[DLC].AppID);
            SimWrite(bAvailable, All[DLC].bAvailable);
            CopySimText(All[DLC].Name, Name, NameBufferSize);
            return true;
        },
        DLC, AppID, bAvailable, static_cast<void*>(Name), NameBufferSize);
}

void FSimApps::InstallDLC(AppId_t AppID)
{
    Act("InstallDLC", [&](FSteamSimCore& Core) { SetInstalled(Core, AppID, true); }, AppID);
}

void FSimApps::UninstallDLC(AppId_t AppID)
{
    Act("UninstallDLC", [&](FSteamSimCore& Core) { SetInstalled(Core, AppID, false); }, AppID);
}

bool FSimApps::GetCurrentBetaName(char* Name, int NameBufferSize)
{
    return Answer<bool>(
        "GetCurrentBetaName",
        [&](FSteamSimCore& Core) {
            const std::string& Beta = Apps(Core).BetaName;
            // An empty name stands for no beta branch: the answer is false and the caller's buffer
            // stays as it was.
            if (Beta.empty())
                return false;
            CopySimText(Beta, Name, NameBufferSize);
            return true;
        },
        static_cast<void*>(Name), NameBufferSize);
}

bool FSimApps::MarkContentCorrupt(bool bMissingFilesOnly)
{
    return Answer<bool>(
        "MarkContentCorrupt",
        [](FSteamSimCore& Core) {
            // Only counts the calls. The bMissingFilesOnly argument goes to Answer but has no
            // effect on the count or the result.
            ++Apps(Core).CorruptMarks;
            return true;
        },
        bMissingFilesOnly);
}

std::uint32_t FSimApps::GetInstalledDepots(AppId_t AppID, DepotId_t* Depots, std::uint32_t MaxDepots)
{
    return Answer<std::uint32_t>(
        "GetInstalledDepots",
        [&](FSteamSimCore& Core) {
            const FSteamSimInstalledApp* Found = FindInstalled(Core, AppID);
            // A result of 0 can mean not installed, no depots, a null array or a limit of 0.
            return Found ? CopyIDs(Found->Depots, Depots, MaxDepots) : 0u;
        },
        AppID, Depots, MaxDepots);
}

std::uint32_t FSimApps::GetAppInstallDir(AppId_t AppID, char* Folder, std::uint32_t FolderBufferSize)
{
    return Answer<std::uint32_t>(
        "GetAppInstallDir",
        [&](FSteamSimCore& Core) {
            const int Length = CopyAppText(Core, AppID, Folder, BufferSize(FolderBufferSize),
                                           [](const FSteamSimInstalledApp& App) { return App.InstallDir; });
            // The helper's -1 for a missing application is raised to 0 before the cast; cast
            // directly it would become 4294967295. The app list's method of the same name returns
            // the -1 itself.
            return static_cast<std::uint32_t>(std::max(Length, 0));
        },
        AppID, static_cast<void*>(Folder), FolderBufferSize);
}

bool FSimApps::BIsAppInstalled(AppId_t AppID)
{
    return Answer<bool>(
        "BIsAppInstalled", [&](FSteamSimCore& Core) { return FindInstalled(Core, AppID) != nullptr; }, AppID);
}

const char* FSimApps::GetLaunchQueryParam(const char* Key)
{
    return Answer<const char*>(
        "GetLaunchQueryParam",
        [&](FSteamSimCore& Core) {
            const auto& Params = Apps(Core).LaunchQueryParams;
            // A null key goes straight to end(), so find never has to build a key from it.
            auto Found = Key ? Params.find(Key) : Params.end();
            // An unknown key gives an empty string. The lambda returns the text by value, and
            // turning it into a const char* is left to Answer.
            return Found == Params.end() ? std::string() : Found->second;
        },
        Key);
}

bool FSimApps::GetDlcDownloadProgress(AppId_t AppID, std::uint64_t* BytesDownloaded, std::uint64_t* BytesTotal)
{
    return Answer<bool>(
        "GetDlcDownloadProgress",
        [&](FSteamSimCore& Core) {
            const FSteamSimDLC* Found = FindDLC(Core, AppID);
            // A total of 0 bytes marks a DLC with no download. The bytes done aren't compared with
            // the total, so 100 of 100 still counts as downloading.
            const bool bDownloading = Found && Found->BytesTotal != 0;
            // Both outputs are set to 0 when nothing is downloading or the DLC is unknown, so they
            // are written on failure too, unlike in BGetDLCDataByIndex.
            SimWrite(BytesDownloaded, bDownloading ? Found->BytesDownloaded : 0);
            SimWrite(BytesTotal, bDownloading ? Found->BytesTotal : 0);
            return bDownloading;
        },
        AppID, BytesDownloaded, BytesTotal);
}

int FSimApps::GetAppBuildId()
{
    return Answer<int>("GetAppBuildId", [](FSteamSimCore& Core) {
        // The running application is looked up like any other, so its id has to be among the
        // installed ones for a build other than 0.
        const FSteamSimInstalledApp* Found = FindInstalled(Core, Core.State.AppID);
        return Found ? Found->BuildID : 0;
    });
}

// Steam posts the details as a callback too, so both the call's task and the event see them.
SteamAPICall_t FSimApps::GetFileDetails(const char* FileName)
{
    return Answer<SteamAPICall_t>(
        "GetFileDetails",
        [&](FSteamSimCore& Core) {
            // Cleared first, so a file that isn't found posts zero size, hash and flags.
            FileDetailsResult_t Record{};
            const auto& Files = Apps(Core).Files;
            auto Found = FileName ? Files.find(FileName) : Files.end();
            // A missing file or a null name is reported inside the record; the call is still
            // started and posted.
            Record.Result = Found == Files.end() ? k_EResultFileNotFound : k_EResultOK;
            if (Found != Files.end())
            {
                Record.FileSize = Found->second.Size;
                // The length comes from the destination array, so the stored hash must hold at
                // least that many bytes.
                std::memcpy(Record.FileSHA, Found->second.SHA.data(), sizeof(Record.FileSHA));
                Record.Flags = Found->second.Flags;
            }
            return Core.StartAndPost(Record);
        },
        FileName);
}

// Returns whatever CopySimText reports; there is no lookup that could fail, so an empty command
// line is copied like any other text.
int FSimApps::GetLaunchCommandLine(char* CommandLine, int CommandLineSize)
{
    return Answer<int>(
        "GetLaunchCommandLine",
        [&](FSteamSimCore& Core) { return CopySimText(Apps(Core).LaunchCommandLine, CommandLine, CommandLineSize); },
        static_cast<void*>(CommandLine), CommandLineSize);
}
