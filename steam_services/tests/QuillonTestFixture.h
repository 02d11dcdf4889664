#pragma once
// The engine with the Quillon module running against a fresh simulated Steam, the simulated
// Steam's default users and clans, script-style listeners for Steam's warnings and for any
// delegate, and a hand pump for Steam's callbacks.
#include "OnlineAsyncTaskQuillonCall.h"
#include "SteamID.h"
#include "SteamSimulation.h"
#include "SteamWarningListeners.h"
#include "core/StringUtil.h"
#include "core/Thread.h"
#include "object/ClassBuilder.h"
#include "framework/World.h"
#include "testing/EngineTest.h"
#include <tuple>
#include <utility>
#include <vector>

class UFriends;
class UQuillonSubsystem;

class UQuillonTestListener : public UObject
{
    VCLASS(UQuillonTestListener, UObject)
public:
    struct FHeard
    {
        ESteamMessageType Type;
        FString Message;
        FString Thread;
    };

    void OnSteamMessage(ESteamMessageType Type, const FString& Message)
    {
        Heard.push_back({Type, Message, GetCurrentThreadName()});
    }
    FOnSteamMessage AsDelegate();

    std::vector<FHeard> Heard;
};

// A script object whose one function, "Receive", records the arguments of every call, as a
// script bound to a delegate would receive them. A takes the delegate's parameter types.
template <typename... A>
class TScriptRecorder
{
public:
    using FArgs = std::tuple<std::decay_t<A>...>;
    struct FHeard
    {
        FArgs Args;
        FString Thread;
    };

    TScriptRecorder()
    {
        static int32 Made = 0;
        UClass* Class = FClassBuilder(UObject::StaticClass(), FName(Printf("QuillonScriptRecorder_%d", Made++)))
                            .Function<void, A...>("Receive", [this](UObject*, FScriptParams& Params) { Record(Params); })
                            .Build();
        Object = NewObject<UObject>(nullptr, Class);
        Object->AddToRoot();
    }
    ~TScriptRecorder()
    {
        Object->RemoveFromRoot();
        Object->MarkAsGarbage();
    }
    TScriptRecorder(const TScriptRecorder&) = delete;
    TScriptRecorder& operator=(const TScriptRecorder&) = delete;

    template <typename TDelegate>
    TDelegate Bind() const
    {
        TDelegate Delegate;
        Delegate.BindUFunction(Object, "Receive");
        return Delegate;
    }
    template <typename TEvent>
    void Listen(TEvent& Event) const
    {
        Event.AddUniqueUFunction(Object, "Receive");
    }

    // The first argument of the last call.
    const auto& LastData() const { return std::get<0>(Heard.back().Args); }

    UObject* Object = nullptr;
    std::vector<FHeard> Heard;

private:
    void Record(FScriptParams& Params)
    {
        [&]<size_t... I>(std::index_sequence<I...>) {
            Heard.push_back({FArgs(Params.Get<std::decay_t<A>>(static_cast<int32>(I))...), GetCurrentThreadName()});
        }(std::index_sequence_for<A...>{});
    }
};

// The simulated Steam's default users, clans and group.
namespace QuillonTestIDs
{
inline FSteamID Individual(uint32 Account) { return FSteamID(CSteamID(Account, 1, k_EAccountTypeIndividual, k_EUniversePublic)); }
inline FSteamID Clan(uint32 Account) { return FSteamID(CSteamID(Account, 0, k_EAccountTypeClan, k_EUniversePublic)); }
inline const FSteamID User = Individual(100001);
inline const FSteamID Ash = Individual(100002);
inline const FSteamID Birch = Individual(100003);
inline const FSteamID Cedar = Individual(100004);
inline const FSteamID Drift = Individual(100005);
inline const FSteamID Stranger = Individual(100999);
inline const FSteamID Guild = Clan(200001);
inline const FSteamID Painters = Clan(200002);
// The text form of an ID in the simulated Steam's call log.
inline FString Logged(const FSteamID& ID) { return std::to_string(ID.Value); }
}

