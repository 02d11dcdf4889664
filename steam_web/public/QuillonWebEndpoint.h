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
// parameter. Their count and types are checked against the row when the call compiles.
#include "OnlineAsyncTaskQuillonWeb.h"
#include "QuillonWebSubsystem.h"
#include "framework/BlueprintAsyncActionBase.h"
#include <array>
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
    Bytes,         // std::vector<uint8>, one pair of one character per byte
    JsonNumber,    // int32, number field
    JsonId,        // FString read as a signed 64-bit integer, number field
    JsonBool,      // bool, boolean field
    JsonText,      // FString, string field (left out when empty)
    JsonTextList,  // std::vector<FString>, array field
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
};

// The part of a row that says where the request goes.
struct FQuillonWebEndpointHead
{
    const char* Interface;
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
constexpr TQuillonWebEndpoint<sizeof...(P)> QuillonWebEndpoint(const char* Interface, const char* Method, int32 Version,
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
constexpr FQuillonWebParam JsonNumber(const char* Name) { return {Name, EQuillonWebForm::JsonNumber}; }
constexpr FQuillonWebParam JsonId(const char* Name) { return {Name, EQuillonWebForm::JsonId}; }
constexpr FQuillonWebParam JsonBool(const char* Name) { return {Name, EQuillonWebForm::JsonBool}; }
constexpr FQuillonWebParam JsonText(const char* Name) { return {Name, EQuillonWebForm::JsonText}; }
constexpr FQuillonWebParam JsonTextList(const char* Name) { return {Name, EQuillonWebForm::JsonTextList}; }
}

namespace QuillonWeb
{
// Whether a form takes a value of type T.
template <typename T>
constexpr bool FormTakes(EQuillonWebForm Form)
{
    using F = EQuillonWebForm;
    if constexpr (std::is_same_v<T, int32>)
        return Form == F::Int || Form == F::JsonNumber;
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
void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, bool Value);
void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, const FString& Value);
void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, const std::vector<int32>& Value);
void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, const std::vector<FString>& Value);
void AddParam(FQuillonWebQuery& Query, const FQuillonWebParam& Param, const std::vector<uint8>& Value);

template <const auto& Endpoint, typename... A>
void AddParams(FQuillonWebQuery& Query, const A&... Values)
{
    static_assert(sizeof...(A) == Endpoint.Params.size(), "one argument per parameter of the endpoint");
    [&]<size_t... I>(std::index_sequence<I...>) {
        static_assert((FormTakes<A>(Endpoint.Params[I].Form) && ...), "an argument's type does not fit its form");
        (AddParam(Query, Endpoint.Params[I], Values), ...);
    }(std::index_sequence_for<A...>{});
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
