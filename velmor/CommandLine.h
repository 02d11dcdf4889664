#pragma once
// Velmor's command line: --config <dir> (the directory holding DefaultEngine.ini) and
// --frames <n> (frames to run at a fixed step).
#include "core/CoreTypes.h"

struct FVelmorOptions
{
    FString ConfigDir;
    int32 Frames = 120;
};

struct FVelmorCommandLine
{
    // False with OutError set on an unknown option, a missing value or a bad frame count.
    static bool Parse(int Argc, const char* const* Argv, FVelmorOptions& InOutOptions, FString& OutError);
    static const char* Usage();
};
