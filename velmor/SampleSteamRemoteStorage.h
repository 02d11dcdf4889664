#pragma once
// The cloud part of the Steam sample.
#include "core/CoreTypes.h"
#include <vector>

class UGameInstance;

// Writes a small cloud file through the remote-storage subsystem, reads it back and adds its
// size and contents to Lines.
void AddCloudFileLines(UGameInstance* GameInstance, std::vector<FString>& Lines);
