/*
 * Sends one small text file on a round trip through the remote-storage subsystem, so the line
 * added on success reports what was read back rather than what was written.
 */
#include "SampleSteamRemoteStorage.h"
#include "RemoteStorage.h"
#include "core/StringUtil.h"
#include "framework/GameInstance.h"

namespace
{
const char* const CloudFile = "velmor_save.txt";
const char* const CloudText = "checkpoint=forest-gate;coins=42";
}

void AddCloudFileLines(UGameInstance* GameInstance, std::vector<FString>& Lines)
{
    URemoteStorage* Storage = GameInstance ? GameInstance->GetSubsystem<URemoteStorage>() : nullptr;
    const FString Text = CloudText;
    // A null GameInstance leaves Storage null as well, so a missing subsystem and a refused write
    // end in the same message, and nothing is read.
    if (!Storage || !Storage->FileWrite(CloudFile, std::vector<uint8>(Text.begin(), Text.end())))
    {
        Lines.push_back(FString("cloud: could not write ") + CloudFile);
        return;
    }
    std::vector<uint8> Buffer;
    const int32 Read = Storage->FileRead(CloudFile, Buffer, Storage->GetFileSize(CloudFile));
    Lines.push_back(Printf("cloud: %s holds %d bytes: \"%s\"", CloudFile, Read,
                           FString(Buffer.begin(), Buffer.begin() + Read).c_str()));
}
