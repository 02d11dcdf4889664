#pragma once
// Latent actions: work that a script node starts and that finishes on a later frame, then
// resumes the script by calling the callback target's execution function with the linkage.
#include "object/WeakObjectPtr.h"

// What a latent script node hands to the action it starts.
struct FLatentActionInfo
{
    VSTRUCT(FLatentActionInfo)

    FLatentActionInfo() = default;
    FLatentActionInfo(int32 InLinkage, int32 InUUID, const char* InFunctionName, UObject* InCallbackTarget)
        : Linkage(InLinkage), UUID(InUUID), ExecutionFunction(InFunctionName), CallbackTarget(InCallbackTarget)
    {
    }

    // The resume point passed to ExecutionFunction.
    int32 Linkage = INDEX_NONE;
    // Identifies the node: one action per callback target and UUID.
    int32 UUID = INDEX_NONE;
    FName ExecutionFunction;
    UObject* CallbackTarget = nullptr;
};

// An action's answer for one frame.
class FLatentResponse
{
public:
    explicit FLatentResponse(float InDeltaTime) : DeltaTime(InDeltaTime) {}

    FLatentResponse& DoneIf(bool bCondition);
    // Resumes the script once this frame's update is over.
    FLatentResponse& TriggerLink(FName ExecutionFunction, int32 Linkage, const FWeakObjectPtr& CallbackTarget);
    FLatentResponse& FinishAndTriggerIf(bool bCondition, FName ExecutionFunction, int32 Linkage, const FWeakObjectPtr& CallbackTarget);
    float ElapsedTime() const { return DeltaTime; }

private:
    friend class FLatentActionManager;
    struct FLink
    {
        FName ExecutionFunction;
        int32 Linkage;
        FWeakObjectPtr CallbackTarget;
    };
    std::vector<FLink> LinksToExecute;
    float DeltaTime;
    bool bRemoveAction = false;
};

class FPendingLatentAction
{
public:
    virtual ~FPendingLatentAction() = default;
    // Once a frame until the response says it is done.
    virtual void UpdateOperation(FLatentResponse& Response) { Response.DoneIf(true); }
    // The object the action belongs to is gone; the action is deleted right after.
    virtual void NotifyObjectDestroyed() {}
    // The action was removed before it finished.
    virtual void NotifyActionAborted() {}
};

// Calls Target's function named ExecutionFunction with Linkage as its int32 parameter (when it
// has one). False when the target is gone or lacks the function.
bool ExecuteLatentLink(UObject* CallbackTarget, FName ExecutionFunction, int32 Linkage);
