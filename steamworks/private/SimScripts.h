#pragma once
// Scripted answers waiting for their method. Not locked itself: the simulation's lock guards it.
#include "SteamSimValue.h"
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class FSimScripts
{
public:
    void Add(std::string_view Key, std::vector<FSteamSimValue> Answers);
    // The next answer for this method: one scripted for "Interface::Method" first, then for "Method".
    std::optional<FSteamSimValue> Take(std::string_view Interface, std::string_view Method);
    void Clear() { Queues.clear(); }

private:
    std::optional<FSteamSimValue> TakeFrom(const std::string& Key);

    std::unordered_map<std::string, std::deque<FSteamSimValue>> Queues;
};
