#pragma once
// The Workshop part of the Steam sample: one query over the app's items, sent when the sample is
// set up, whose titles are read once Steam has answered; the user's subscriptions with their
// state, and a fresh download of the first of them.
#include "core/CoreTypes.h"
#include <vector>

class UGameInstance;
class UVelmorWorkshopListener;
class UWorld;

class FSteamWorkshopSample
{
public:
    ~FSteamWorkshopSample();

    bool Setup(UWorld* World, UGameInstance* GameInstance, FString& OutError);
    void AddLines(std::vector<FString>& Lines) const;

private:
    UVelmorWorkshopListener* Listener = nullptr;
};
