#pragma once
// The server-browser part of the Steam sample: one internet server list, with a filter, asked for
// through a latent node when the sample is set up; its servers are listed as they come.
#include "core/CoreTypes.h"
#include <vector>

class UGameInstance;
class UVelmorServerListener;
class UWorld;

class FSteamServerBrowserSample
{
public:
    ~FSteamServerBrowserSample();

    bool Setup(UWorld* World, FString& OutError);
    void AddLines(std::vector<FString>& Lines) const;

private:
    UVelmorServerListener* Listener = nullptr;
};
