#pragma once
// Blueprint functions call Steam directly: only when the interface is there (otherwise they answer
// their zero value), with script values turned into Steam's and Steam's answer turned back.
//
//   FString UFriends::GetClanName(FSteamID SteamIDClan)
//   { return QuillonSteam::Call<FString>(&ISteamFriends::GetClanName, SteamIDClan); }
//
// Strings go to Steam as their UTF-8 text for the duration of the call (an empty string as an
// empty text, never null); IDs and handles as their raw values; numbers and enumerations cast to
// the parameter's type; a script variable passed for a pointer parameter receives Steam's output.
// Answers come back as strings (null gives the empty string), IDs and handles, Steam enumerations
// as 8-bit script enumerations (their low 8 bits) and wider counts as their low 32 bits.
#include "SteamApiInternal.h"
#include "SteamHandles.h"
#include "SteamID.h"
#include <concepts>
#include <span>
#include <type_traits>
#include <vector>

namespace QuillonSteam
{
// Steam's zero-terminated UTF-8 text as a string; null gives the empty string.
FString FromSteamText(const char* Text);
// A fixed-size Steam text (a record's array, a zero-filled output buffer): up to its first zero
// byte, never beyond Size bytes. Named apart from FromSteamText so that an array never decays
// into the unbounded form.
FString FromSteamBuffer(const char* Buffer, size_t Size);
template <size_t N>
FString FromSteamBuffer(const char (&Buffer)[N])
{
    return FromSteamBuffer(Buffer, N);
}

template <typename T>
concept CSteamHandle = requires
{
    typename T::ValueType;
    requires std::derived_from<T, TSteamHandle<T, typename T::ValueType>>;
};

// A script argument as Steam's parameter type P.
template <typename P, typename A>
auto ToSteam(A& Arg)
{
    using V = std::remove_cv_t<A>;
    if constexpr (std::is_same_v<V, P>)
        return Arg;
    else if constexpr (std::is_same_v<P, const char*>)
        return static_cast<const char*>(Arg.c_str());
    else if constexpr (std::is_same_v<P, CSteamID>)
        return Arg.ToCSteamID();
    else if constexpr (std::is_pointer_v<P>)
    {
        static_assert(std::is_same_v<std::remove_pointer_t<P>, V> && !std::is_const_v<A>,
                      "a pointer parameter takes a script variable of its own type");
        return &Arg;
    }
    else if constexpr (CSteamHandle<V>)
        return static_cast<P>(Arg.Value);
    else
        return static_cast<P>(Arg);
}

// Steam's answer V as the script type TOut.
template <typename TOut, typename V>
TOut FromSteam(const V& Value)
{
    if constexpr (std::is_same_v<TOut, FString>)
        return FromSteamText(Value);
    else if constexpr (std::is_same_v<TOut, FSteamID>)
        return FSteamID(Value);
    else if constexpr (CSteamHandle<TOut>)
        return TOut(static_cast<typename TOut::ValueType>(Value));
    else if constexpr (std::is_enum_v<TOut>)
        return static_cast<TOut>(static_cast<uint8>(Value));
    else
        return static_cast<TOut>(Value);
}

// The interface a Blueprint function calls.
template <typename I>
I* GetInterface()
{
    return SteamUserInterface<I>();
}

// Method's answer as TOut, or Fallback when the interface is not there.
template <typename TOut, typename I, typename R, typename... P, typename... A>
TOut CallOr(TOut Fallback, R (I::*Method)(P...), A&&... Args)
{
    static_assert(sizeof...(P) == sizeof...(A), "one argument per parameter of the Steam method");
    I* Interface = GetInterface<I>();
    if (!Interface)
        return Fallback;
    if constexpr (std::is_void_v<R>)
    {
        (Interface->*Method)(ToSteam<P>(Args)...);
        return Fallback;
    }
    else
        return FromSteam<TOut>((Interface->*Method)(ToSteam<P>(Args)...));
}

// Method's answer as TOut, or TOut's zero value when the interface is not there; for a method
// without an answer, TOut is left out.
template <typename TOut = void, typename I, typename R, typename... P, typename... A>
TOut Call(R (I::*Method)(P...), A&&... Args)
{
    if constexpr (std::is_void_v<TOut>)
    {
        static_assert(sizeof...(P) == sizeof...(A), "one argument per parameter of the Steam method");
        if (I* Interface = GetInterface<I>())
            (Interface->*Method)(ToSteam<P>(Args)...);
    }
    else
        return CallOr<TOut>(TOut{}, Method, std::forward<A>(Args)...);
}

// One entry per set bit of Word, lowest first: the bit's number (0, 1, 2, ...) or its value
// (1, 2, 4, ...), as T. Only the lowest Bits bits are looked at.
template <typename T>
std::vector<T> SetBitNumbers(uint32 Word, int32 Bits = 32)
{
    std::vector<T> Entries;
    for (int32 Bit = 0; Bit < Bits; ++Bit)
        if (Word & (1u << Bit))
            Entries.push_back(static_cast<T>(Bit));
    return Entries;
}

template <typename T>
std::vector<T> SetBitValues(uint32 Word, int32 Bits = 32)
{
    std::vector<T> Entries;
    for (int32 Bit = 0; Bit < Bits; ++Bit)
        if (Word & (1u << Bit))
            Entries.push_back(static_cast<T>(1u << Bit));
    return Entries;
}

// IDs between a script array and Steam's, in order.
std::vector<CSteamID> ToCSteamIDs(const std::vector<FSteamID>& IDs);
std::vector<FSteamID> FromCSteamIDs(std::span<const CSteamID> IDs);
}  // namespace QuillonSteam
