#pragma once
// The application part of the Steam sample: apps, utilities and Remote Play.
#include "core/CoreTypes.h"
#include <vector>

class UGameInstance;

// Adds this application's build, language and DLC, the installed applications, the session's
// universe and country, and the Remote Play sessions to Lines.
void AddApplicationLines(UGameInstance* GameInstance, std::vector<FString>& Lines);