class FQuillonTest : public FEngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    UQuillonSubsystem* GetQuillon() const;
    UFriends* GetFriends() const;
    // Runs Steam's callbacks on the calling thread, as the engine's online thread would (the
    // engine's Steam subsystem is started with a manual pump the first time).
    void PumpSteamCallbacks();

    // The arguments of each call of Method in the simulated Steam's log, in order ("Method" or
    // "ISteamX::Method", as Sim.GetCalls takes it).
    std::vector<FString> ArgumentsOf(const FString& Method) const
    {
        std::vector<FString> Arguments;
        for (const FSteamSimCall& Call : Sim.GetCalls(Method))
            Arguments.push_back(Call.Arguments);
        return Arguments;
    }

    // Runs a latent node made by Launch(World) to its OnCallback: (Data, bWasSuccessful), or a
    // test failure and defaults when it never reports.
    template <typename TNode, typename FLaunch>
    std::pair<typename TNode::FData, bool> RunNode(FLaunch&& Launch)
    {
        TScriptRecorder<const typename TNode::FData&, bool> Heard;
        TNode* Node = Launch(World);
        EXPECT_NE(Node, nullptr);
        if (Node)
            Heard.Listen(Node->OnCallback);
        return FirstHeard(Heard);
    }

    // Ticks until a (Data, bWasSuccessful) recorder hears its first call; that call's arguments,
    // or a test failure and defaults when none comes.
    template <typename TData>
    std::pair<TData, bool> FirstHeard(TScriptRecorder<const TData&, bool>& Heard)
    {
        EXPECT_TRUE(WaitUntil([&] { return !Heard.Heard.empty(); }));
        if (Heard.Heard.empty())
            return {};
        return {std::get<0>(Heard.Heard[0].Args), std::get<1>(Heard.Heard[0].Args)};
    }

    // Runs a callback-delegate form, Call(Callback) with a script's callback, to that callback:
    // (Data, bWasSuccessful), or a test failure and defaults when it never reports.
    template <typename TData, typename TDelegate = typename TQuillonDelegates<TData>::FCallback, typename FCall>
    std::pair<TData, bool> RunCallback(FCall&& Call)
    {
        TScriptRecorder<const TData&, bool> Heard;
        Call(Heard.template Bind<TDelegate>());
        return FirstHeard(Heard);
    }

    // Posts Record, runs Steam's callbacks here and returns what Event delivered one frame later
    // (the handler itself only posts to the game thread).
    template <typename TData, typename TEvent, typename TRecord>
    TData Deliver(TEvent& Event, const TRecord& Record)
    {
        return DeliverPosted<TData>(Event, [&] { Sim.PostCallback(Record); });
    }
    // The same through the game server's pump.
    template <typename TData, typename TEvent, typename TRecord>
    TData DeliverToGameServer(TEvent& Event, const TRecord& Record)
    {
        return DeliverPosted<TData>(Event, [&] { Sim.PostGameServerCallback(Record); });
    }
    template <typename TData, typename TEvent, typename FPost>
    TData DeliverPosted(TEvent& Event, FPost&& Post)
    {
        const std::vector<TData> Delivered = DeliverAll<TData>(Event, Post);
        EXPECT_EQ(Delivered.size(), 1u);
        return Delivered.empty() ? TData() : Delivered.back();
    }
    // Runs Post (which posts Steam callbacks), then Steam's callbacks here, and returns all that
    // Event delivered one frame later, in order.
    template <typename TData, typename TEvent, typename FPost>
    std::vector<TData> DeliverAll(TEvent& Event, FPost&& Post)
    {
        TScriptRecorder<const TData&> Heard;
        Heard.Listen(Event);
        Post();
        PumpSteamCallbacks();
        EXPECT_TRUE(Heard.Heard.empty()) << "broadcast inside Steam's handler";
        TickFrames(1);
        std::vector<TData> Delivered;
        for (const auto& Each : Heard.Heard)
        {
            EXPECT_EQ(Each.Thread, "GameThread");
            Delivered.push_back(std::get<0>(Each.Args));
        }
        return Delivered;
    }

    // The callback ids Subsystem registers when it initialises again, in order.
    std::vector<FString> RegisteredOnInitialize(UQuillonSubsystem& Subsystem);
    // The arguments of the one logged call of Method ("ISteamApps::GetDLCCount").
    FString OnlyCallArguments(const FString& Method) const;

    FSteamSimulation& Sim = FSteamSimulation::Get();

private:
    bool bStartedOnlineSubsystem = false;
};

// The name the task of a call-result row reports.
template <const auto& Row, typename TCallback = typename TQuillonDelegates<TQuillonRowData<Row>>::FCallback>
FString QuillonTaskNameOf()
{
    return TOnlineAsyncTaskQuillonCall<Row, TCallback>(nullptr, 1.0f, nullptr, {}, {}).GetTaskName();
}
