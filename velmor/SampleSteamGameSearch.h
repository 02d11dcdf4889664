#pragma once
// The game-search and party-beacon part of the Steam sample.
#include "core/CoreTypes.h"
#include <vector>

class UGameInstance;

// Starts and ends a solo game search, hands Steam this host's connection details and reads them
// back, and lists the beacon locations and the beacons the user may join, adding lines to Lines.
void AddGameSearchAndPartyLines(UGameInstance* GameInstance, std::vector<FString>& Lines);
