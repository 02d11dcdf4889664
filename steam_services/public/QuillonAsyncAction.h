#pragma once
// The latent nodes of the Steam interfaces. A node's factory queues the task of its call-result
// row through the base Quillon subsystem; the task reports to the node's HandleCallback, which
// posts the broadcast of OnCallback to a later game-thread task and then releases the node. A
// node class is a few lines over its row:
//
//   class UQuillonFriendsAsyncActionGetFollowerCount
//       : public TQuillonAsyncAction<UQuillonFriendsAsyncActionGetFollowerCount, FriendsCalls::GetFollowerCount>
//   {
//       VCLASS(UQuillonFriendsAsyncActionGetFollowerCount, UQuillonAsyncAction)
//   public:
//       static UQuillonFriendsAsyncActionGetFollowerCount* GetFollowerCountAsync(UObject* WorldContextObject,
//                                                                               FSteamID SteamID, float Timeout)
//       { return Launch(WorldContextObject, Timeout, SteamID); }
//   };
//
//   VCLASS_REFLECT(UQuillonFriendsAsyncActionGetFollowerCount, "/Script/Quillon")
//   {
//       BindQuillonNode(B);
//       B.Function("GetFollowerCountAsync", &UQuillonFriendsAsyncActionGetFollowerCount::GetFollowerCountAsync,
//                  {"WorldContextObject", "SteamID", "Timeout"});
//   }
#include "OnlineAsyncTaskQuillonCall.h"
#include "framework/BlueprintAsyncActionBase.h"
#include <functional>

class UQuillonAsyncAction : public UBlueprintAsyncActionBase
{
    VCLASS(UQuillonAsyncAction, UBlueprintAsyncActionBase)
public:
    TWeakObjectPtr<UObject> m_WorldContextObject;

protected:
    // Runs Broadcast on the node at the game thread's next drain, then marks the node ready to
    // destroy; nothing when the node is gone by then. Any thread.
    void PostBroadcast(std::function<void(UQuillonAsyncAction& Node)> Broadcast);
    // The same for a node that reports more than once: it stays until a later broadcast releases it.
    void PostBroadcastAndStay(std::function<void(UQuillonAsyncAction& Node)> Broadcast);

    // The factory's steps around the task: null, with nothing made or queued, when the world
    // context leads to no Quillon subsystem. MakeTask(Subsystem, Node) builds the node's task.
    template <typename TNode, typename FMakeTask>
    static TNode* LaunchNode(UObject* WorldContextObject, FMakeTask&& MakeTask)
    {
        UQuillonSubsystem* Subsystem = nullptr;
        TNode* Node = NewRegisteredNode<TNode>(WorldContextObject, &Subsystem);
        if (!Node)
            return nullptr;
        Subsystem->QueueAsyncTask(MakeTask(Subsystem, Node));
        Node->Activate();
        return Node;
    }

    // A node registered with the game instance of the world context's Quillon subsystem, keeping
    // the world context; null, with nothing made, when there is no such subsystem.
    template <typename TNode>
    static TNode* NewRegisteredNode(UObject* WorldContextObject, UQuillonSubsystem** OutSubsystem = nullptr)
    {
        UQuillonSubsystem* Subsystem = UQuillonSubsystem::GetQuillonSubsystem(WorldContextObject);
        if (!Subsystem)
            return nullptr;
        TNode* Node = NewObject<TNode>(GetTransientPackage());
        Node->RegisterWithGameInstance(Subsystem->GetGameInstance());
        Node->m_WorldContextObject = WorldContextObject;
        if (OutSubsystem)
            *OutSubsystem = Subsystem;
        return Node;
    }

private:
    void PostToNode(std::function<void(UQuillonAsyncAction& Node)> Broadcast, bool bThenRelease);
};

// A node that reports one (Data, bWasSuccessful) struct through OnCallback; TNode is the node
// class itself. Most nodes are over a call-result row (TQuillonAsyncAction below); a node whose
// task is of its own kind derives from this directly.
template <typename TNode, typename TData>
class TQuillonDataAsyncAction : public UQuillonAsyncAction
{
public:
    using FRowNode = TQuillonDataAsyncAction;
    using FData = TData;
    using FCallback = typename TQuillonDelegates<FData>::FCallback;
    using FAsyncCallback = typename TQuillonDelegates<FData>::FAsyncCallback;

    FAsyncCallback OnCallback;

    // The task's delegate, on the game thread.
    void HandleCallback(const FData& Data, bool bWasSuccessful)
    {
        PostBroadcast([Data, bWasSuccessful](UQuillonAsyncAction& Node) {
            static_cast<TQuillonDataAsyncAction&>(Node).OnCallback.Broadcast(Data, bWasSuccessful);
        });
    }

protected:
    // The delegate a node's task reports to: the node's "HandleCallback".
    static FCallback NodeCallback(TNode* Node)
    {
        FCallback Callback;
        Callback.BindUFunction(Node, "HandleCallback");
        return Callback;
    }
};

// A node over one call-result row.
template <typename TNode, const auto& Row>
class TQuillonAsyncAction : public TQuillonDataAsyncAction<TNode, TQuillonRowData<Row>>
{
protected:
    // A factory's body: the row's task with these arguments and time-out, reporting to the node's
    // "HandleCallback".
    template <typename... A>
    static TNode* Launch(UObject* WorldContextObject, float Timeout, A&&... Args)
    {
        using FNode = TQuillonAsyncAction;
        using FArgs = typename TQuillonRowType<Row>::FArgs;
        return FNode::template LaunchNode<TNode>(WorldContextObject, [&](UQuillonSubsystem* Subsystem, TNode* Node) {
            return new TOnlineAsyncTaskQuillonCall<Row>(Subsystem, Timeout, Node, FNode::NodeCallback(Node),
                                                        FArgs(std::forward<A>(Args)...));
        });
    }
};

// The OnCallback and HandleCallback of a node over a row, for the node class's reflection block.
template <typename TNode>
void BindQuillonNode(Reflection::TClassBinder<TNode>& B)
{
    using FNodeBase = typename TNode::FRowNode;
    B.Property("OnCallback", static_cast<typename FNodeBase::FAsyncCallback TNode::*>(&FNodeBase::OnCallback),
               CPF_BlueprintAssignable);
    B.Function("HandleCallback", &FNodeBase::HandleCallback, {"Data", "bWasSuccessful"});
}
