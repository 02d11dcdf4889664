#pragma once
// The base of the Web latent nodes: a node's request reports to the node, which rebroadcasts
// the reply as its OnCallback event and releases itself. Each endpoint's node adds one factory.
#include "QuillonWebDelegates.h"
#include "framework/BlueprintAsyncActionBase.h"

class UQuillonWebAsyncAction : public UBlueprintAsyncActionBase
{
    VCLASS(UQuillonWebAsyncAction, UBlueprintAsyncActionBase)
public:
    // Binds the node's own delegate; an object can be bound by name only once it is registered.
    void PostInitProperties() override;
    void Activate() override {}

    // The delegate that the node's task fires.
    const FOnQuillonWebCallback& GetCallback() const { return Callback; }

    // Broadcasts OnCallback with the reply, then marks the node ready to be destroyed.
    virtual void HandleCallback(const FString& data, bool bWasSuccessful);

    FOnQuillonWebAsyncCallback OnCallback;

private:
    FOnQuillonWebCallback Callback;
};
