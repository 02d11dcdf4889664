/*
 * Answers ping questions from a location kept as text in the networking utils state. That text is
 * parsed on each use, and the fixed-size Steam records are converted to and from the same
 * FSimPingLocation form, so every estimate goes through EstimateSimPing. An empty location means
 * that there is no ping data yet.
 */
#include "SimMusicNetworking.h"
#include "SimPingLocation.h"
#include <algorithm>
#include <cstring>

namespace
{
FSteamSimNetworkingUtilsState& Ping(FSteamSimCore& Core) { return Core.State.NetworkingUtils; }

FSimPingLocation LocalLocation(FSteamSimCore& Core)
{
    // Text that can't be parsed counts as no location, so callers test for empty and need no error
    // path.
    return ParseSimPingText(Ping(Core).LocalPingLocation).value_or(FSimPingLocation());
}
}

bool FSimNetworkingUtils::CheckPingDataUpToDate(float MaxAgeSeconds)
{
    return Answer<bool>(
        "CheckPingDataUpToDate",
        [&](FSteamSimCore& Core) {
            // Data exactly MaxAgeSeconds old still counts as current.
            const bool bUpToDate = !LocalLocation(Core).empty() && Ping(Core).PingDataAge <= MaxAgeSeconds;
            // Counts the refreshes asked for. The age and the location stay as they are, so asking
            // again gives the same answer until the state is changed.
            if (!bUpToDate)
                ++Ping(Core).PingRefreshes;
            return bUpToDate;
        },
        MaxAgeSeconds);
}

float FSimNetworkingUtils::GetLocalPingLocation(SteamNetworkPingLocation_t& Result)
{
    return Answer<float>("GetLocalPingLocation", [&](FSteamSimCore& Core) {
        const FSimPingLocation Local = LocalLocation(Core);
        // Written even when there is no location, so Result then holds the empty location that
        // goes with the -1 answer.
        WriteSimPingRecord(Local, Result);
        return Local.empty() ? -1.0f : Ping(Core).PingDataAge;
    });
}

int FSimNetworkingUtils::EstimatePingTimeBetweenTwoLocations(const SteamNetworkPingLocation_t& Location1,
                                                             const SteamNetworkPingLocation_t& Location2)
{
    return Answer<int>(
        "EstimatePingTimeBetweenTwoLocations",
        [&](FSteamSimCore&) { return EstimateSimPing(ReadSimPingRecord(Location1), ReadSimPingRecord(Location2)); },
        Location1, Location2);
}

int FSimNetworkingUtils::EstimatePingTimeFromLocalHost(const SteamNetworkPingLocation_t& RemoteLocation)
{
    return Answer<int>(
        "EstimatePingTimeFromLocalHost",
        [&](FSteamSimCore& Core) { return EstimateSimPing(LocalLocation(Core), ReadSimPingRecord(RemoteLocation)); },
        RemoteLocation);
}

void FSimNetworkingUtils::ConvertPingLocationToString(const SteamNetworkPingLocation_t& Location, char* Buffer,
                                                      int BufferSize)
{
    Act(
        "ConvertPingLocationToString",
        [&](FSteamSimCore&) {
            // Also guards the subtraction below, which would wrap to a huge size for a BufferSize
            // of 0.
            if (!Buffer || BufferSize <= 0)
                return;
            const std::string Text = SimPingText(ReadSimPingRecord(Location));
            // Leaves a byte for the terminator: a 10-character text in a buffer of 5 keeps 4
            // characters and the '\0'.
            const size_t Copied = std::min(Text.size(), static_cast<size_t>(BufferSize) - 1);
            std::memcpy(Buffer, Text.data(), Copied);
            Buffer[Copied] = '\0';
        },
        Location, static_cast<void*>(Buffer), BufferSize);  // an output: logged as a pointer, not a text
}

bool FSimNetworkingUtils::ParsePingLocationString(const char* String, SteamNetworkPingLocation_t& Result)
{
    return Answer<bool>(
        "ParsePingLocationString",
        [&](FSteamSimCore&) {
            const std::optional<FSimPingLocation> Parsed = ParseSimPingText(String ? String : "");
            // Result is left untouched when the text doesn't parse.
            if (Parsed)
                WriteSimPingRecord(*Parsed, Result);
            return Parsed.has_value();
        },
        String);
}
