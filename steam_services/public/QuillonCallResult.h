#pragma once
// A Steam call result as one row: the task's name, the interface, the call, the success rule and
// the conversion of Steam's record into the script struct. An interface declares its rows once;
// its node classes and callback-delegate functions are a line or two each over them:
//
//   inline constexpr auto GetFollowerCount = QuillonCallResult<FriendsGetFollowerCount_t>(
//       "FOnlineAsyncTaskQuillonFriendsGetFollowerCount", &SteamFriends,
//       [](ISteamFriends& Friends, const FSteamID& SteamID) { return Friends.GetFollowerCount(SteamID.ToCSteamID()); },
//       QuillonSuccess::ResultOK, &FFriendsGetFollowerCount::FromRecord);
//
// The call's parameters after the interface are the arguments the task stores (as owned values)
// until its first tick makes the call on the task thread. A last argument of
// EQuillonInterfaceCheck::UpFront makes the task check its own interface at every tick. A game
// server's row is made with QuillonServerCallResult: its task polls the game server's utilities.
#include "QuillonSteamCall.h"
#include "SteamApiTypes.h"
#include "object/Reflection.h"
#include <tuple>
#include <type_traits>

// The delegates of a call result's struct: FCallback (single-cast) for the callback-delegate
// forms and FAsyncCallback (multicast) for the OnCallback of the nodes, both (Data,
// bWasSuccessful). Given by DECLARE_QUILLON_CALL_RESULT_DELEGATES.
template <typename TData>
struct TQuillonDelegates;

#define DECLARE_QUILLON_CALL_RESULT_DELEGATES(DataType, CallbackName, AsyncCallbackName)                         \
    DECLARE_DYNAMIC_DELEGATE_TwoParams(CallbackName, const DataType&, Data, bool, bWasSuccessful)                \
    DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(AsyncCallbackName, const DataType&, Data, bool, bWasSuccessful) \
    template <>                                                                                                  \
    struct TQuillonDelegates<DataType>                                                                           \
    {                                                                                                            \
        using FCallback = CallbackName;                                                                          \
        using FAsyncCallback = AsyncCallbackName;                                                                \
    };

#define IMPLEMENT_QUILLON_CALL_RESULT_DELEGATES(CallbackName, AsyncCallbackName, PackageName) \
    IMPLEMENT_DYNAMIC_DELEGATE(CallbackName, PackageName)                                     \
    IMPLEMENT_DYNAMIC_DELEGATE(AsyncCallbackName, PackageName)

// Success rules: what a fetched record must say, besides Steam's polling flags.
namespace QuillonSuccess
{
inline constexpr auto ResultOK = [](const auto& Record) { return Record.Result == k_EResultOK; };
// Records without a result code.
inline constexpr auto PollingOnly = [](const auto&) { return true; };
}  // namespace QuillonSuccess

// Which Steam interfaces a call's task needs at every tick. Most tasks need only Steam's
// utilities, and a missing own interface then fails only the call itself; a task that checks its
// own interface up front also fails at the first tick that finds it gone, while it polls.
enum class EQuillonInterfaceCheck : uint8
{
    UtilitiesOnly,
    UpFront,
};

namespace QuillonCallTraits
{
template <typename F>
struct TCallArgs;
template <typename C, typename R, typename I, typename... A>
struct TCallArgs<R (C::*)(I&, A...) const>
{
    using FArgs = std::tuple<std::decay_t<A>...>;
};
}  // namespace QuillonCallTraits

template <typename TRecord, typename TInterface, typename FCall, typename FSucceeded, typename FConvert>
struct TQuillonCallResult
{
    using FRecord = TRecord;
    using FInterface = TInterface;
    using FData = std::decay_t<std::invoke_result_t<FConvert, const TRecord&>>;
    using FArgs = typename QuillonCallTraits::TCallArgs<decltype(&FCall::operator())>::FArgs;
    static_assert(std::is_trivially_copyable_v<TRecord>, "Steam's records are copied byte for byte");

    const char* TaskName;
    TInterface* (*GetInterface)();
    FCall Call;
    FSucceeded Succeeded;
    FConvert Convert;
    EQuillonInterfaceCheck InterfaceCheck;
    // Whose utilities poll the call: Steam delivers a game server's call results to the game
    // server's own instance.
    QuillonSteam::ESteamSide Side = QuillonSteam::ESteamSide::Client;
};

template <typename TRecord, typename TInterface, typename FCall, typename FSucceeded, typename FConvert>
constexpr TQuillonCallResult<TRecord, TInterface, FCall, FSucceeded, FConvert>
QuillonCallResult(const char* TaskName, TInterface* (*GetInterface)(), FCall Call, FSucceeded Succeeded,
                  FConvert Convert, EQuillonInterfaceCheck InterfaceCheck = EQuillonInterfaceCheck::UtilitiesOnly)
{
    return {TaskName, GetInterface, Call, Succeeded, Convert, InterfaceCheck};
}

template <typename TRecord, typename TInterface, typename FCall, typename FSucceeded, typename FConvert>
constexpr TQuillonCallResult<TRecord, TInterface, FCall, FSucceeded, FConvert>
QuillonServerCallResult(const char* TaskName, TInterface* (*GetInterface)(), FCall Call, FSucceeded Succeeded,
                        FConvert Convert, EQuillonInterfaceCheck InterfaceCheck = EQuillonInterfaceCheck::UtilitiesOnly)
{
    return {TaskName, GetInterface, Call, Succeeded, Convert, InterfaceCheck, QuillonSteam::ESteamSide::GameServer};
}

// The types of a row given as a template argument.
template <const auto& Row>
using TQuillonRowType = std::decay_t<decltype(Row)>;
template <const auto& Row>
using TQuillonRowData = typename TQuillonRowType<Row>::FData;
