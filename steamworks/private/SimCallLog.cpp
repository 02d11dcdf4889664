/*
 * Keeps a bounded list of calls, each stamped with its thread, and finds them by method name.
 */
#include "SimCallLog.h"

namespace
{
// One name per thread, empty until that thread calls SetThreadName.
thread_local std::string GSimThreadName;
}

bool SimMethodMatches(std::string_view Key, std::string_view Interface, std::string_view Method)
{
    if (Key == Method)
        return true;
    // The exact length, with 2 for the "::", keeps prefix and suffix from overlapping.
    return Key.size() == Interface.size() + 2 + Method.size() && Key.starts_with(Interface) &&
           Key.substr(Interface.size(), 2) == "::" && Key.ends_with(Method);
}

void FSimCallLog::Add(const char* Interface, const char* Method, std::string Arguments, bool bScripted)
{
    if (Entries.size() >= MaxEntries)
        Entries.pop_front();
    Entries.push_back({Interface, Method, std::move(Arguments), GSimThreadName, std::this_thread::get_id(), bScripted});
}

std::vector<FSteamSimCall> FSimCallLog::Find(std::string_view Key) const
{
    // Returns copies, which stay valid after the log changes.
    std::vector<FSteamSimCall> Found;
    for (const FSteamSimCall& Call : Entries)
        if (Key.empty() || SimMethodMatches(Key, Call.Interface, Call.Method))
            Found.push_back(Call);
    return Found;
}

void FSimCallLog::SetThreadName(std::string Name)
{
    GSimThreadName = std::move(Name);
}
