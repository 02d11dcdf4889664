#pragma once
// The music, networking, parental and controller part of the Steam sample.
#include "core/CoreTypes.h"
#include <vector>

class UGameInstance;

// Shows the music player's status, a peer-to-peer session, the local ping location, the parental
// lock and the connected controllers with the origins of one action, a line each in Lines.
void AddDeviceLines(UGameInstance* GameInstance, std::vector<FString>& Lines);
