#pragma once
// The call log of the simulated Steam. Not locked itself: the simulation's lock guards it.
#include "SteamSimulation.h"
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// Whether Key ("Method" or "Interface::Method") names this method.
bool SimMethodMatches(std::string_view Key, std::string_view Interface, std::string_view Method);

class FSimCallLog
{
public:
    // The game polls call results every frame; the oldest entries go so a long run stays small.
    static constexpr size_t MaxEntries = 10000;

    void Add(const char* Interface, const char* Method, std::string Arguments, bool bScripted);
    // Key as in SimMethodMatches; empty for every call.
    std::vector<FSteamSimCall> Find(std::string_view Key) const;
    void Clear() { Entries.clear(); }

    static void SetThreadName(std::string Name);

private:
    std::deque<FSteamSimCall> Entries;
};
