/*
 * Turns a call's arguments into one line of text: FormatSimArgs joins them with commas and
 * FormatSimArg picks each one's form from its type at compile time. A bare pointer other than text
 * shows only whether it is null, so a caller that wants the contents logged wraps pointer and
 * length in FSimArray or FSimBytes.
 */
#pragma once
// The text form of a Steam call's arguments in the call log.
#include "CSteamID.h"
#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

// An array passed with its count (ids, 64-bit values, texts, ...); logged as its entries.
template <class T>
struct FSimArray
{
    // Borrowed, not owned: the text must be made while the caller's array is still valid.
    const T* Items = nullptr;
    int Count = 0;
};
using FSimIdList = FSimArray<CSteamID>;

// A byte buffer passed with its size; logged as its bytes in hexadecimal.
struct FSimBytes
{
    const void* Data = nullptr;
    int Size = 0;
};

template <class T>
std::string FormatSimArg(const T& Value);

namespace SimArgs
{
// Bytes 0x0a and 0xff give "0a ff". A zero or negative Size gives an empty text without reading
// Data.
inline std::string Hex(const void* Data, int Size)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string Text;
    const auto* Bytes = static_cast<const std::uint8_t*>(Data);
    for (int Index = 0; Index < Size; ++Index)
    {
        Text += Index ? " " : "";
        Text += Digits[Bytes[Index] >> 4];
        Text += Digits[Bytes[Index] & 0xF];
    }
    return Text;
}

template <class T>
struct TIsSimArray : std::false_type
{
};
template <class T>
struct TIsSimArray<FSimArray<T>> : std::true_type
{
};

// A struct may give its own text with a SimText(const T&) found beside it; otherwise its bytes.
template <class T>
concept CHasSimText = requires(const T& Value) {
    { SimText(Value) } -> std::convertible_to<std::string>;
};
}  // namespace SimArgs

// The order of the branches matters: bool is also an integral type and would print as 1 or 0, and
// CSteamID and the two wrappers are classes that would otherwise fall through to raw bytes.
template <class T>
std::string FormatSimArg(const T& Value)
{
    if constexpr (std::is_same_v<T, bool>)
        return Value ? "true" : "false";
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<std::underlying_type_t<T>>(Value));
    else if constexpr (std::is_integral_v<T>)
        return std::to_string(Value);
    else if constexpr (std::is_floating_point_v<T>)
    {
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // value, at most 24 characters for a double.
        char Buffer[32];
        const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
        return std::string(Buffer, Result.ptr);
    }
    else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>)
        return Value ? "\"" + std::string(Value) + "\"" : "null";
    else if constexpr (std::is_same_v<T, CSteamID>)
        return std::to_string(Value.ToUint64());
    else if constexpr (SimArgs::TIsSimArray<T>::value)
    {
        // A null array reads "null", while one with no entries reads "[]".
        if (!Value.Items)
            return "null";
        std::string Text = "[";
        for (int Index = 0; Index < Value.Count; ++Index)
            Text += (Index ? " " : "") + FormatSimArg(Value.Items[Index]);
        return Text + "]";
    }
    else if constexpr (std::is_same_v<T, FSimBytes>)
        return Value.Data ? "<" + SimArgs::Hex(Value.Data, Value.Size) + ">" : "null";
    else if constexpr (SimArgs::CHasSimText<T>)
        return SimText(Value);
    else if constexpr (std::is_class_v<T>)
    {
        static_assert(std::is_trivially_copyable_v<T>, "no text form for this argument type");
        // The bytes are taken as they lie in memory, padding included, so on a little-endian
        // machine a struct holding the int 1 reads "{01 00 00 00}".
        return "{" + SimArgs::Hex(&Value, static_cast<int>(sizeof(T))) + "}";
    }
    else
    {
        static_assert(std::is_pointer_v<T>, "no text form for this argument type");
        // The address is left out, so the text does not vary from run to run.
        return Value ? "ptr" : "null";
    }
}

// The arguments true, 5 and a const char* to abc give: true, 5, "abc". No arguments give an empty
// text.
template <class... TArgs>
std::string FormatSimArgs(const TArgs&... Args)
{
    std::string Text;
    ((Text += (Text.empty() ? "" : ", ") + FormatSimArg(Args)), ...);
    return Text;
}
