#pragma once
// FGuid: 128 bits as four 32-bit words. All zero is the invalid GUID.
#include "core/CoreTypes.h"
#include <compare>
#include <functional>
#include <string_view>

struct FGuid
{
    uint32 A = 0;
    uint32 B = 0;
    uint32 C = 0;
    uint32 D = 0;

    constexpr FGuid() = default;
    constexpr FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD) : A(InA), B(InB), C(InC), D(InD) {}

    constexpr bool IsValid() const { return (A | B | C | D) != 0; }
    void Invalidate() { *this = FGuid(); }
    constexpr auto operator<=>(const FGuid&) const = default;

    // "11310AED-2E55-4D61-AF67-9AA3C5A1082A": upper-case hex, A, then B and C split in halves, then D.
    FString ToString() const;
    // Reads the ToString form (either case). False and Out untouched on any other text.
    static bool Parse(std::string_view Text, FGuid& Out);
    // A random, valid GUID.
    static FGuid NewGuid();
};

template <>
struct std::hash<FGuid>
{
    size_t operator()(const FGuid& G) const noexcept
    {
        const uint64 High = (uint64(G.A) << 32) | G.B;
        const uint64 Low = (uint64(G.C) << 32) | G.D;
        return std::hash<uint64>()(High ^ (Low * 0x9E3779B97F4A7C15ull));
    }
};
