#pragma once
// The utility part of the Steam sample: IDs through text, hex, a digest and a timestamp.
#include "core/CoreTypes.h"
#include <vector>

void AddUtilityLines(std::vector<FString>& Lines);
