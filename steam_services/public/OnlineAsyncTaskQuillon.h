#pragma once
// The base of the module's Steam tasks: a Steam call whose result Steam delivers later, polled on
// the "Quillon" task thread until it completes or the task's time-out passes, and reported on the
// game thread. A call's own task is one row (OnlineAsyncTaskQuillonCall.h); this base holds what
// every such task shares.
#include "QuillonSteamCall.h"
#include "SteamApiTypes.h"
#include "online/OnlineAsyncTask.h"
#include <functional>

class UQuillonAsyncAction;
class UQuillonSubsystem;

class FOnlineAsyncTaskQuillon : public FOnlineAsyncTaskBasic<UQuillonSubsystem>
{
public:
    // The first Tick makes the call; the creator sets Timeout and the call's arguments.
    explicit FOnlineAsyncTaskQuillon(UQuillonSubsystem* InOwner);
    // For a call its creator has made already. A handle of 0 leaves the call to the first Tick.
    FOnlineAsyncTaskQuillon(UQuillonSubsystem* InOwner, SteamAPICall_t InCallHandle, float InTimeout);

    FString GetTaskName() const override { return "QuillonAyncTask"; }
    // The time-out test alone.
    void Tick() override { TickTimeout(); }

    // Task thread only, until the task is done.
    bool bCallMade = false;
    SteamAPICall_t CallHandle = k_uAPICallInvalid;
    // The latent node that asked, or null for a callback-delegate form. Never dereferenced here.
    UQuillonAsyncAction* Node = nullptr;

protected:
    // Fails the task once it has timed out.
    void TickTimeout();
    // More than Timeout seconds have passed since the task was made. A Timeout of 0 or less has
    // passed at the first tick, whatever the clock says.
    bool HasTimedOut() const;

    // What a call-result task tells TickCallResult about its call.
    struct FCallResultSteps
    {
        // Makes the Steam call with the stored arguments: 0 when the call's interface is missing.
        std::function<SteamAPICall_t()> IssueCall;
        void* Record = nullptr;  // the task's record, zero-filled at construction
        int32 RecordSize = 0;
        int32 CallbackId = 0;
        // Whether the fetched record reports success.
        std::function<bool()> RecordSucceeded;
        // A task that checks its own interface up front found it missing at this tick.
        bool bInterfaceMissing = false;
        // Whose utilities poll the call: the client's, or the game server's for its own calls.
        QuillonSteam::ESteamSide Side = QuillonSteam::ESteamSide::Client;
    };
    // One poll of a call result: time-out, the interfaces it needs, the call (once), its
    // completion, its record and the success rule.
    void TickCallResult(const FCallResultSteps& Steps);
};
