#pragma once
// The simulated relay network's ping locations: a location is a list of relay codes with the
// local host's ping to each, written "fra=12,ams=19" (two to four lower-case letters, '=', the
// milliseconds in decimal, entries joined by commas). The binary record holds the entry count
// in its first byte and then six bytes per entry: the code zero-padded to four bytes and the ping
// as two little-endian bytes. A record from elsewhere is read no further than it makes sense.
#include "ISteamNetworkingUtils.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FSimPingEntry
{
    std::string Code;
    std::uint16_t Ping = 0;
    friend bool operator==(const FSimPingEntry&, const FSimPingEntry&) = default;
};
using FSimPingLocation = std::vector<FSimPingEntry>;

// None for a text that is no location (an empty one included).
std::optional<FSimPingLocation> ParseSimPingText(std::string_view Text);
std::string SimPingText(const FSimPingLocation& Location);

void WriteSimPingRecord(const FSimPingLocation& Location, SteamNetworkPingLocation_t& Record);
FSimPingLocation ReadSimPingRecord(const SteamNetworkPingLocation_t& Record);

// The quickest route through a relay both locations reach, in milliseconds;
// k_nSteamNetworkingPing_Failed when they share none.
int EstimateSimPing(const FSimPingLocation& A, const FSimPingLocation& B);

// The call log shows a record as its text.
std::string SimText(const SteamNetworkPingLocation_t& Record);
