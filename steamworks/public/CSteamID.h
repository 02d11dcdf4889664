#pragma once
// A Steam account identifier: one 64-bit value whose bits hold the account id (0-31), the instance
// (32-51), the account type (52-55) and the universe (56-63). Steam's records place it on a 4-byte
// boundary, so it is held as two 32-bit halves (low half first) rather than as one 64-bit field.
#include "SteamApiTypes.h"
#include <compare>
#include <cstdint>

class CSteamID
{
public:
    // Instances that the simulated Steam and the callers need by name.
    static constexpr std::uint32_t InstanceDesktop = 1;
    static constexpr std::uint32_t ChatFlagClan = 0x80000;   // bit 51 of the whole value
    static constexpr std::uint32_t ChatFlagLobby = 0x40000;  // bit 50

    constexpr CSteamID() = default;
    constexpr explicit CSteamID(std::uint64_t InValue)
        : Low(std::uint32_t(InValue & 0xFFFFFFFFu)), High(std::uint32_t(InValue >> 32))
    {
    }
    constexpr CSteamID(std::uint32_t AccountID, std::uint32_t Instance, EAccountType Type, EUniverse Universe)
        : CSteamID(std::uint64_t(AccountID) | (std::uint64_t(Instance & 0xFFFFF) << 32) |
                   (std::uint64_t(Type & 0xF) << 52) | (std::uint64_t(Universe & 0xFF) << 56))
    {
    }

    constexpr std::uint64_t ToUint64() const { return std::uint64_t(Low) | (std::uint64_t(High) << 32); }
    constexpr std::uint32_t GetAccountID() const { return Low; }
    constexpr std::uint32_t GetInstance() const { return High & 0xFFFFF; }
    constexpr EAccountType GetAccountType() const { return EAccountType((High >> 20) & 0xF); }
    constexpr EUniverse GetUniverse() const { return EUniverse(High >> 24); }

    friend constexpr bool operator==(const CSteamID& A, const CSteamID& B) { return A.ToUint64() == B.ToUint64(); }
    friend constexpr auto operator<=>(const CSteamID& A, const CSteamID& B) { return A.ToUint64() <=> B.ToUint64(); }

private:
    // The halves in memory order of the 64-bit value on a little-endian machine, so a record
    // copied byte for byte reads the same id.
    std::uint32_t Low = 0;
    std::uint32_t High = 0;
};

static_assert(sizeof(CSteamID) == 8 && alignof(CSteamID) == 4, "Steam records carry ids as 8 bytes on 4-byte boundaries");
