#pragma once
// The task of one call-result row (QuillonCallResult.h). Its first tick on the task thread makes
// the call with the stored arguments; later ticks poll Steam until the call completes or the
// time-out passes. On the game thread the record, as Steam wrote it or still zero-filled, is
// converted and handed to the delegate with the success flag, also when the task failed.
#include "OnlineAsyncTaskQuillon.h"
#include "QuillonCallResult.h"
#include "QuillonSubsystem.h"
#include <cstring>
#include <utility>

template <const auto& Row, typename TCallback = typename TQuillonDelegates<TQuillonRowData<Row>>::FCallback>
class TOnlineAsyncTaskQuillonCall final : public FOnlineAsyncTaskQuillon
{
public:
    using FRow = TQuillonRowType<Row>;
    using FRecord = typename FRow::FRecord;
    using FData = typename FRow::FData;
    using FArgs = typename FRow::FArgs;

    TOnlineAsyncTaskQuillonCall(UQuillonSubsystem* InOwner, float InTimeout, UQuillonAsyncAction* InNode,
                                const TCallback& InDelegate, FArgs InArgs)
        : FOnlineAsyncTaskQuillon(InOwner), Delegate(InDelegate), Args(std::move(InArgs))
    {
        Timeout = InTimeout;
        Node = InNode;
        std::memset(static_cast<void*>(&Record), 0, sizeof(Record));
    }

    FString GetTaskName() const override { return Row.TaskName; }

    void Tick() override
    {
        const bool bInterfaceMissing = Row.InterfaceCheck == EQuillonInterfaceCheck::UpFront && !Row.GetInterface();
        TickCallResult({[this] { return IssueCall(); }, &Record, static_cast<int32>(sizeof(FRecord)),
                        FRecord::k_iCallback, [this] { return static_cast<bool>(Row.Succeeded(Record)); },
                        bInterfaceMissing, Row.Side});
    }

    void TriggerDelegates() override
    {
        const bool bSucceeded = WasSuccessful();
        const FData Data = Row.Convert(Record);
        if constexpr (std::is_invocable_v<decltype(&TCallback::ExecuteIfBound), const TCallback&, const FData&, bool>)
            Delegate.ExecuteIfBound(Data, bSucceeded);
        else
            Delegate.ExecuteIfBound(Data);
    }

private:
    SteamAPICall_t IssueCall()
    {
        typename FRow::FInterface* Interface = Row.GetInterface();
        if (!Interface)
            return k_uAPICallInvalid;
        return std::apply([&](auto&... Each) -> SteamAPICall_t { return Row.Call(*Interface, Each...); }, Args);
    }

    TCallback Delegate;
    FArgs Args;
    FRecord Record;
};

// The callback-delegate form of a row's call: queued on Subsystem with the fixed time-out of such
// forms when the row's interface is there; otherwise nothing is queued and Callback never runs.
namespace QuillonCalls
{
inline constexpr float CallbackTimeoutSeconds = 10.0f;
}

template <const auto& Row, typename TCallback, typename... A>
void QueueQuillonCall(UQuillonSubsystem* Subsystem, const TCallback& Callback, A&&... Args)
{
    if (!Row.GetInterface())
        return;
    Subsystem->QueueAsyncTask(new TOnlineAsyncTaskQuillonCall<Row, TCallback>(
        Subsystem, QuillonCalls::CallbackTimeoutSeconds, nullptr, Callback,
        typename TQuillonRowType<Row>::FArgs(std::forward<A>(Args)...)));
}
