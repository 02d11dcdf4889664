/*
 * Drives one Steam call result from request to finish by polling. TickCallResult is meant to be
 * called repeatedly: it checks the timeout, issues the call if none was made, and waits until
 * Steam has an answer. The steps object supplies the call, the record and the success test.
 */
#include "OnlineAsyncTaskQuillon.h"
#include "ISteamUtils.h"

FOnlineAsyncTaskQuillon::FOnlineAsyncTaskQuillon(UQuillonSubsystem* InOwner) : FOnlineAsyncTaskBasic(InOwner, 0.0f) {}

FOnlineAsyncTaskQuillon::FOnlineAsyncTaskQuillon(UQuillonSubsystem* InOwner, SteamAPICall_t InCallHandle,
                                                 float InTimeout)
    : FOnlineAsyncTaskBasic(InOwner, InTimeout), bCallMade(InCallHandle != k_uAPICallInvalid), CallHandle(InCallHandle)
{}

void FOnlineAsyncTaskQuillon::TickTimeout()
{
    if (bIsComplete.load() == 0 && HasTimedOut())
        MarkFailed();
}

bool FOnlineAsyncTaskQuillon::HasTimedOut() const
{
    return Timeout <= 0.0f || GetElapsedTime() > static_cast<double>(Timeout);
}

void FOnlineAsyncTaskQuillon::TickCallResult(const FCallResultSteps& Steps)
{
    TickTimeout();
    ISteamUtils* Utils = QuillonSteam::GetInterface<ISteamUtils>(Steps.Side);
    if (bIsComplete.load() != 0)
        return;
    if (!Utils || Steps.bInterfaceMissing)
        return MarkFailed();
    // The call is issued once and later ticks poll the same handle. A valid handle given at
    // construction skips this step.
    if (!bCallMade)
    {
        CallHandle = Steps.IssueCall();
        bCallMade = true;
    }
    if (CallHandle == k_uAPICallInvalid)
        return MarkFailed();
    bool bCompletionFailed = false;
    if (!Utils->IsAPICallCompleted(CallHandle, &bCompletionFailed))
        return;
    bool bResultFailed = false;
    const bool bFetched =
        Utils->GetAPICallResult(CallHandle, Steps.Record, Steps.RecordSize, Steps.CallbackId, &bResultFailed);
    const bool bSucceeded = bFetched && !bCompletionFailed && !bResultFailed && Steps.RecordSucceeded();
    // Success is stored before completion, so a thread that sees the task complete also sees its
    // final outcome.
    bWasSuccessful.exchange(bSucceeded ? 1 : 0);
    bIsComplete.exchange(1);
}
