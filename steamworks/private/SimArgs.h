#pragma once
// The text form of a Steam call's arguments in the call log.
#include "CSteamID.h"
#include <charconv>
#include <string>
#include <type_traits>

// An id array passed with its count; logged as its ids.
struct FSimIdList
{
    const CSteamID* IDs = nullptr;
    int Count = 0;
};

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
        char Buffer[32];
        const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
        return std::string(Buffer, Result.ptr);
    }
    else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>)
        return Value ? "\"" + std::string(Value) + "\"" : "null";
    else if constexpr (std::is_same_v<T, CSteamID>)
        return std::to_string(Value.ToUint64());
    else if constexpr (std::is_same_v<T, FSimIdList>)
    {
        if (!Value.IDs)
            return "null";
        std::string Text = "[";
        for (int Index = 0; Index < Value.Count; ++Index)
            Text += (Index ? " " : "") + std::to_string(Value.IDs[Index].ToUint64());
        return Text + "]";
    }
    else
    {
        static_assert(std::is_pointer_v<T>, "no text form for this argument type");
        return Value ? "ptr" : "null";
    }
}

template <class... TArgs>
std::string FormatSimArgs(const TArgs&... Args)
{
    std::string Text;
    ((Text += (Text.empty() ? "" : ", ") + FormatSimArg(Args)), ...);
    return Text;
}
