#pragma once
// One scripted answer of the simulated Steam: a number, a text, a Steam id, or null (for a method
// that answers a text pointer).
#include "CSteamID.h"
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

class FSteamSimValue
{
public:
    FSteamSimValue(std::nullptr_t) {}
    template <class T>
        requires(std::is_integral_v<T> || std::is_enum_v<T>)
    FSteamSimValue(T Value) : Data(Widen(Value))
    {
    }
    FSteamSimValue(double Value) : Data(Value) {}
    FSteamSimValue(const char* Text)
    {
        if (Text)
            Data = std::string(Text);
    }
    FSteamSimValue(std::string Text) : Data(std::move(Text)) {}
    FSteamSimValue(CSteamID SteamID) : Data(SteamID.ToUint64()) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(Data); }
    const std::string* GetText() const { return std::get_if<std::string>(&Data); }

    // The value as a number, enumeration, bool or Steam id; none for a text or null.
    template <class T>
    std::optional<T> GetNumber() const
    {
        return std::visit([](const auto& V) -> std::optional<T> { return Narrow<T>(V); }, Data);
    }

private:
    template <class T>
    static auto Widen(T Value)
    {
        if constexpr (std::is_enum_v<T>)
            return Widen(static_cast<std::underlying_type_t<T>>(Value));
        else if constexpr (std::is_signed_v<T>)
            return static_cast<std::int64_t>(Value);
        else
            return static_cast<std::uint64_t>(Value);
    }

    template <class T, class V>
    static std::optional<T> Narrow(const V& Value)
    {
        if constexpr (!std::is_arithmetic_v<V>)
            return std::nullopt;
        else if constexpr (std::is_same_v<T, CSteamID>)
            return CSteamID(static_cast<std::uint64_t>(Value));
        else if constexpr (std::is_same_v<T, bool>)
            return Value != 0;
        else
            return static_cast<T>(Value);
    }

    std::variant<std::monostate, std::int64_t, std::uint64_t, double, std::string> Data;
};
