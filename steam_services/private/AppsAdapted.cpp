// The functions of UAppList and UApps that hand Steam a buffer and adapt what it writes there.
#include "AppList.h"
#include "Apps.h"
#include "ISteamAppList.h"
#include "QuillonBuffers.h"

using QuillonSteam::Call;
using QuillonSteam::FromSteamBuffer;

namespace
{
// Steam's text buffers: zero-filled, of a fixed size.
template <size_t Size>
struct TTextBuffer
{
    // The zero fill means that a call which writes nothing leaves an empty string for Text to
    // read.
    char Bytes[Size] = {};
    // Steam takes buffer sizes as signed ints, hence the cast from size_t.
    static constexpr int32 Length = static_cast<int32>(Size);
    char* Data() { return Bytes; }
    FString Text() const { return FromSteamBuffer(Bytes, Size); }
};

// Out gets every one of Max zero-filled ids (bounded first) once Steam reports any: the caller
// asked for that many, and the entries past Steam's count stay 0.
template <typename TSteamID, typename FRead>
int32 ReadPaddedIDs(std::vector<int32>& Out, int32 Max, FRead&& Read)
{
    // Clearing comes first so that a zero or negative answer leaves Out empty instead of holding
    // ids from an earlier call.
    Out.clear();
    std::vector<TSteamID> Buffer = QuillonBuffers::ZeroFilled<TSteamID>(Max);
    // The count is taken from the buffer itself and not from Max, so Steam is told exactly how
    // much room exists even when the size was bounded.
    const int32 Answer = Read(Buffer.data(), static_cast<uint32>(Buffer.size()));
    // With a buffer of 5 and an answer of 2, Out gets 5 entries, the last three being 0. Callers
    // must therefore use the returned count, not Out's size, to tell how many ids are real.
    if (Answer > 0)
        Out.assign(Buffer.begin(), Buffer.end());
    return Answer;
}
}  // namespace

int32 UAppList::GetAppName(int32 AppID, FString& Name)
{
    TTextBuffer<128> Buffer;
    const int32 Answer = Call<int32>(&ISteamAppList::GetAppName, AppID, Buffer.Data(), Buffer.Length);
    // Name is overwritten whatever Answer is, so a lookup that writes no text also replaces the
    // caller's old value.
    Name = Buffer.Text();
    return Answer;
}

int32 UAppList::GetAppInstallDir(int32 AppID, FString& Directory)
{
    TTextBuffer<512> Buffer;
    const int32 Answer = Call<int32>(&ISteamAppList::GetAppInstallDir, AppID, Buffer.Data(), Buffer.Length);
    Directory = Buffer.Text();
    return Answer;
}

int32 UAppList::GetInstalledApps(std::vector<int32>& AppIDs, int32 MaxAppIDs)
{
    // Without the interface there is nothing to read, so the output is emptied and 0 returned
    // before any buffer is made.
    if (!SteamAppList())
    {
        AppIDs.clear();
        return 0;
    }
    return ReadPaddedIDs<AppId_t>(AppIDs, MaxAppIDs, [](AppId_t* Buffer, uint32 Count) {
        return Call<int32>(&ISteamAppList::GetInstalledApps, Buffer, Count);
    });
}

int32 UApps::GetInstalledDepots(int32 AppID, int32 MaxDepots, std::vector<int32>& Depots)
{
    if (!SteamApps())
    {
        Depots.clear();
        return 0;
    }
    return ReadPaddedIDs<DepotId_t>(Depots, MaxDepots, [AppID](DepotId_t* Buffer, uint32 Count) {
        return Call<int32>(&ISteamApps::GetInstalledDepots, AppID, Buffer, Count);
    });
}

bool UApps::BGetDLCDataByIndex(int32 DLC, int32& AppID, bool& bAvailable, FString& Name)
{
    // AppID and bAvailable are reset up front, but Name is assigned only on success and keeps the
    // caller's text after a false return.
    AppID = 0;
    bAvailable = false;
    // Steam writes an unsigned AppId_t, so it goes into a local and is converted to the script's
    // int32 afterwards.
    AppId_t SteamAppID = 0;
    TTextBuffer<1024> Buffer;
    if (!Call<bool>(&ISteamApps::BGetDLCDataByIndex, DLC, SteamAppID, bAvailable, Buffer.Data(), Buffer.Length))
        return false;
    AppID = static_cast<int32>(SteamAppID);
    Name = Buffer.Text();
    return true;
}

int32 UApps::GetAppInstallDir(int32 AppID, FString& Folder)
{
    TTextBuffer<512> Buffer;
    const int32 Answer = Call<int32>(&ISteamApps::GetAppInstallDir, AppID, Buffer.Data(), Buffer.Length);
    // Folder changes only for a positive answer, unlike Directory in UAppList::GetAppInstallDir,
    // which is assigned every time.
    if (Answer > 0)
        Folder = Buffer.Text();
    return Answer;
}

bool UApps::GetCurrentBetaName(FString& Name)
{
    TTextBuffer<512> Buffer;
    const bool bOnBeta = Call<bool>(&ISteamApps::GetCurrentBetaName, Buffer.Data(), Buffer.Length);
    // Off a beta branch, Name is left as the caller passed it, so the return value must be checked
    // before using it.
    if (bOnBeta)
        Name = Buffer.Text();
    return bOnBeta;
}

int32 UApps::GetLaunchCommandLine(FString& CommandLine)
{
    TTextBuffer<1024> Buffer;
    const int32 Answer = Call<int32>(&ISteamApps::GetLaunchCommandLine, Buffer.Data(), Buffer.Length);
    CommandLine = Buffer.Text();
    return Answer;
}
