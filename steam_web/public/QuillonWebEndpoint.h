#pragma once
// A Web API endpoint as one row: interface, method, version, verb, host, whether the caller's
// key is sent, the task's name, and the parameters in the order they are sent with the form of
// each. An interface declares its rows once; its subsystem functions and node factories are one
// line each over them:
//
//   inline constexpr auto GetAppBetas = QuillonWebEndpoint("ISteamApps", "GetAppBetas", 1, EQuillonWebVerb::Get,
//       EQuillonWebHost::Partner, EQuillonWebKey::Sent, "FOnlineAsyncTaskQuillonWebAppsGetAppBetas", Int("appid"));
//
//   void UWebApps::GetAppBetas(FOnQuillonWebCallback Callback, const FString& Key, int32 AppID)
//   { SendWebRequest<WebAppsEndpoints::GetAppBetas>(this, Callback, Key, AppID); }
//
//   UQuillonAppsAsyncActionGetAppBetas* UQuillonAppsAsyncActionGetAppBetas::GetAppBetasAsync(UObject* WorldContextObject,
//       const FString& Key, int32 AppID)
//   { return CreateWebNode<UQuillonAppsAsyncActionGetAppBetas, WebAppsEndpoints::GetAppBetas>(WorldContextObject, Key, AppID); }
//
// The arguments follow the row: the key first when the row sends one, then one value per
// parameter, except that a count takes none (it counts the array of the parameter it names).
// Their count and types are checked against the row when the call compiles.
//
// What a plain row cannot say:
// - an interface chosen each time a request is built: pass a function returning the name in
//   place of the name (QuillonWebEndpoint(&MicroTxnInterface, "RefundTxn", ...));
// - a count of an array: CountOf("itemcount", "itemid") sends the number of elements of the
//   argument sent as "itemid", wherever that parameter stands in the row;
// - an enum: EnumNumber("lobby_type") sends the enum's value as an int;
// - a JSON field the forms cannot build (an array of objects): JsonBuilt("updates") sets the
//   field to ToQuillonWebJson(Value), a builder that the value's type declares beside itself
//   (found by argument-dependent lookup) and that returns an FJsonValuePtr.
#include "OnlineAsyncTaskQuillonWeb.h"
#include "QuillonWebSubsystem.h"
#include "framework/BlueprintAsyncActionBase.h"
#include "json/JsonValue.h"
#include <array>
#include <concepts>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// The ways a value is added to a request (see FQuillonWebQuery).
enum class EQuillonWebForm : uint8
{
    Int,           // int32, query pair
    Bool,          // bool, query pair
    Text,          // FString, query pair (left out when empty)
    IntList,       // std::vector<int32>, Name[i] pairs
    TextList,      // std::vector<FString>, Name[i] pairs
    CommaList,     // std::vector<FString> or std::vector<int32>, one ",a,b" pair
    Bytes,         // std::vector<uint8>, one pair holding the bytes as they are
    Count,         // no argument of its own: the element count of another parameter's array, int pair
    EnumNumber,    // any enum, int pair of its value
    JsonNumber,    // int32 or int64, number field
    JsonId,        // FString read as a 64-bit integer, number field
    JsonBool,      // bool, boolean field
    JsonText,      // FString, string field (left out when empty)
    JsonTextList,  // std::vector<FString>, array field
    JsonBuilt,     // any value with a ToQuillonWebJson builder, the field it builds
};

enum class EQuillonWebVerb : uint8
{
    Get = 0,
    Post = 1,
    Put = 2,
};

enum class EQuillonWebHost : uint8
{
    Partner = 0,
    Public = 1,
};

enum class EQuillonWebKey : uint8
{
    NotSent,
    Sent,
};

struct FQuillonWebParam
{
    const char* Name;
    EQuillonWebForm Form;
    const char* Counted = nullptr;  // a count's parameter whose array it counts
};

// A row's interface: a fixed name, or a function asked for the name whenever a request is built,
// for interfaces whose name follows a setting at that moment.
struct FQuillonWebInterface
{
    constexpr FQuillonWebInterface(const char* InName) : Name(InName) {}
    constexpr FQuillonWebInterface(const char* (*InChoose)()) : Choose(InChoose) {}

    FString Get() const { return Choose ? FString(Choose()) : FString(Name); }

    const char* Name = nullptr;
    const char* (*Choose)() = nullptr;
};

// The part of a row that says where the request goes.
struct FQuillonWebEndpointHead
{
    FQuillonWebInterface Interface;
    const char* Method;
    int32 Version;
    EQuillonWebVerb Verb;
    EQuillonWebHost Host;
    EQuillonWebKey Key;
    const char* TaskName;  // "" for endpoints whose task has no name
};

template <size_t N>
struct TQuillonWebEndpoint : FQuillonWebEndpointHead
{
    std::array<FQuillonWebParam, N> Params;
};

