#pragma once
// Blueprint functions call Steam directly: only when the interface is there (otherwise they answer
// their zero value), with script values turned into Steam's and Steam's answer turned back.
//
//   FString UFriends::GetClanName(FSteamID SteamIDClan)
//   { return QuillonSteam::Call<FString>(&ISteamFriends::GetClanName, SteamIDClan); }
//
// Strings go to Steam as their UTF-8 text for the duration of the call (an empty string as an
// empty text, never null); IDs and handles as their raw values; numbers and enumerations cast to
// the parameter's type; a script variable passed for a pointer parameter receives Steam's output,
// through a temporary of Steam's type when the two differ (a uint64 count into an int32, a double
// into a float, a Steam enumeration into its 8-bit mirror), copied back once the call returns.
// Answers come back as strings (null gives the empty string), IDs and handles, structs made by
// their FromRecord from the record Steam answers, Steam enumerations
// as 8-bit script enumerations (their low 8 bits), wider counts as their low 32 bits and doubles
// as floats.
//
// CallServer and CallServerOr do the same through the game-server accessors.
#include "SteamApiInternal.h"
#include "SteamHandles.h"
#include "SteamID.h"
#include <cmath>
#include <concepts>
#include <limits>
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

// A double as the nearest float; beyond float's range, the infinity of its sign (a plain cast
// would be undefined there).
inline float ToFloat(double Value)
{
    if (std::isfinite(Value) && std::fabs(Value) > static_cast<double>(std::numeric_limits<float>::max()))
        return Value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(Value);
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
    else if constexpr (std::is_same_v<TOut, float> && std::is_same_v<V, double>)
        return ToFloat(Value);
    else if constexpr (requires { TOut::FromRecord(Value); })
        return TOut::FromRecord(Value);
    else
        return static_cast<TOut>(Value);
}

template <typename P, typename A>
auto ToSteam(A& Arg);

// Steam's output of type T for a script variable of another type: Steam writes the temporary,
// which starts as the variable's value (some outputs are in/out sizes) and is copied back into
// the variable when the temporary dies, at the end of the call's full expression.
template <typename T, typename V>
class TSteamOut
{
public:
    explicit TSteamOut(V& InScript) : Script(InScript), Steam(ToSteam<T>(InScript)) {}
    ~TSteamOut() { Script = FromSteam<V>(Steam); }
    TSteamOut(const TSteamOut&) = delete;
    TSteamOut& operator=(const TSteamOut&) = delete;

    operator T*() { return &Steam; }

private:
    V& Script;
    T Steam;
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
        static_assert(!std::is_const_v<A>, "a pointer parameter takes a script variable");
        using T = std::remove_pointer_t<P>;
        if constexpr (std::is_same_v<T, V>)
            return &Arg;
        else
            return TSteamOut<T, V>(Arg);
    }
    else if constexpr (CSteamHandle<V>)
        return static_cast<P>(Arg.Value);
    else
        return static_cast<P>(Arg);
}

// Which of Steam's two users an interface is reached through.
enum class ESteamSide : uint8
{
    Client,
    GameServer,
};

// The interface a Blueprint function calls.
template <typename I, ESteamSide Side = ESteamSide::Client>
I* GetInterface()
{
    if constexpr (Side == ESteamSide::GameServer)
        return SteamGameServerInterface<I>();
    else
        return SteamUserInterface<I>();
}

// The same, for a side known only at run time.
template <typename I>
I* GetInterface(ESteamSide Side)
{
    return Side == ESteamSide::GameServer ? GetInterface<I, ESteamSide::GameServer>() : GetInterface<I>();
}

// Method's answer as TOut, or Fallback when the interface is not there on that side.
template <ESteamSide Side, typename TOut, typename I, typename R, typename... P, typename... A>
TOut CallOnOr(TOut Fallback, R (I::*Method)(P...), A&&... Args)
{
    static_assert(sizeof...(P) == sizeof...(A), "one argument per parameter of the Steam method");
    I* Interface = GetInterface<I, Side>();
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
template <ESteamSide Side, typename TOut = void, typename I, typename R, typename... P, typename... A>
TOut CallOn(R (I::*Method)(P...), A&&... Args)
{
    if constexpr (std::is_void_v<TOut>)
    {
        static_assert(sizeof...(P) == sizeof...(A), "one argument per parameter of the Steam method");
        if (I* Interface = GetInterface<I, Side>())
            (Interface->*Method)(ToSteam<P>(Args)...);
    }
    else
        return CallOnOr<Side, TOut>(TOut{}, Method, std::forward<A>(Args)...);
}

template <typename TOut, typename I, typename R, typename... P, typename... A>
TOut CallOr(TOut Fallback, R (I::*Method)(P...), A&&... Args)
{
    return CallOnOr<ESteamSide::Client, TOut>(Fallback, Method, std::forward<A>(Args)...);
}

template <typename TOut = void, typename I, typename R, typename... P, typename... A>
TOut Call(R (I::*Method)(P...), A&&... Args)
{
    return CallOn<ESteamSide::Client, TOut>(Method, std::forward<A>(Args)...);
}

template <typename TOut, typename I, typename R, typename... P, typename... A>
TOut CallServerOr(TOut Fallback, R (I::*Method)(P...), A&&... Args)
{
    return CallOnOr<ESteamSide::GameServer, TOut>(Fallback, Method, std::forward<A>(Args)...);
}

template <typename TOut = void, typename I, typename R, typename... P, typename... A>
TOut CallServer(R (I::*Method)(P...), A&&... Args)
{
    return CallOn<ESteamSide::GameServer, TOut>(Method, std::forward<A>(Args)...);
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

// A script array as Steam's plain array of P, in order, each entry converted as an argument of
// type P would be (handles to their raw values, signed counts to Steam's unsigned ones).
template <typename P, typename A>
std::vector<P> ToSteamArray(const std::vector<A>& Script)
{
    std::vector<P> Steam;
    Steam.reserve(Script.size());
    for (const A& Each : Script)
        Steam.push_back(ToSteam<P>(Each));
    return Steam;
}

// Steam's entries as a script array of TOut, in order, each converted as an answer would be.
template <typename TOut, typename TRange>
std::vector<TOut> FromSteamArray(const TRange& Steam)
{
    std::vector<TOut> Script;
    Script.reserve(std::size(Steam));
    for (const auto& Each : Steam)
        Script.push_back(FromSteam<TOut>(Each));
    return Script;
}

// IDs between a script array and Steam's, in order.
std::vector<CSteamID> ToCSteamIDs(const std::vector<FSteamID>& IDs);
std::vector<FSteamID> FromCSteamIDs(std::span<const CSteamID> IDs);
}  // namespace QuillonSteam
