#pragma once
// One scripted answer of the simulated Steam: a number, a text, a Steam id, null (for a method
// that answers a text pointer), a struct (for a method that answers one by value) or a call
// result's record (for a method that answers a call handle: the script's call is started with it).
#include "CSteamID.h"
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

// A struct or record as its bytes; CallbackId is the record's, 0 for a plain struct.
struct FSteamSimBytes
{
    int CallbackId = 0;
    std::vector<std::uint8_t> Bytes;
};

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

    template <class TRecord>
    static FSteamSimValue Record(const TRecord& Value)
    {
        return FromBytes(TRecord::k_iCallback, Value);
    }
    template <class TStruct>
    static FSteamSimValue Struct(const TStruct& Value)
    {
        return FromBytes(0, Value);
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(Data); }
    const std::string* GetText() const { return std::get_if<std::string>(&Data); }
    // The record of a call result; null for anything else.
    const FSteamSimBytes* GetRecord() const
    {
        const FSteamSimBytes* Bytes = std::get_if<FSteamSimBytes>(&Data);
        return Bytes && Bytes->CallbackId != 0 ? Bytes : nullptr;
    }
    // The struct, when the script holds one of exactly its size.
    template <class TStruct>
    std::optional<TStruct> GetStruct() const
    {
        static_assert(std::is_trivially_copyable_v<TStruct>);
        const FSteamSimBytes* Bytes = std::get_if<FSteamSimBytes>(&Data);
        if (!Bytes || Bytes->Bytes.size() != sizeof(TStruct))
            return std::nullopt;
        TStruct Value;
        std::memcpy(static_cast<void*>(&Value), Bytes->Bytes.data(), sizeof(TStruct));
        return Value;
    }

    // The value as a number, enumeration, bool or Steam id; none for a text or null.
    template <class T>
    std::optional<T> GetNumber() const
    {
        return std::visit([](const auto& V) -> std::optional<T> { return Narrow<T>(V); }, Data);
    }

private:
    template <class T>
    static FSteamSimValue FromBytes(int CallbackId, const T& Value)
    {
        static_assert(std::is_trivially_copyable_v<T>, "scripted structs are copied byte for byte");
        FSteamSimValue Made(nullptr);
        const auto* First = reinterpret_cast<const std::uint8_t*>(&Value);
        Made.Data = FSteamSimBytes{CallbackId, std::vector<std::uint8_t>(First, First + sizeof(T))};
        return Made;
    }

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

    std::variant<std::monostate, std::int64_t, std::uint64_t, double, std::string, FSteamSimBytes> Data;
};
