/*
 * Runs timed delegates against a clock that advances only by the deltas passed to Tick. Tick picks
 * the due elements under the lock, then calls each one with the lock released and reschedules or
 * drops it by its return value. Removal sets a flag on the shared element, which is how a running
 * Tick learns of it.
 */
#include "framework/Ticker.h"
#include "core/Thread.h"
#include <algorithm>

struct FTSTicker::FElement
{
    FDelegateHandle Handle;
    FTickerDelegate Delegate;
    double Delay = 0.0;
    double FireTime = 0.0;
    bool bRemoved = false;
};

namespace
{
// Frame deltas arrive as floats; a firing due "now" must not slip a frame on rounding.
constexpr double FireTolerance = 1e-6;
}

FTSTicker& FTSTicker::GetCoreTicker()
{
    // Never destroyed, so objects destroyed at process exit can still remove their tickers.
    static FTSTicker* Ticker = new FTSTicker();
    return *Ticker;
}

FTSTicker::FDelegateHandle FTSTicker::AddTicker(const FTickerDelegate& Delegate, float Delay)
{
    auto Element = std::make_shared<FElement>();
    Element->Handle = FDelegateHandle::New();
    Element->Delegate = Delegate;
    // A negative delay is treated as zero, which fires every frame.
    Element->Delay = std::max(0.0, double(Delay));
    FScopeLock Guard(Lock);
    Element->FireTime = CurrentTime + Element->Delay;
    Elements.push_back(Element);
    return Element->Handle;
}

void FTSTicker::RemoveTicker(FDelegateHandle Handle)
{
    if (!Handle.IsValid())
        return;
    FScopeLock Guard(Lock);
    for (auto& Element : Elements)
        if (Element->Handle == Handle)
            Element->bRemoved = true;
    std::erase_if(Elements, [](const auto& E) { return E->bRemoved; });
}

void FTSTicker::Tick(float DeltaSeconds)
{
    // Shared pointers keep an element alive here even if a delegate erases it from Elements.
    std::vector<std::shared_ptr<FElement>> Due;
    {
        FScopeLock Guard(Lock);
        CurrentTime += DeltaSeconds;
        for (auto& Element : Elements)
            if (Element->FireTime <= CurrentTime + FireTolerance)
                Due.push_back(Element);
    }
    // Delegates run unlocked so they can add and remove tickers, their own included.
    for (auto& Element : Due)
    {
        {
            FScopeLock Guard(Lock);
            // Catches a ticker removed by an earlier delegate in this same tick.
            if (Element->bRemoved)
                continue;
        }
        const bool bKeep = Element->Delegate.IsBound() && Element->Delegate.Execute(DeltaSeconds);
        FScopeLock Guard(Lock);
        // The next firing counts from the current time, not from the missed due time. With a delay
        // of 0.5 and frames of 0.2, it fires at 0.6, is next due at 1.1 and fires at 1.2.
        if (!bKeep)
            Element->bRemoved = true;
        else
            Element->FireTime = CurrentTime + Element->Delay;
    }
    FScopeLock Guard(Lock);
    std::erase_if(Elements, [](const auto& E) { return E->bRemoved; });
}

double FTSTicker::GetCurrentTime() const
{
    FScopeLock Guard(Lock);
    return CurrentTime;
}

int32 FTSTicker::NumTickers() const
{
    FScopeLock Guard(Lock);
    return static_cast<int32>(Elements.size());
}

FTickerObjectBase::FTickerObjectBase(float InDelay, FTSTicker& InTicker) : Ticker(InTicker)
{
    // The lambda captures this, so the object must stay at its address, and the ticker must
    // outlive it for the destructor's removal.
    TickHandle = Ticker.AddTicker(FTickerDelegate::CreateLambda([this](float DeltaTime) { return Tick(DeltaTime); }), InDelay);
}

FTickerObjectBase::~FTickerObjectBase()
{
    Ticker.RemoveTicker(TickHandle);
}
