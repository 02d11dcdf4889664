#pragma once
// A latent node that reports every controller connection and disconnection the engine announces,
// for as long as its game instance keeps it: it never marks itself ready to destroy.
#include "QuillonAsyncAction.h"
#include "core/CoreDelegates.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnControllerChangedCallback, bool, bIsConnected, int32, UserId);

class UQuillonAsyncActionListenForControllerChange : public UQuillonAsyncAction
{
    VCLASS(UQuillonAsyncActionListenForControllerChange, UQuillonAsyncAction)
public:
    // Null, with nothing made, when the world context leads to no world with a game instance.
    static UQuillonAsyncActionListenForControllerChange* ListenForControllerChange(UObject* WorldContextObject);

    // Listens to the engine's event, bound weakly: a collected node is never called.
    void Activate() override;
    void BeginDestroy() override;

    // Broadcasts OnControllerChanged with the user index; the platform user is not passed on.
    // Runs on the thread the engine fires its event on.
    void HandleCallback(bool bIsConnected, FPlatformUserId PlatformUserId, int32 UserId);

    FOnControllerChangedCallback OnControllerChanged;

private:
    FDelegateHandle ConnectionChangeHandle;
};
