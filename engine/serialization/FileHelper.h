#pragma once
// Whole files to and from bytes. File archives are the memory archives over these bytes: a file
// is read whole into memory, and written whole to a temporary file that then replaces the target,
// so a failed or interrupted save never leaves a half-written file behind.
#include "core/CoreTypes.h"
#include <vector>

struct FFileHelper
{
    static bool LoadFileToArray(std::vector<uint8>& OutBytes, const FString& Path, FString& OutError);
    static bool SaveArrayToFile(const std::vector<uint8>& Bytes, const FString& Path, FString& OutError);
};