template <typename... P>
constexpr TQuillonWebEndpoint<sizeof...(P)> QuillonWebEndpoint(FQuillonWebInterface Interface, const char* Method, int32 Version,
                                                               EQuillonWebVerb Verb, EQuillonWebHost Host,
                                                               EQuillonWebKey Key, const char* TaskName, P... Params)
{
    return {{Interface, Method, Version, Verb, Host, Key, TaskName}, {Params...}};
}

// Parameter spellings for rows: Int("appid"), TextList("names"), ...
namespace QuillonWebForm
{
constexpr FQuillonWebParam Int(const char* Name) { return {Name, EQuillonWebForm::Int}; }
constexpr FQuillonWebParam Bool(const char* Name) { return {Name, EQuillonWebForm::Bool}; }
constexpr FQuillonWebParam Text(const char* Name) { return {Name, EQuillonWebForm::Text}; }
constexpr FQuillonWebParam IntList(const char* Name) { return {Name, EQuillonWebForm::IntList}; }
constexpr FQuillonWebParam TextList(const char* Name) { return {Name, EQuillonWebForm::TextList}; }
constexpr FQuillonWebParam CommaList(const char* Name) { return {Name, EQuillonWebForm::CommaList}; }
constexpr FQuillonWebParam Bytes(const char* Name) { return {Name, EQuillonWebForm::Bytes}; }
constexpr FQuillonWebParam CountOf(const char* Name, const char* Counted) { return {Name, EQuillonWebForm::Count, Counted}; }
constexpr FQuillonWebParam EnumNumber(const char* Name) { return {Name, EQuillonWebForm::EnumNumber}; }
constexpr FQuillonWebParam JsonNumber(const char* Name) { return {Name, EQuillonWebForm::JsonNumber}; }
constexpr FQuillonWebParam JsonId(const char* Name) { return {Name, EQuillonWebForm::JsonId}; }
constexpr FQuillonWebParam JsonBool(const char* Name) { return {Name, EQuillonWebForm::JsonBool}; }
constexpr FQuillonWebParam JsonText(const char* Name) { return {Name, EQuillonWebForm::JsonText}; }
constexpr FQuillonWebParam JsonTextList(const char* Name) { return {Name, EQuillonWebForm::JsonTextList}; }
constexpr FQuillonWebParam JsonBuilt(const char* Name) { return {Name, EQuillonWebForm::JsonBuilt}; }
}

namespace QuillonWeb
{
template <typename T>
constexpr bool IsArray = false;
template <typename E>
constexpr bool IsArray<std::vector<E>> = true;

template <typename T>
concept HasJsonBuilder = requires(const T& Value) {
    { ToQuillonWebJson(Value) } -> std::convertible_to<FJsonValuePtr>;
};

// Whether a form takes a value of type T (for a count: the array it counts).
template <typename T>
constexpr bool FormTakes(EQuillonWebForm Form)
{
    using F = EQuillonWebForm;
    if (Form == F::Count)
        return IsArray<T>;
    if (Form == F::EnumNumber)
        return std::is_enum_v<T>;
    if (Form == F::JsonBuilt)
        return HasJsonBuilder<T>;
    if constexpr (std::is_same_v<T, int32>)
        return Form == F::Int || Form == F::JsonNumber;
    else if constexpr (std::is_same_v<T, int64>)
        return Form == F::JsonNumber;
    else if constexpr (std::is_same_v<T, bool>)
        return Form == F::Bool || Form == F::JsonBool;
    else if constexpr (std::is_same_v<T, FString>)
        return Form == F::Text || Form == F::JsonId || Form == F::JsonText;
    else if constexpr (std::is_same_v<T, std::vector<int32>>)
        return Form == F::IntList || Form == F::CommaList;
    else if constexpr (std::is_same_v<T, std::vector<FString>>)
        return Form == F::TextList || Form == F::CommaList || Form == F::JsonTextList;
    else if constexpr (std::is_same_v<T, std::vector<uint8>>)
        return Form == F::Bytes;
    else
        return false;
}

// Adds one value in its parameter's form; the form has been checked against the type.
void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, int32 Value);
void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, int64 Value);
void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, bool Value);
void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, const FString& Value);
void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, const std::vector<int32>& Value);
void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, const std::vector<FString>& Value);
void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, const std::vector<uint8>& Value);
void AddCount(FQuillonWebQuery& Query, const FQuillonWebParam& Param, size_t Count);
void AddJsonField(FQuillonWebQuery& Query, const FQuillonWebParam& Param, const FJsonValuePtr& Value);

template <typename T>
void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, const T& Value)
{
    if constexpr (std::is_enum_v<T>)
        AddParam(Query, Param, static_cast<int32>(static_cast<std::underlying_type_t<T>>(Value)));
    else
        AddJsonField(Query, Param, ToQuillonWebJson(Value));
}

// The parameters that take an argument of their own, the counts being the others.
template <size_t N>
constexpr size_t NumArguments(const std::array<FQuillonWebParam, N>& Params)
{
    size_t Count = 0;
    for (const FQuillonWebParam& Param : Params)
        Count += Param.Form != EQuillonWebForm::Count;
    return Count;
}

