/*
 * Passes the reply to a web request on to script listeners: Callback is bound to HandleCallback
 * during initialization, which broadcasts the reply and then releases the node, so a node serves
 * one reply.
 */
#include "QuillonWebAsyncAction.h"
#include "object/Reflection.h"

void UQuillonWebAsyncAction::PostInitProperties()
{
    Super::PostInitProperties();
    Callback.BindDynamic(this, &UQuillonWebAsyncAction::HandleCallback);
}

void UQuillonWebAsyncAction::HandleCallback(const FString& data, bool bWasSuccessful)
{
    OnCallback.Broadcast(data, bWasSuccessful);
    SetReadyToDestroy();
}

VCLASS_REFLECT(UQuillonWebAsyncAction, "/Script/QuillonWeb")
{
    B.Property("OnCallback", &UQuillonWebAsyncAction::OnCallback, CPF_BlueprintAssignable);
    B.Function("HandleCallback", &UQuillonWebAsyncAction::HandleCallback, FUNC_None, {"data", "bWasSuccessful"});
}
