#pragma once
// The user part of the Steam sample: an auth ticket taken and checked, voice capture, and the
// game-server subsystems the engine does not create.
#include "core/CoreTypes.h"
#include <vector>

class UGameInstance;

// Adds the user's level, a ticket's handle and size (never its bytes) and the session it opens,
// what the voice functions answer, and whether the game-server subsystems exist to Lines.
void AddUserLines(UGameInstance* GameInstance, std::vector<FString>& Lines);
