#pragma once
// The base of latent script nodes that run as objects: a static factory creates the node,
// registers it with a game instance (which keeps it alive), and the node activates; once it has
// delivered its result it calls SetReadyToDestroy, after which the collector may take it.
#include "object/WeakObjectPtr.h"

class UGameInstance;

class UBlueprintAsyncActionBase : public UObject
{
    VCLASS(UBlueprintAsyncActionBase, UObject)
public:
    // Starts the node's work; the base does nothing.
    virtual void Activate() {}
    // World context -> its world's game instance; nothing happens when there is none.
    virtual void RegisterWithGameInstance(const UObject* WorldContextObject);
    virtual void RegisterWithGameInstance(UGameInstance* GameInstance);
    // Releases the node from its game instance.
    virtual void SetReadyToDestroy();

    UGameInstance* GetRegisteredGameInstance() const;

protected:
    TWeakObjectPtr<UGameInstance> RegisteredWithGameInstance;
};
