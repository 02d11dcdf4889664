/*
 * Reads the arguments as option and value pairs over whatever the caller's options already hold,
 * stopping at the first it cannot use.
 */
#include "CommandLine.h"
#include <charconv>

namespace
{
bool ParseFrames(const FString& Text, int32& OutFrames, FString& OutError)
{
    int32 Frames = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Frames);
    // from_chars stops quietly at the first character that is not a digit, so End must reach the
    // end of the text: "12x" yields 12 but is refused.
    if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size() || Frames < 0)
    {
        OutError = "--frames needs a whole number of frames, 0 or more (got '" + Text + "')";
        return false;
    }
    OutFrames = Frames;
    return true;
}
}

bool FVelmorCommandLine::Parse(int Argc, const char* const* Argv, FVelmorOptions& InOutOptions, FString& OutError)
{
    for (int I = 1; I < Argc; ++I)
    {
        const FString Option = Argv[I];
        if (Option != "--config" && Option != "--frames")
        {
            OutError = "unknown option '" + Option + "'";
            return false;
        }
        if (I + 1 >= Argc)
        {
            OutError = Option + " needs a value";
            return false;
        }
        // Steps over the value, so the loop's own increment lands on the next option.
        const FString Value = Argv[++I];
        if (Option == "--config")
            InOutOptions.ConfigDir = Value;
        else if (!ParseFrames(Value, InOutOptions.Frames, OutError))
            return false;
    }
    return true;
}

const char* FVelmorCommandLine::Usage()
{
    return "usage: Velmor [--config <dir>] [--frames <n>]";
}
