/*
 * Provides an async node that reports controller connections and disconnections until it is
 * destroyed. ListenForControllerChange creates and activates it, Activate binds HandleCallback to
 * the engine's delegate, and BeginDestroy unbinds it. The stored handle links the last two steps.
 */
#include "QuillonAsyncActionListenForControllerChange.h"
#include "framework/GameInstance.h"
#include "framework/World.h"
#include "object/CoreStructs.h"

IMPLEMENT_DYNAMIC_DELEGATE(FOnControllerChangedCallback, "/Script/Quillon")

VCLASS_REFLECT(UQuillonAsyncActionListenForControllerChange, "/Script/Quillon")
{
    B.Property("OnControllerChanged", &UQuillonAsyncActionListenForControllerChange::OnControllerChanged,
               CPF_BlueprintAssignable);
    B.Function("ListenForControllerChange", &UQuillonAsyncActionListenForControllerChange::ListenForControllerChange,
               {"WorldContextObject"});
    B.Function("HandleCallback", &UQuillonAsyncActionListenForControllerChange::HandleCallback,
               {"bIsConnected", "PlatformUserId", "UserId"});
}

UQuillonAsyncActionListenForControllerChange* UQuillonAsyncActionListenForControllerChange::ListenForControllerChange(
    UObject* WorldContextObject)
{
    const UWorld* World = GetWorldFromContextObject(WorldContextObject);
    UGameInstance* GameInstance = World ? World->GetGameInstance() : nullptr;
    // A missing world or game instance yields no node, so callers must expect null.
    if (!GameInstance)
        return nullptr;
    auto* Node = NewObject<UQuillonAsyncActionListenForControllerChange>(GetTransientPackage());
    // Registration keeps the node referenced by the game instance, as nothing else here holds on
    // to it and garbage collection could take it.
    Node->RegisterWithGameInstance(GameInstance);
    Node->m_WorldContextObject = WorldContextObject;
    Node->Activate();
    return Node;
}

void UQuillonAsyncActionListenForControllerChange::Activate()
{
    // Removing the earlier binding first means a second Activate does not make each change arrive
    // twice.
    FCoreDelegates::OnControllerConnectionChange.Remove(ConnectionChangeHandle);
    ConnectionChangeHandle = FCoreDelegates::OnControllerConnectionChange.AddUObject(
        this, &UQuillonAsyncActionListenForControllerChange::HandleCallback);
}

void UQuillonAsyncActionListenForControllerChange::BeginDestroy()
{
    // Unbinding comes before the parent's teardown, so no event reaches a node that is half
    // destroyed.
    FCoreDelegates::OnControllerConnectionChange.Remove(ConnectionChangeHandle);
    ConnectionChangeHandle.Reset();
    UQuillonAsyncAction::BeginDestroy();
}

void UQuillonAsyncActionListenForControllerChange::HandleCallback(bool bIsConnected, FPlatformUserId PlatformUserId,
                                                                  int32 UserId)
{
    // The platform user is not passed on; listeners get the connection state and UserId.
    OnControllerChanged.Broadcast(bIsConnected, UserId);
}
