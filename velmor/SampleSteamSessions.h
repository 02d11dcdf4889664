#pragma once
// The session part of the Steam sample: hosts the game session through the session nodes, then,
// once it is hosted, searches for sessions and lists what it finds.
#include "core/CoreTypes.h"
#include <vector>

class UVelmorSessionListener;
class UWorld;

class FSteamSessionSample
{
public:
    ~FSteamSessionSample();

    bool Setup(UWorld* World, FString& OutError);
    void AddLines(std::vector<FString>& Lines) const;

private:
    UVelmorSessionListener* Listener = nullptr;
};
