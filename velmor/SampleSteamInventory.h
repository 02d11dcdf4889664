#pragma once
// The inventory part of the Steam sample.
#include "core/CoreTypes.h"
#include <vector>

class UGameInstance;

// Lists the user's items through the inventory subsystem, with their definitions' names and
// flags, and the price of one item for sale, adding a line each to Lines.
void AddInventoryLines(UGameInstance* GameInstance, std::vector<FString>& Lines);
