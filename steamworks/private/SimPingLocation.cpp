/*
 * Converts relay ping lists between text, an in-memory list and the fixed-size binary record, and
 * estimates the ping between two hosts from two such lists. Text is refused whole at the first bad
 * entry, while a binary record keeps the entries that come before a bad one. Writer and reader
 * share one byte layout through EntryBytes, CodeBytes and MaxEntries, so a change to these changes
 * both.
 */
#include "SimPingLocation.h"
#include <algorithm>
#include <charconv>

namespace
{
constexpr size_t EntryBytes = 6;
constexpr size_t CodeBytes = 4;
// The count takes the first byte, so it comes off before the division: a 512-byte Data would hold
// (512 - 1) / 6 = 85 entries.
constexpr size_t MaxEntries = (sizeof(SteamNetworkPingLocation_t::Data) - 1) / EntryBytes;

bool IsCode(std::string_view Code)
{
    return Code.size() >= 2 && Code.size() <= CodeBytes &&
           std::all_of(Code.begin(), Code.end(), [](char C) { return C >= 'a' && C <= 'z'; });
}

std::optional<FSimPingEntry> ParseEntry(std::string_view Text)
{
    const size_t Equals = Text.find('=');
    if (Equals == std::string_view::npos || !IsCode(Text.substr(0, Equals)))
        return std::nullopt;
    const std::string_view Digits = Text.substr(Equals + 1);
    std::uint16_t Ping = 0;
    const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Ping);
    // from_chars reports a value above 65535 as an error, and the End check refuses anything after
    // the digits, as in "fra=12ms".
    if (Digits.empty() || Digits[0] == '+' || Error != std::errc() || End != Digits.data() + Digits.size())
        return std::nullopt;
    return FSimPingEntry{std::string(Text.substr(0, Equals)), Ping};
}
}

std::optional<FSimPingLocation> ParseSimPingText(std::string_view Text)
{
    FSimPingLocation Location;
    while (!Text.empty() && Location.size() < MaxEntries)
    {
        const size_t Comma = Text.find(',');
        std::optional<FSimPingEntry> Entry = ParseEntry(Text.substr(0, Comma));
        if (!Entry)
            return std::nullopt;
        Location.push_back(*Entry);
        Text = Comma == std::string_view::npos ? std::string_view() : Text.substr(Comma + 1);
        if (Comma != std::string_view::npos && Text.empty())
            return std::nullopt;  // a trailing comma
    }
    // Text is left over when the loop stopped at MaxEntries, so a list too long for the record is
    // refused, not cut short.
    if (Location.empty() || !Text.empty())
        return std::nullopt;
    return Location;
}

std::string SimPingText(const FSimPingLocation& Location)
{
    std::string Text;
    for (const FSimPingEntry& Each : Location)
        Text += (Text.empty() ? "" : ",") + Each.Code + "=" + std::to_string(Each.Ping);
    return Text;
}

void WriteSimPingRecord(const FSimPingLocation& Location, SteamNetworkPingLocation_t& Record)
{
    // Zeroing first supplies the padding after two- and three-letter codes, by which
    // ReadSimPingRecord finds their end.
    Record = {};
    const size_t Count = std::min(Location.size(), MaxEntries);
    Record.Data[0] = static_cast<std::uint8_t>(Count);
    for (size_t Index = 0; Index < Count; ++Index)
    {
        std::uint8_t* Entry = &Record.Data[1 + Index * EntryBytes];
        std::copy_n(Location[Index].Code.begin(), std::min(Location[Index].Code.size(), CodeBytes), Entry);
        // The low byte goes first: a ping of 300 is stored as 44, then 1.
        Entry[CodeBytes] = static_cast<std::uint8_t>(Location[Index].Ping & 0xFF);
        Entry[CodeBytes + 1] = static_cast<std::uint8_t>(Location[Index].Ping >> 8);
    }
}

FSimPingLocation ReadSimPingRecord(const SteamNetworkPingLocation_t& Record)
{
    FSimPingLocation Location;
    // The stored count may be any byte value, so it is clamped to keep the loop inside Data.
    const size_t Count = std::min<size_t>(Record.Data[0], MaxEntries);
    for (size_t Index = 0; Index < Count; ++Index)
    {
        const std::uint8_t* Entry = &Record.Data[1 + Index * EntryBytes];
        const auto* Code = reinterpret_cast<const char*>(Entry);
        const std::string_view Text(Code, std::find(Code, Code + CodeBytes, '\0') - Code);
        if (!IsCode(Text))
            break;
        const auto Ping = static_cast<std::uint16_t>(Entry[CodeBytes] | (Entry[CodeBytes + 1] << 8));
        Location.push_back({std::string(Text), Ping});
    }
    return Location;
}

int EstimateSimPing(const FSimPingLocation& A, const FSimPingLocation& B)
{
    // The failure constant is negative, so Best < 0 means no shared relay so far. For
    // "fra=12,ams=19" and "fra=40,ams=20" the sums are 52 and 39, and 39 is returned.
    int Best = k_nSteamNetworkingPing_Failed;
    for (const FSimPingEntry& First : A)
        for (const FSimPingEntry& Second : B)
            if (First.Code == Second.Code && (Best < 0 || First.Ping + Second.Ping < Best))
                Best = First.Ping + Second.Ping;
    return Best;
}

std::string SimText(const SteamNetworkPingLocation_t& Record)
{
    return "{" + SimPingText(ReadSimPingRecord(Record)) + "}";
}