// For each parameter, the index of the argument it reads: its own, or for a count that of the
// parameter it counts. A count naming no such parameter stops the row from compiling.
template <size_t N>
constexpr std::array<size_t, N> ArgumentOf(const std::array<FQuillonWebParam, N>& Params)
{
    std::array<size_t, N> Own{};
    size_t Next = 0;
    for (size_t I = 0; I < N; ++I)
        Own[I] = Params[I].Form == EQuillonWebForm::Count ? N : Next++;
    std::array<size_t, N> Result = Own;
    for (size_t I = 0; I < N; ++I)
    {
        if (Params[I].Form != EQuillonWebForm::Count)
            continue;
        Result[I] = N;
        for (size_t J = 0; J < N; ++J)
            if (Own[J] != N && std::string_view(Params[J].Name) == Params[I].Counted)
                Result[I] = Own[J];
        if (Result[I] == N)
            throw "a count must name a parameter of its row that takes an argument";
    }
    return Result;
}

template <const auto& Endpoint, typename... A>
void AddParams(FQuillonWebQuery& Query, const A&... Values)
{
    constexpr std::array<size_t, Endpoint.Params.size()> Arguments = ArgumentOf(Endpoint.Params);
    static_assert(sizeof...(A) == NumArguments(Endpoint.Params), "one argument per parameter of the endpoint, none for a count");
    const std::tuple<const A&...> Args(Values...);
    const auto AddOne = [&]<size_t I>(std::integral_constant<size_t, I>) {
        constexpr FQuillonWebParam Param = Endpoint.Params[I];
        using T = std::tuple_element_t<Arguments[I], std::tuple<A...>>;
        static_assert(FormTakes<T>(Param.Form), "an argument's type does not fit its form");
        const T& Value = std::get<Arguments[I]>(Args);
        if constexpr (Param.Form == EQuillonWebForm::Count)
            AddCount(Query, Param, Value.size());
        else
            AddParam(Query, Param, Value);
    };
    [&]<size_t... I>(std::index_sequence<I...>) {
        (AddOne(std::integral_constant<size_t, I>{}), ...);
    }(std::make_index_sequence<Endpoint.Params.size()>{});
}

template <const auto& Endpoint, typename... A>
FOnlineAsyncTaskQuillonWeb* MakeKeyedTask(UQuillonWebSubsystem* Owner, const FOnQuillonWebCallback& Callback,
                                          const FString& Key, const A&... Values)
{
    auto* Task = new FOnlineAsyncTaskQuillonWeb(Endpoint, Owner, Callback, Key);
    AddParams<Endpoint>(Task->Query, Values...);
    return Task;
}

// The row's task with its arguments added (the key first when the row sends one).
template <const auto& Endpoint, typename... A>
FOnlineAsyncTaskQuillonWeb* MakeTask(UQuillonWebSubsystem* Owner, const FOnQuillonWebCallback& Callback, const A&... Args)
{
    if constexpr (Endpoint.Key == EQuillonWebKey::Sent)
        return MakeKeyedTask<Endpoint>(Owner, Callback, Args...);
    else
        return MakeKeyedTask<Endpoint>(Owner, Callback, FString(), Args...);
}

// The last steps of every node factory: register the node with the subsystem's game instance,
// queue the task, activate the node.
void LaunchNode(UBlueprintAsyncActionBase* Node, UQuillonWebSubsystem* Subsystem, FOnlineAsyncTaskQuillonWeb* Task);
}

// A subsystem function's body: build the row's request and queue it on Subsystem.
template <const auto& Endpoint, typename... A>
void SendWebRequest(UQuillonWebSubsystem* Subsystem, const FOnQuillonWebCallback& Callback, const A&... Args)
{
    Subsystem->QueueAsyncTask(QuillonWeb::MakeTask<Endpoint>(Subsystem, Callback, Args...));
}

// The steps of every node factory: null, with nothing created, when the world context leads to
// no Web subsystem; otherwise the node, the task that MakeTaskFor(Subsystem, node's callback)
// builds queued through the base subsystem.
template <typename TNode, typename FMakeTask>
TNode* LaunchNewNode(UObject* WorldContextObject, FMakeTask&& MakeTaskFor)
{
    UQuillonWebSubsystem* Subsystem = UQuillonWebSubsystem::Get(WorldContextObject);
    if (!Subsystem)
        return nullptr;
    TNode* Node = NewObject<TNode>();
    QuillonWeb::LaunchNode(Node, Subsystem, MakeTaskFor(Subsystem, Node->GetCallback()));
    return Node;
}

// A node factory's body for a row.
template <typename TNode, const auto& Endpoint, typename... A>
TNode* CreateWebNode(UObject* WorldContextObject, const A&... Args)
{
    return LaunchNewNode<TNode>(WorldContextObject, [&](UQuillonWebSubsystem* Subsystem, const FOnQuillonWebCallback& Callback) {
        return QuillonWeb::MakeTask<Endpoint>(Subsystem, Callback, Args...);
    });
}
