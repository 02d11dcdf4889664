#pragma once
// A Steam account identifier: one 64-bit value whose bits hold the account id (0-31), the instance
// (32-51), the account type (52-55) and the universe (56-63).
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
    constexpr explicit CSteamID(std::uint64_t InValue) : Value(InValue) {}
    constexpr CSteamID(std::uint32_t AccountID, std::uint32_t Instance, EAccountType Type, EUniverse Universe)
        : Value(std::uint64_t(AccountID) | (std::uint64_t(Instance & 0xFFFFF) << 32) |
                (std::uint64_t(Type & 0xF) << 52) | (std::uint64_t(Universe & 0xFF) << 56))
    {
    }

    constexpr std::uint64_t ToUint64() const { return Value; }
    constexpr std::uint32_t GetAccountID() const { return std::uint32_t(Value & 0xFFFFFFFFu); }
    constexpr std::uint32_t GetInstance() const { return std::uint32_t((Value >> 32) & 0xFFFFF); }
    constexpr EAccountType GetAccountType() const { return EAccountType((Value >> 52) & 0xF); }
    constexpr EUniverse GetUniverse() const { return EUniverse(Value >> 56); }

    friend constexpr bool operator==(const CSteamID&, const CSteamID&) = default;
    friend constexpr auto operator<=>(const CSteamID&, const CSteamID&) = default;

private:
    std::uint64_t Value = 0;
};

static_assert(sizeof(CSteamID) == 8, "Steam records carry ids as 8 bytes");
